#pragma once
// The replay side of the shooting screen in a watched match: it owns the
// replay driver, plugs the recording into the shooter when the scene is built
// (where a played match starts recording), steps the driver from the drag
// layer's frame step, gives every round the recorded wind, and ends the
// replay by tearing the match down without recording once the watched match
// has ended or the replay clock has passed the recording's last record.
// What the match does goes into the replay report.
//
//   watched = std::make_unique<WatchedMatch>(importer->match());
//   watched->begin(shooter, hooks);   // when the scene is built
//   watched->roundStart();            // each round start, after the wind is drawn

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Math.h"

#include "src/data/PlayerTypes.h"
#include "src/data/proto/ProRecords.h"

class FieldManager;
class Shooter;
class SimulateTouchInput;

namespace Screens {

class WatchedMatch {
public:
    struct Hooks {
        // The field whose arrival a recorded skip jumps over.
        FieldManager* field = nullptr;
        // Mirrors the view for the hand the shooter switched to.
        std::function<void(Tarvo::Data::Hand)> mirrorView;
        // Whether the watched match has ended.
        std::function<bool()> ended;
        // Tears the match down (nothing recorded); true once done.
        std::function<bool()> tearDown;
    };

    explicit WatchedMatch(std::shared_ptr<Tarvo::Protobuf::ProMatch> match);
    ~WatchedMatch();
    WatchedMatch(const WatchedMatch&) = delete;
    WatchedMatch& operator=(const WatchedMatch&) = delete;

    // Starts the report and the driver on the physics-step clock.
    void begin(Shooter& shooter, Hooks hooks);
    // Notes the wind drawn for the round and puts the recorded one in its place.
    void roundStart();
    // The time of the recording's last record, seconds since the match began.
    float lastRecordTime() const { return lastRecord_; }

    SimulateTouchInput& driver() { return *driver_; }
    const std::shared_ptr<Tarvo::Protobuf::ProMatch>& match() const { return match_; }

private:
    std::shared_ptr<Tarvo::Protobuf::ProMatch> match_;
    std::unique_ptr<SimulateTouchInput> driver_;
    float lastRecord_ = 0.0f;
    engine::vec3 drawn_{0.0f};
    std::optional<engine::vec3> applied_;
};

} // namespace Screens
