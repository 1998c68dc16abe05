#pragma once
// Crash reporting on the desktop: named failures and handled exceptions are
// written as report files under the persistent folder ("CrashReports"), and
// once handlers are installed, an unhandled exception or a fatal signal
// leaves a report before the process ends. Nothing goes over the network.
// The application id is kept for the reporting client only: it is never
// logged and never written into a report.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::device {

class CrashReporter {
public:
    struct Settings {
        std::string applicationId = "b3f09a7d41";
        // Empty: "CrashReports" in the persistent folder.
        std::filesystem::path reportFolder;
    };

    static void Initialize(Settings settings);
    static bool Initialized();
    static std::filesystem::path ReportFolder();

    // Writes a report; the path of the file, or nullopt (logged) when it cannot
    // be written or the reporter is not initialised.
    static std::optional<std::filesystem::path>
    ReportFailure(const std::string& name, const std::string& reason, const std::string& stack = {});
    static std::optional<std::filesystem::path> ReportException(const std::string& message);
    static std::optional<std::filesystem::path> ReportException(const std::exception& e) {
        return ReportException(std::string(e.what()));
    }

    // Installs the terminate handler and handlers of SIGSEGV, SIGABRT, SIGBUS,
    // SIGFPE and SIGILL. Each writes a report, then lets the default action
    // end the process.
    static void InstallHandlers();
};

} // namespace engine::device
