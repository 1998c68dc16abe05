/*
 * Writes crash reports along two separate paths. Named failures, exceptions and the terminate
 * handler go through Write, which allocates, logs and creates a new file for each report. Fatal
 * signals go through OnFatalSignal, which uses stack buffers and a file path prepared beforehand.
 * Initialize has to come before either: Write refuses to work without it, and InstallHandlers
 * needs the folder it sets.
 */
#include "engine/device/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Paths.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"

namespace engine::device {

namespace fs = std::filesystem;

namespace {

struct State {
    std::mutex mutex;
    bool initialized = false;
    std::string applicationId;
    fs::path folder;
    // Atomic because Write advances it after releasing the mutex.
    std::atomic<int> sequence{0};
};

State& Shared() {
    static State state;
    return state;
}

// Filled before the handlers are installed, read inside them: no allocation
// happens in a signal handler.
char g_signalReportPath[4096];
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Continues after a partial write from where it stopped. An error or a zero result ends the
// attempt, since a signal handler has nowhere to report it.
void WriteAll(int fd, const char* text) {
    std::size_t n = std::strlen(text);
    while (n > 0) {
        const ssize_t w = ::write(fd, text, n);
        if (w <= 0)
            return;
        text += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Runs inside a signal handler, so it must not lock, log or allocate. If the file cannot be
// opened, the report is skipped and the process still ends by the signal.
void OnFatalSignal(int sig) {
    const int fd = ::open(g_signalReportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        char line[64];
        // Formatting by hand: snprintf is not async-signal-safe.
        char digits[16];
        // Digits are collected last first, so 15 is stored as '5', '1' and copied back in reverse.
        // With at most 15 digits the finished line takes 36 bytes, terminator included, and fits
        // its buffer.
        int len = 0, v = sig;
        do {
            digits[len++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0 && len < 15);
        std::size_t p = 0;
        for (const char* s = "kind: signal\nname: "; *s; ++s)
            line[p++] = *s;
        while (len > 0)
            line[p++] = digits[--len];
        line[p++] = '\n';
        line[p] = '\0';
        WriteAll(fd, line);
        WriteAll(fd, "stack:\n");
        void* frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // Raising the same signal under its default action lets the parent process see the real cause
    // of death instead of a normal exit.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Rethrowing the current exception is how its message is reached. Something thrown that does not
// derive from std::exception keeps the text "unknown exception".
[[noreturn]] void OnTerminate() {
    std::string message = "unknown exception";
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            message = ex.what();
        } catch (...) {
        }
    } else {
        message = "terminate called without an exception";
    }
    CrashReporter::ReportFailure("Unhandled exception", message);
    std::signal(SIGABRT, SIG_DFL); // the report is written; no second one from abort
    std::abort();
}

std::string NowText() {
    return Clock::FormatTicks(Clock::UtcNowTicks()).value_or("?") + " UTC";
}

std::optional<fs::path> Write(const std::string& kind, const std::string& name, const std::string& reason,
                              const std::string& stack) {
    State& s = Shared();
    // The folder is copied so that the mutex is not held during file work.
    fs::path folder;
    {
        std::lock_guard lock(s.mutex);
        if (!s.initialized) {
            log::warning("device: a crash report before the reporter was initialised: " + name);
            return std::nullopt;
        }
        folder = s.folder;
    }
    if (!io::CreateDirectories(folder))
        return std::nullopt;
    // The sequence number keeps names apart when two reports fall on the same tick: the first ends
    // in -0.txt, the next in -1.txt.
    const fs::path file = folder / ("crash-" + std::to_string(Clock::UtcNowTicks()) + "-" +
                                    std::to_string(s.sequence.fetch_add(1)) + ".txt");
    // The stack text gets a closing newline only when it is not empty and lacks one.
    const std::string text = "kind: " + kind + "\nname: " + name + "\ntime: " + NowText() +
                             "\nreason: " + reason + "\nstack:\n" + stack +
                             (stack.empty() || stack.back() == '\n' ? "" : "\n");
    if (!io::WriteFileAtomic(file, text))
        return std::nullopt;
    log::error("device: crash report \"" + name + "\" written to " + file.string());
    return file;
}

} // namespace

// May be called again to change the folder for later reports. The signal report path does not
// follow, because InstallHandlers fixed it when it ran.
void CrashReporter::Initialize(Settings settings) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.applicationId = std::move(settings.applicationId);
    s.folder = settings.reportFolder.empty() ? fs::path(Paths::PersistentPath("CrashReports"))
                                             : settings.reportFolder;
    s.initialized = true;
    log::info("device: crash reports go to " + s.folder.string());
}

bool CrashReporter::Initialized() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.initialized;
}

fs::path CrashReporter::ReportFolder() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.folder;
}

std::optional<fs::path> CrashReporter::ReportFailure(const std::string& name, const std::string& reason,
                                                     const std::string& stack) {
    return Write("failure", name, reason, stack);
}

std::optional<fs::path> CrashReporter::ReportException(const std::string& message) {
    return Write("exception", "Exception", message, {});
}

// Call after Initialize; until then the folder is empty and no handler is installed.
void CrashReporter::InstallHandlers() {
    const fs::path folder = ReportFolder();
    if (folder.empty()) {
        log::warning("device: crash handlers need an initialised reporter");
        return;
    }
    // Done now because the signal handler only opens the file and cannot create folders.
    io::CreateDirectories(folder);
    const std::string path =
        (folder / ("crash-signal-" + std::to_string(Clock::UtcNowTicks()) + ".txt")).string();
    // The terminator must fit too, so the longest accepted path is 4095 bytes. A longer one
    // returns before the terminate and signal handlers are set.
    if (path.size() >= sizeof g_signalReportPath)
        return;
    std::memcpy(g_signalReportPath, path.c_str(), path.size() + 1);
    void* warm[1];
    ::backtrace(warm, 1); // loads the unwinder now, not inside a handler
    std::set_terminate(OnTerminate);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // The default action is back as soon as a handler starts, so a repeat of that signal does not
    // enter it again.
    action.sa_flags = SA_RESETHAND;
    for (int sig : kSignals)
        sigaction(sig, &action, nullptr);
}

} // namespace engine::device
