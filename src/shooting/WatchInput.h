#pragma once
// What a watched match plugs into its replay driver: the recorded touches
// reach the shooter through the callbacks a finger's drag reaches, with the
// recorded screen fractions scaled to pixels, and the recorded buttons act as
// their screen buttons do. The driver is stepped from the drag layer's frame
// step, on the physics-step clock the recording was taken with.
//
//   WatchInput::connect(driver, shooter, match, hooks);  // where a played match begins recording
//   DragProcessor::WatchStep = [&] { WatchInput::step(driver); };

#include <functional>
#include <memory>

#include "src/data/proto/ProRecords.h"
#include "src/shooting/PlayerInfo.h"

class FieldManager;
class Shooter;
class SimulateTouchInput;

class WatchInput {
public:
    struct Hooks {
        // Applies one recorded aim sample, the pivot's and the body's angles;
        // by default the shooter's aim controller takes it.
        std::function<void(Tarvo::Protobuf::ProVec2, Tarvo::Protobuf::ProVec2)> applyAim;
        // Mirrors the view for the hand the shooter switched to.
        std::function<void(Tarvo::Data::Hand)> mirrorView;
        // The field whose arrival a recorded skip jumps over.
        FieldManager* field = nullptr;
        // Tears the watched match down; see SimulateTouchInput::doQuitWork.
        std::function<bool()> doQuitWork;
    };

    // Registers the recording and every receiver, then starts the driver on
    // the physics-step clock.
    static void connect(SimulateTouchInput& driver, Shooter& shooter,
                        std::shared_ptr<Tarvo::Protobuf::ProMatch> match, Hooks hooks);
    // One frame: the driver on the physics-step clock; recorded touches may
    // be played again as soon as the drag layer takes touches again.
    static void step(SimulateTouchInput& driver);
};
