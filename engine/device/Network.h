#pragma once
// Network state and URL opening.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::device {

enum class NetworkReachability : std::int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Network {
public:
    // Local network when a non-loopback interface is up with an address, else
    // not reachable. The desktop has no mobile data.
    static NetworkReachability Reachability();
    // Fixes the answer of Reachability (tests, or a setting); nullopt restores
    // the probe.
    static void OverrideReachability(std::optional<NetworkReachability> value);
};

class UrlOpener {
public:
    // Opens an http or https address in the system browser. Other schemes
    // are refused (logged): a link must not start other handlers.
    static bool Open(const std::string& url);
    // Replaces what opens the address (tests); empty restores the browser.
    static void SetHandler(std::function<bool(const std::string&)> handler);
};

} // namespace engine::device
