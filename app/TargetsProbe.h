#pragma once
// The test aid --targets-probe FIELD: once the game has read its tables, the
// target manager is built for that field row in an empty scene, with a fixed
// seed and a stand-in for the shooting screen, and what it filed is logged:
// one line per round (row ids, resource names, depths), then the marks, the
// highest round and both depths.

#include <cstdint>

namespace engine {
class World;
}

namespace app {

class TargetsProbe {
public:
    static constexpr int32_t kSeed = 20240601;

    explicit TargetsProbe(int32_t fieldId) : fieldId_(fieldId) {}

    // Whether the tables have been read.
    static bool ready();
    // Builds and logs; the exit code (0, or 1 for a field row the tables lack).
    int run(engine::World& world) const;

private:
    int32_t fieldId_;
};

} // namespace app
