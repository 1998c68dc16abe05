#pragma once
// A headless world for the field tests: built-in resources in a temporary
// folder (field templates, a baked field scene, the scenes "Game" and
// "Shoot", the shooting rig, the equipment and the opening clips), a bundle
// field under the persistent root, table rows for three challenges (a
// template, a bundle and a baked field), and a log of the overlay's
// notifications and the level changes in the order they came.

#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/GameStates.h"
#include "src/data/PlayerProxy.h"
#include "src/targets/StaticObjectManager.h"
#include "tests/support/LoaderWorld.h"

namespace fieldtest {

using SOM = Tarvo::Fields::StaticObjectManager;

// Challenges of the fixture rows.
inline constexpr int kTemplateChallenge = 1;
inline constexpr int kBundleChallenge = 2;
inline constexpr int kBakedChallenge = 3;

struct Event {
    std::string what; // "in", "out", "pro", "level Game>Shoot"
    float value = 0.0f;
    long frame = 0;
};

class FieldWorld : public loadertest::LoaderWorld {
protected:
    void SetUp() override;
    void TearDown() override;
    void registerTypes(engine::ComponentRegistry& registry) override;

    // Rows: challenge -> field -> shape; the equipment rows 1 of each kind.
    void addChallenge(int challenge, int field, int shape, const std::string& resource, int method,
                      const std::string& attend = "none", const std::string& sound = "none");
    // Starts the preload on the persistent host with the equipment 1, 1, 1.
    void startPreload(int challenge);
    // Runs frames until the preload sent "loading" "out" (or the limit).
    bool runUntilOut(int limit = 400);
    bool sawOut() const;
    // The events reduced to a readable line: "in low half high level:Game>Shoot done out",
    // runs of one kind of progress folded into one word.
    std::string phases() const;
    std::string activeScene() const;
    long frameNow() const;

    std::shared_ptr<std::vector<Event>> events = std::make_shared<std::vector<Event>>();
    std::shared_ptr<Tarvo::FSM::IGameState> levelReceiver;
};

} // namespace fieldtest
