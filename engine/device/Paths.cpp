/*
 * Works out where the game keeps its data and finds its content, then holds both folders as text
 * behind a mutex. Configure settles the two together; a getter called earlier runs it with the
 * defaults, so a reader gets a value in either order. A later Configure replaces what readers get
 * from then on.
 */
#include "engine/device/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"

namespace engine::device {

namespace fs = std::filesystem;

namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> persistent;
    std::optional<std::string> streaming;
};

State& Shared() {
    static State state;
    return state;
}

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

} // namespace

fs::path Paths::DefaultPersistentDataPath() {
    const std::string xdg = EnvOr("XDG_DATA_HOME", "");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME is tried next.
    if (!xdg.empty() && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kAppFolder;
    const std::string home = EnvOr("HOME", "");
    if (!home.empty())
        return fs::path(home) / ".local" / "share" / kAppFolder;
    std::error_code ec;
    return fs::current_path(ec) / kAppFolder;
}

fs::path Paths::DefaultStreamingAssetsPath() {
    const std::string env = EnvOr("GAME_STREAMING_ASSETS", "");
    if (!env.empty())
        return fs::path(env);
    std::error_code ec;
    // On Linux this link names the running binary, so /opt/game/bin/run gives
    // /opt/game/bin/content whatever the working directory is.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return exe.parent_path() / "content";
    return fs::current_path(ec) / "content";
}

bool Paths::Configure(const fs::path& persistentDataPath, const fs::path& streamingAssetsPath) {
    std::error_code ec;
    fs::path persistent = persistentDataPath.empty() ? DefaultPersistentDataPath() : persistentDataPath;
    persistent = fs::absolute(persistent, ec).lexically_normal();
    fs::path streaming = streamingAssetsPath.empty() ? DefaultStreamingAssetsPath() : streamingAssetsPath;
    streaming = fs::absolute(streaming, ec).lexically_normal();
    fs::create_directories(persistent, ec);
    // The folder itself is tested because create_directories also returns false when it already
    // exists.
    const bool ok = fs::is_directory(persistent, ec);
    if (!ok)
        log::error("device: cannot create the data folder " + persistent.string());
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    // Both values are stored even when the folder could not be made; the getters dereference them
    // right after calling Configure.
    s.persistent = persistent.string();
    s.streaming = streaming.string();
    return ok;
}

std::string Paths::PersistentDataPath() {
    State& s = Shared();
    {
        std::lock_guard lock(s.mutex);
        if (s.persistent)
            return *s.persistent;
    }
    // Configure locks the same non-recursive mutex, so the first lock must have ended before this
    // call.
    Configure({}, {});
    std::lock_guard lock(s.mutex);
    return *s.persistent;
}

std::string Paths::StreamingAssetsPath() {
    State& s = Shared();
    {
        std::lock_guard lock(s.mutex);
        if (s.streaming)
            return *s.streaming;
    }
    // This also settles the persistent path and creates its folder, even though only the content
    // path was asked for.
    Configure({}, {});
    std::lock_guard lock(s.mutex);
    return *s.streaming;
}

std::string Paths::PersistentPath(const std::string& name) {
    return Combine(PersistentDataPath(), name);
}

std::string Paths::Combine(const std::string& a, const std::string& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    if (b.front() == '/')
        return b;
    return a.back() == '/' ? a + b : a + "/" + b;
}

} // namespace engine::device
