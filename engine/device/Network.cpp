/*
 * Answers whether the machine has a network and opens web links, with both answers replaceable
 * through one shared, mutex-guarded state. An override or handler, once set, is used instead of
 * the interface probe or SDL until it is cleared. The lock covers only reading and writing that
 * state, so the probe, the handler and SDL run without it.
 */
#include "engine/device/Network.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/base/Log.h"

namespace engine::device {

namespace {

struct State {
    std::mutex mutex;
    std::optional<NetworkReachability> reachability;
    std::function<bool(const std::string&)> opener;
};

State& Shared() {
    static State state;
    return state;
}

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool up = false;
    // Stops at the first match. An interface can be listed with a null ifa_addr, so that test must
    // come before sa_family is read.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK) &&
             (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
    freeifaddrs(list);
    return up;
}

bool IsWebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

} // namespace

NetworkReachability Network::Reachability() {
    {
        State& s = Shared();
        std::lock_guard lock(s.mutex);
        if (s.reachability)
            return *s.reachability;
    }
    return AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                            : NetworkReachability::NotReachable;
}

void Network::OverrideReachability(std::optional<NetworkReachability> value) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.reachability = value;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        log::warning("device: only http and https addresses are opened");
        return false;
    }
    // The handler is copied out and called after unlocking, so it may itself call SetHandler
    // without deadlocking.
    std::function<bool(const std::string&)> opener;
    {
        State& s = Shared();
        std::lock_guard lock(s.mutex);
        opener = s.opener;
    }
    if (opener)
        return opener(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::warning(std::string("device: cannot open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::SetHandler(std::function<bool(const std::string&)> handler) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.opener = std::move(handler);
}

} // namespace engine::device
