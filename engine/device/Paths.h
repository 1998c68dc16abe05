#pragma once
// The device's folders, as the game sees them on the Android road:
// - the persistent-data folder: a real per-user folder that survives updates
//   (--data-dir, else $XDG_DATA_HOME/tarvo-archery, else
//   ~/.local/share/tarvo-archery); never empty;
// - the streaming-assets folder: the read-only content shipped with the game
//   (the built content folder).
// Configure them once at start-up; readers get the values kept from then on.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::device {

class Paths {
public:
    static constexpr const char* kAppFolder = "tarvo-archery";

    // Sets both folders (an empty argument keeps the default) and creates the
    // persistent one. False (logged) when it cannot be created.
    static bool Configure(const std::filesystem::path& persistentDataPath,
                          const std::filesystem::path& streamingAssetsPath = {});

    static std::string PersistentDataPath();
    static std::string StreamingAssetsPath();
    // The persistent folder joined with a relative name.
    static std::string PersistentPath(const std::string& name);
    // The platform's path combination: b when it is absolute, else a/b.
    static std::string Combine(const std::string& a, const std::string& b);

    // The defaults, from the environment: $XDG_DATA_HOME/<app>, else
    // $HOME/.local/share/<app>, else ./<app>.
    static std::filesystem::path DefaultPersistentDataPath();
    // GAME_STREAMING_ASSETS when set, else "content" next to the executable.
    static std::filesystem::path DefaultStreamingAssetsPath();
};

} // namespace engine::device
