#pragma once
// The stand-in for calls into the Android host: static methods of Java
// classes called by class and method name. The desktop knows one call, the
// host's "terminate the process" (class and method are settings), which ends
// the game through the application's own quit road (the frame loop stops,
// quit hooks run). Everything else is
// logged and answered false.

#include <functional>
#include <string>

namespace engine::device {

class AndroidBridge {
public:
    struct Settings {
        std::string hostClass = "org.tarvo.lib.HostHelper";
        std::string terminateMethod = "terminateProcess";
    };

    static void Configure(Settings settings);
    static Settings Current();

    // Replaces what ends the game. Without a handler the current world's
    // application is asked to quit (exit code 0); without a world the
    // process exits with status 0.
    static void SetQuitHandler(std::function<void()> handler);

    // Calls a static method without arguments. True when the desktop knows it.
    static bool CallStatic(const std::string& className, const std::string& method);
};

} // namespace engine::device
