#pragma once
// The test aid --replay FILE: once the tables and the player are read, the
// recording is started as a watched match (no login click); when the watched
// match has been torn down, its report goes to stdout (one "shot:" line per
// shot, then the summary) and the run ends: 0 when the replay reproduced the
// recording, 5 when it differs, 1 when the recording cannot be started (one
// error line, naming the file or id).

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

class ReplayRun {
public:
    // Game seconds a started replay may take to reach its shooting scene.
    static constexpr double kStartTimeout = 60.0;

    explicit ReplayRun(std::string file) : file_(std::move(file)) {}

    // Whether the file reads and decodes as a recording (refusals are logged, naming it).
    static bool readable(const std::string& file);

    // Once a frame; the exit code once the run is to end.
    std::optional<int> update(engine::World& world);
    // Writes the report as it stands to stdout.
    void printReport() const;
    // The replay could not be started (said already).
    bool failed() const { return failed_; }

private:
    std::string file_;
    bool started_ = false;
    bool failed_ = false;
    double startedAt_ = 0.0;
};

} // namespace app
