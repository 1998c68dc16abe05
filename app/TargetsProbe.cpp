/*
 * Builds the target manager for one field row and logs what it filed. The caller polls ready()
 * first, since run() uses the DataCore instance without checking it. The log lines come from the
 * manager's round factors and its target lists, which need not cover the same rounds.
 */
#include "app/TargetsProbe.h"

#include <set>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "src/core/Singleton.h"
#include "src/data/DataCore.h"
#include "src/data/FieldDataProxy.h"
#include "src/targets/TargetHost.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObject.h"
#include "src/targets/Treasure.h"

namespace app {

namespace {

constexpr const char* kProbeScene = "TargetsProbe";

// Each entry starts with a blank because the callers end their label with a colon: " 12 Box z
// 30.5". A target without a resource name leaves two blanks in a row.
std::string describe(const TargetManager::TargetList& list) {
    std::ostringstream out;
    if (list.empty())
        out << " (none)";
    for (const auto& t : list)
        out << " " << t->m_targetData->ID << " " << t->m_targetData->ResourceName.value_or("") << " z "
            << t->getWorldPos().z;
    return out.str();
}

} // namespace

bool TargetsProbe::ready() {
    // HasInstance comes first, so Instance() is called only when there is one.
    return Singleton<Tarvo::Data::DataCore>::HasInstance() && Tarvo::Data::DataCore::Instance()->DataReady();
}

int TargetsProbe::run(engine::World& world) const {
    auto* fields = Tarvo::Data::DataCore::Instance()->getConfigProxy<Tarvo::Data::FieldDataProxy>(
        Tarvo::Data::DataSource::FromLocal);
    // A missing proxy and a missing row both end in the same error and exit code 1.
    auto row = fields ? fields->get(fieldId_) : nullptr;
    if (!row) {
        engine::log::error("targets-probe: no field row " + std::to_string(fieldId_));
        return 1;
    }
    world.scenes().add(kProbeScene, [](engine::Scene&) {});
    world.scenes().load(kProbeScene);
    StandInTargetHost host(kSeed, &engine::GameObject::create("TargetRoot"));
    TargetManager* mgr = TargetManager::Instance(&host);
    mgr->load(nullptr, *row, nullptr, TreasureManager::Instance());

    // The set merges both sources, drops duplicates and sorts the rounds. With factors for rounds
    // 1 and 2 and target lists under -1, 2 and 3, it holds 1, 2 and 3, and round 1 is logged as
    // "(none)".
    std::set<int32_t> rounds;
    for (const auto& factor : mgr->mRoundGroup)
        rounds.insert(factor->Round);
    for (const auto& [r, list] : mgr->roundTargets)
        if (r >= 0)
            rounds.insert(r);
    for (int32_t r : rounds) {
        // Uses find rather than operator[], which would add an empty list to the manager's map for
        // a round without targets.
        auto it = mgr->roundTargets.find(r);
        engine::log::info("targets-probe: round " + std::to_string(r) + ":" +
                          describe(it == mgr->roundTargets.end() ? TargetManager::TargetList{} : it->second));
    }
    auto marks = mgr->roundTargets.find(TargetManager::MarkRound);
    engine::log::info("targets-probe: marks:" + describe(marks == mgr->roundTargets.end()
                                                             ? TargetManager::TargetList{}
                                                             : marks->second));
    std::ostringstream depths;
    depths << mgr->Min_Target_Z() << " to " << mgr->Max_Target_Z();
    engine::log::info("targets-probe: maxRound " + std::to_string(host.info.maxRound) + ", depths " +
                      depths.str());
    return 0;
}

} // namespace app
