#pragma once
// The match's pool of arrows. Every arrow loosed in a match stays where it
// lands, so the arrows are made in advance: the pool loads the arrow row's
// model and the scar template once, makes the match's arrow count plus one
// arrows, inactive, under the scene object "ArrowGroup", and hands them out
// one at a time. When they run out a refill makes at most 5 more. An arrow
// handed out never comes back to the pool.
//
// One pool at a time (getInstance); the shooter drops it when the arrow
// changes, the field's clean-up forgets it after a match.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/ArrowLoader.h"

class ArrowObject;

class ArrowManager {
public:
    using ArrowRequest = std::function<void(ArrowObject*)>;
    using Factory =
        std::function<std::unique_ptr<ArrowManager>(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg>, int32_t)>;

    // The most arrows a refill makes.
    static constexpr int32_t kRefillCount = 5;

    // Starts loading the scar and the model of `arrowCfg`; ArrowCount + 1
    // arrows are made when the model arrives.
    ArrowManager(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg, int32_t ArrowCount);
    virtual ~ArrowManager() = default;
    ArrowManager(const ArrowManager&) = delete;
    ArrowManager& operator=(const ArrowManager&) = delete;

    // The single pool; made with these arguments when there is none (an
    // existing pool is returned unchanged, whatever the arguments).
    static ArrowManager* getInstance(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg,
                                     int32_t ArrowCount);
    // The pool, or none; makes nothing.
    static ArrowManager* current();
    // Forgets the single pool; destroys none of its arrows.
    static void clearInstance();
    // What getInstance makes a pool with (a test's own pool); none restores the base.
    static void factory(Factory f);

    // Asks for a free arrow: `one` gets it at once, or when the first load or
    // a refill has made the arrows. Only the last waiting request is served.
    // When the model cannot be loaded `one` gets none (logged).
    virtual void getArrow(ArrowRequest one);
    // Forgets the handed-out arrows (they stay where they lie), destroys the
    // free ones and the group with whatever is still under it.
    virtual void SafeClearAll();
    // Destroys the handed-out arrows, then the free ones; the group stays.
    virtual void ClearAll();

    // The steps of loading and handing out.
    void ScarLoaded(std::shared_ptr<engine::Template> obj);
    void ArrowLoaded(std::shared_ptr<engine::Template> obj);
    void safeCall(const ArrowRequest& call);

    const std::shared_ptr<Tarvo::Protobuf::ProArrowCfg>& mArrowCfg() const { return arrowCfg_; }
    int32_t arrowCount() const { return totalArrowCount; }
    // A load of the model is under way.
    bool loading() const { return loading_; }

    std::deque<engine::Ref<ArrowObject>> container; // free arrows, first made first
    std::vector<engine::Ref<ArrowObject>> used;     // handed out, in that order
    int32_t totalArrowCount = 0;
    ArrowLoader _loader;
    bool preloadDone = false;
    ArrowRequest getOneArrow;
    std::shared_ptr<engine::Template> ScarObj;
    engine::Ref<engine::GameObject> ArrowGroup;

protected:
    // The arrow component put on a newly made container object.
    virtual ArrowObject& makeArrow(engine::GameObject& container);

private:
    void initLoader();
    void loadModel();
    void makeOne(const engine::Template& model);
    // Answers the waiting request with no arrow.
    void failRequest();

    std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg_;
    bool loading_ = false;
    // Expires with the pool, so a load arriving after it was dropped keeps out.
    std::shared_ptr<ArrowManager*> self_ = std::make_shared<ArrowManager*>(this);
};
