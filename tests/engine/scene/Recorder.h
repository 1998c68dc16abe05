#pragma once
// A component that writes every hook it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine::test {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    Recorder() = default;
    Recorder(Journal* j, std::string label) : journal(j), label(std::move(label)) {}

    Journal* journal = nullptr;
    std::string label;
    bool notePhysics = false; // physics steps depend on the frame delta

    void note(const std::string& what) {
        if (journal)
            journal->push_back(label + "." + what);
    }
    void onCreate() override { note("create"); }
    void onEnabled() override { note("enabled"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onPhysicsStep() override {
        if (notePhysics)
            note("physics");
    }
    void onAfterUpdate() override { note("afterUpdate"); }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override { note("destroyed"); }
    void onAppPause(bool p) override { note(p ? "pause" : "resume"); }
    void onAppQuit() override { note("quit"); }
};

// A world with a manual frame delta of 1/60 s by default. Declare journals
// before the fixture: shutdown hooks still write to them.
struct WorldFixture {
    explicit WorldFixture(double delta = 1.0 / 60.0) { world.time().fixedFrameDelta(delta); }
    Journal j; // before the world: its shutdown hooks still write here
    World world;
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }
};

} // namespace engine::test
