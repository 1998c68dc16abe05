#pragma once
// The match's pool of arrows, as the shooter asks it for the arrow to nock.
// The arrows layer completes the pool (reuse, the scar, the group in the
// field); this base makes one arrow per request from the arrow row's template
// through the equipment loader and keeps the arrows it handed out.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/data/proto/ProConfigRows.h"

class ArrowObject;

class ArrowManager {
public:
    using ArrowLoaded = std::function<void(ArrowObject*)>;
    using Factory =
        std::function<std::unique_ptr<ArrowManager>(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg>, int32_t)>;

    ArrowManager(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg, int32_t ArrowCount);
    virtual ~ArrowManager() = default;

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

    // Asks for a free arrow; `one` gets it when it is made (none when the
    // arrow's template cannot be made).
    virtual void getArrow(ArrowLoaded one);
    // Destroys every arrow handed out.
    virtual void ClearAll();

    const std::shared_ptr<Tarvo::Protobuf::ProArrowCfg>& mArrowCfg() const { return arrowCfg_; }
    int32_t arrowCount() const { return count_; }

protected:
    // The arrow component put on a newly made arrow model.
    virtual ArrowObject& makeArrow(engine::GameObject& model);

    std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg_;
    int32_t count_;
    Tarvo::Loader::EquipPrefabLoader loader_;
    std::vector<engine::Ref<engine::GameObject>> used_;

private:
    // Expires with the pool, so a load arriving after it was dropped keeps out.
    std::shared_ptr<ArrowManager*> self_ = std::make_shared<ArrowManager*>(this);
};
