/*
 * Builds the targets of a match from the data tables and runs them round by round. load() reads
 * the field's round factors, creates marks, treasure and round targets with their children and
 * successors, then applies the look, links the successors and shuffles the random pools. Each
 * loaded target is filed in the flat list `targets` and under its round in roundTargets; the round
 * methods work on the latter, so one target can be listed in several rounds. One manager exists at
 * a time, made by Instance(host) and released with its scene. Rounds have to be loaded before they
 * are shown, played or searched.
 */
#include "src/targets/TargetManager.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/RandomGenerator.h"
#include "src/core/VexaUtils.h"
#include "src/data/CommonDefines.h"
#include "src/data/DataCore.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/TargetDataProxy.h"
#include "src/data/TargetGroupProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "src/services/DetectHardware.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootData.h"
#include "src/targets/MissCollider.h"
#include "src/targets/TargetData.h"
#include "src/targets/TargetHost.h"
#include "src/targets/TargetKinds.h"
#include "src/targets/TargetLook.h"
#include "src/targets/TargetObject.h"
#include "src/targets/TargetText.h"

namespace {

using Tarvo::Data::CommonDefines;
using Tarvo::Data::DataCore;
using Tarvo::Data::DataSource;

// The first falloff is for distance marks, the second for the other targets.
constexpr float kMarkShadowFalloff = 0.5f;
constexpr float kTargetShadowFalloff = 0.03f;
constexpr float kWideBoundsX = 100.0f;
// Mark rows have the ids 30, 50, 70 and so on, together with their negatives.
constexpr int32_t kFirstMark = 30;
constexpr int32_t kMarkStep = 20;

// Gives nullptr when no data core exists, so each caller has to check before reading a table.
template <typename T> T* localTable() {
    if (!Singleton<DataCore>::HasInstance())
        return nullptr;
    return DataCore::Instance()->getConfigProxy<T>(DataSource::FromLocal);
}

TargetManager::Row targetRow(int32_t id) {
    auto* rows = localTable<Tarvo::Data::TargetDataProxy>();
    return rows ? rows->get(id) : nullptr;
}

// Meant for attributes with a bit of their own: ExistAlways is 0, and a test for 0 holds for every
// target.
bool hasAttrib(const TargetObject& t, TargetAttribs a) {
    return TargetAttriExt::check(t.viewAttribute(), a);
}

// A stream drops trailing zeros, so 30.0f reads "30" where std::to_string would give "30.000000".
std::string depthText(float z) {
    std::ostringstream out;
    out << z;
    return out.str();
}

std::string rowText(const TargetManager::Row& row) {
    return "targets: row " + std::to_string(row ? row->ID : 0);
}

// Releases the manager when the scene that made it unloads.
class TargetManagerScope : public engine::Component {
public:
    explicit TargetManagerScope(const TargetManager* m) : manager_(m) {}
    void onDestroyed() override { TargetManager::releaseInstance(manager_); }

private:
    // Only compared with the current manager, never dereferenced, as that manager may already have
    // been replaced.
    const TargetManager* manager_;
};

} // namespace

// The newest manager makes itself the one that ITargetLookup hands out. A null host is accepted,
// but then there is no seeded generator, no player state and no target root.
TargetManager::TargetManager(TargetHost* host) : mediator(host) {
    globalRandom = host ? host->globalRandom() : nullptr;
    ITargetLookup::tm(this);
}

TargetManager::~TargetManager() = default;

// Without a host this only looks up the current manager, which is nullptr before the first one is
// made or after its release. With a host it always replaces the current one.
TargetManager* TargetManager::Instance(TargetHost* host) {
    if (!host)
        return _tm.get();
    // The new manager is complete before the assignment destroys the old one.
    _tm = std::make_unique<TargetManager>(host);
    // A scene object carries the scope component, which ties the manager's life to the scene. With
    // no world there is no such object, and the manager stays until it is replaced or released by
    // hand.
    if (engine::World::currentOrNull())
        engine::GameObject::create("TargetManager").add<TargetManagerScope>(_tm.get());
    return _tm.get();
}

// True only the first time a given text is passed, so a caller can log a problem once.
bool TargetManager::reportOnce(const std::string& problem) {
    return reported_.insert(problem).second;
}

// The comparison keeps an old scene, unloading late, from releasing the manager that a newer scene
// has made.
void TargetManager::releaseInstance(const TargetManager* m) {
    if (m && _tm.get() == m)
        _tm.reset();
}

engine::GameObject* TargetManager::targetRoot() const {
    return mediator ? mediator->transTarget() : nullptr;
}

// Uses find() so that asking about a round does not create it: several methods treat the mere
// presence of a list as "this round exists".
const TargetManager::TargetList* TargetManager::round(int32_t r) const {
    auto it = roundTargets.find(r);
    return it == roundTargets.end() ? nullptr : &it->second;
}

// ---- loading ----

void TargetManager::load(const Tarvo::Protobuf::ProChallengeData*,
                         const Tarvo::Protobuf::ProFieldDataCfg& field, IBaseField* env,
                         TreasureManager* treasure) {
    missColl.reset(MissCollider::ctorOne());
    // Cleared first, so a field without a round-factor group does not play the rounds of an
    // earlier load. Marks and treasure are still loaded in that case.
    mRoundGroup.clear();
    if (auto* factors = localTable<Tarvo::Data::RoundFactorProxy>())
        if (const auto* group = factors->getGroup(field.RoundFactorGroupID))
            mRoundGroup = *group;
    if (mRoundGroup.empty())
        engine::log::warning("targets: field " + std::to_string(field.ID) + ": round-factor group " +
                             std::to_string(field.RoundFactorGroupID) + " has no rows");
    LoadMarkTargets(field.Mark);
    if (treasure && treasure->enable()) {
        loadTreasureTargets(TreasureType::Treasure_Gold);
        // LoadTree() has filled treasureTargets by now; each one is passed to the treasure
        // manager.
        for (const auto& [type, t] : treasureTargets)
            treasure->init(t);
    }
    const std::string mark = field.Mark.value_or("");
    auto* rows = localTable<Tarvo::Data::TargetDataProxy>();
    for (std::size_t i = 0; i < mRoundGroup.size(); ++i) {
        const auto& factor = mRoundGroup[i];
        // The factor's position i selects the random draw, while factor->Round below decides the
        // round. The two need not be equal.
        const GroupRows* groups = GetTargetIDs(factor->TargetGroupID, globalRandom, static_cast<int32_t>(i));
        if (!groups)
            continue;
        for (const auto& g : *groups) {
            Row row = rows ? rows->get(g->TargetID) : nullptr;
            if (!row) {
                engine::log::warning("targets: target group " + std::to_string(g->GroupID) +
                                     ": no target row " + std::to_string(g->TargetID));
                continue;
            }
            smartLoadTree(row, nullptr, factor->Round, mark);
        }
    }
    // Has to wait until all rows are loaded, since linking searches `targets` for successors that
    // may have been filed after their predecessor.
    postProcessIfLoadFinished(field.Mark, env);
    sortRandomTargets();
    // Not to be confused with ClearAll(), which would empty the lists that the lines below still
    // count.
    clearAll();
    // The depths are final only now, so the miss collider and the treasure get them after the
    // loading. The casts cut towards zero: 18.9 becomes 18.
    if (MissCollider* mc = missColl.get())
        mc->SetEnvs(maxTargetZ_, MagicNum::MISS_TARGET_OFSSET, targetRoot());
    if (treasure)
        treasure->initData(static_cast<int32_t>(minTargetZ_), static_cast<int32_t>(maxTargetZ_),
                           globalRandom);
    // Keys below 0 are not counted as rounds in the log line.
    std::size_t rounds = 0;
    for (const auto& [r, list] : roundTargets)
        rounds += r >= 0 ? 1 : 0;
    engine::log::info("targets: field " + std::to_string(field.ID) + ": " + std::to_string(targets.size()) +
                      " targets, " + std::to_string(rounds) + " rounds, depths " + depthText(minTargetZ_) +
                      " to " + depthText(maxTargetZ_));
}

// Only the last number before '@' matters. "30,70@x" ends in 70, so rows 30, -30, 50, -50, 70 and
// -70 are tried, and those without a row are passed over silently. A last number under 30 loads no
// marks.
void TargetManager::LoadMarkTargets(const std::optional<std::string>& mark) {
    if (!mark || VexaUtils::isNullOrEmprty(*mark))
        return;
    const std::string& m = *mark;
    const std::string list = m.substr(0, m.find('@'));
    const auto parts = TargetText::split(list, ',');
    const auto last = TargetText::toInt(parts.back());
    if (!last) {
        engine::log::warning("targets: mark text \"" + m + "\" does not end in a distance; no marks");
        return;
    }
    for (int32_t k = kFirstMark; k <= *last; k += kMarkStep)
        for (int32_t id : {k, -k})
            if (Row row = targetRow(id))
                LoadTree(row, nullptr, MarkRound, m);
}

// The enumerator's number is itself the id of the target row.
void TargetManager::loadTreasureTargets(TreasureType type) {
    if (Row row = targetRow(static_cast<int32_t>(type)))
        LoadTree(row, nullptr, TreasureRound, "treasure");
}

// Picks one group id from a comma list and gives its rows, which belong to the table and not to
// the caller. With a single entry or no generator the first is taken; for "11,12,13" a draw of 2
// picks 13.
const TargetManager::GroupRows* TargetManager::GetTargetIDs(const std::optional<std::string>& text,
                                                            RandomGenerator* random, int32_t index) {
    if (!text || text->empty())
        return nullptr;
    const auto parts = TargetText::split(*text, ',');
    std::size_t pick = 0;
    if (parts.size() > 1 && random) {
        const int32_t n = static_cast<int32_t>(parts.size());
        // The clamp keeps the index inside the list whatever the generator returns.
        pick = static_cast<std::size_t>(std::clamp(random->GetRange(index, 0, n), 0, n - 1));
    }
    const auto id = TargetText::toInt(parts[pick]);
    if (!id) {
        engine::log::warning("targets: round factor " + std::to_string(index) + ": target group \"" +
                             parts[pick] + "\" is not a number");
        return nullptr;
    }
    auto* groups = localTable<Tarvo::Data::TargetGroupProxy>();
    const GroupRows* rows = groups ? groups->getByGroup(*id) : nullptr;
    if (!rows)
        engine::log::warning("targets: target group " + std::to_string(*id) + " has no rows");
    return rows;
}

// Loads a row and then the rows it is reborn as, all with the same parent and round. If row 5 is
// reborn as 6 and 6 has another rule, both are loaded and the loop ends. The links between them
// are made later, by linkSuccessor().
void TargetManager::smartLoadTree(Row row, engine::GameObject* parent, int32_t round,
                                  const std::string& mark) {
    std::set<int32_t> seen;
    while (row) {
        // Ends a circular chain: with 5 to 6 to 5, the second visit to 5 stops the loop instead of
        // loading for ever.
        if (!seen.insert(row->ID).second) {
            engine::log::warning(rowText(row) + ": the reborn chain comes back to this row; stopped");
            return;
        }
        LoadTree(row, parent, round, mark);
        const auto rule = static_cast<TargetDieAttribs>(row->DieRule);
        // Only these two rules lead to a successor; with NextAlways or Do_Nothing a ReID is
        // ignored.
        if ((rule != TargetDieAttribs::ImmediatelyReborn && rule != TargetDieAttribs::NextRoundReborn) ||
            row->ReID <= 0)
            return;
        Row next = targetRow(row->ReID);
        if (!next)
            engine::log::warning(rowText(row) + ": no successor row " + std::to_string(row->ReID));
        row = next;
    }
}

// Creates one target and everything below it. It recurses through loadChildren() and
// loadRoundChildren(), which call smartLoadTree() for each child. A null parent means the target
// root; when no target can be made, its children are not loaded either.
TargetManager::Target TargetManager::LoadTree(const Row& row, engine::GameObject* parent, int32_t round,
                                              const std::string& mark) {
    const bool noParent = parent == nullptr;
    engine::GameObject* under = noParent ? targetRoot() : parent;
    Target t = TargetObject::GetTarget(mediator, row, under, mark, this, noParent, false);
    if (!t)
        return nullptr;
    // Filed before its children, so an owner stands ahead of them in the lists.
    file(t, round);
    // Gold and cash are told apart by the row's resource name; a later target with the same name
    // replaces the earlier one.
    if (t->isTreasure())
        for (TreasureType type : {TreasureType::Treasure_Gold, TreasureType::Treasure_Cash}) {
            std::string name = type == TreasureType::Treasure_Gold ? "treasure_gold" : "treasure_cash";
            if (row->ResourceName.value_or("") == name) {
                treasureTargets[type] = t;
                break;
            }
        }
    noteDepth(t, row, noParent ? nullptr : parent);
    loadChildren(row, t, round, mark);
    loadRoundChildren(t, round, mark);
    return t;
}

// Files a target in the flat list and under its round, and also in the round's random pool if it
// has ShowRandomOne. The first target of a round raises the player's maxRound when that round is
// higher.
void TargetManager::file(const Target& t, int32_t r) {
    auto it = roundTargets.find(r);
    if (it == roundTargets.end()) {
        it = roundTargets.emplace(r, TargetList{}).first;
        if (PlayerInfo* info = mediator ? mediator->playerInfo() : nullptr)
            info->maxRound = std::max(info->maxRound, r);
    }
    it->second.push_back(t);
    targets.push_back(t);
    TargetList& pool = roundRandomTargets[r];
    if (hasAttrib(*t, TargetAttribs::ShowRandomOne))
        pool.push_back(t);
}

// The depth is the row's z plus that of the parent node: z 2 under a node at 30 counts as 32.
void TargetManager::noteDepth(const Target& t, const Row& row, engine::GameObject* parent) {
    const float z = row->PosZ + (parent ? parent->transform().position().z : 0.0f);
    maxTargetZ_ = std::max(maxTargetZ_, z);
    // The nearest depth ignores marks and treasure, while the farthest takes in every target. The
    // flag lets the first real target set the minimum, whatever value the member held before.
    if (t->isRealTarget() && !t->isTreasure()) {
        minTargetZ_ = hasMinTargetZ_ ? std::min(minTargetZ_, z) : z;
        hasMinTargetZ_ = true;
    }
}

// Child "101#102" with cNode "left#right" puts 101 under "left" and 102 under "right". The index j
// counts unreadable pieces too, so one bad id does not shift the nodes of those after it.
void TargetManager::loadChildren(const Row& row, const Target& t, int32_t r, const std::string& mark) {
    if (CommonDefines::IsEmptyString(row->Child))
        return;
    const auto pieces = TargetText::split(*row->Child, '#');
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        const auto id = TargetText::toInt(pieces[j]);
        if (!id) {
            engine::log::warning(rowText(row) + ": child \"" + pieces[j] + "\" is not a row id; skipped");
            continue;
        }
        Row child = targetRow(*id);
        if (!child) {
            engine::log::warning(rowText(row) + ": no child row " + std::to_string(*id));
            continue;
        }
        smartLoadTree(child, parentTransNode(row, t, j), r, mark);
    }
}

void TargetManager::loadRoundChildren(const Target& t, int32_t r, const std::string& mark) {
    // The spawner sits on the same object as the target data; a target without either has no round
    // children.
    TargetData* shape = t->m_shape.get();
    TargetChild* spawner = shape ? shape->gameObject().get<TargetChild>() : nullptr;
    if (!spawner)
        return;
    if (PlayerInfo* info = mediator ? mediator->playerInfo() : nullptr)
        info->roundIntervals = spawner->roundIntervals;
    // Runs on across all entries, so nodes are shared out over the rounds. For an owner in round
    // 2, entries "7#8" and "9" put 7 and 8 in round 2 at nodes 0 and 1, and 9 in round 3 at node
    // 2.
    std::size_t n = 0;
    for (std::size_t k = 0; k < spawner->roundTargetIds.size(); ++k)
        for (const std::string& piece : TargetText::split(spawner->roundTargetIds[k], '#')) {
            const auto id = TargetText::toInt(piece);
            if (!id)
                continue;
            engine::GameObject* node = n < spawner->nodes.size() ? spawner->nodes[n].get() : nullptr;
            // Counted before the row is looked up, so an id without a row still uses up its node,
            // whereas text that is not a number does not.
            ++n;
            if (!node) {
                engine::log::warning(rowText(t->m_targetData) + ": no node for round child " +
                                     std::to_string(*id) + "; placed under the target root");
                node = targetRoot();
            }
            if (Row child = targetRow(*id))
                smartLoadTree(child, node, r + static_cast<int32_t>(k), mark);
            else
                engine::log::warning(rowText(t->m_targetData) + ": no round child row " +
                                     std::to_string(*id));
        }
}

// A child beyond the end of the cNode list goes under the target root. If the lookup by name gives
// null, LoadTree() reads it as "no parent" and also uses the root.
engine::GameObject* TargetManager::parentTransNode(const Row& row, const Target& t, std::size_t j) {
    if (!CommonDefines::IsEmptyString(row->cNode)) {
        const auto pieces = TargetText::split(*row->cNode, '#');
        if (pieces.size() > j)
            return t->FindNode(pieces[j]);
    }
    return targetRoot();
}

void TargetManager::postProcessIfLoadFinished(const std::optional<std::string>& mark, IBaseField* env) {
    const std::string m = mark.value_or("");
    // Without the hardware probe (bare test worlds) targets take the low grade's look.
    DetectHardware* hw = TarvoCore::Core::hardware;
    const auto shadow = hw ? hw->s_feature() : Tarvo::Shadow_Feature::Disable_Shadow;
    const auto look = hw ? hw->m_feature() : Tarvo::Material_Feature::MOBILEDIFF;
    for (const Target& t : targets) {
        if (TargetRendererGather* g = t->customerRenderer()) {
            // A mark passes its own height for the shadow, other targets pass 0.
            const bool isMark = t->isDistanceMark();
            g->ApplyShadow(shadow, env, isMark ? t->getWorldPos().y : 0.0f,
                           isMark ? kMarkShadowFalloff : kTargetShadowFalloff);
            g->ApplySpecular(look, env);
            widenBounds(t);
        }
        // Marks that do not match the field's mark text are greyed; the rest keep their colour.
        if (t->isDistanceMark() && !t->theSpecDistance(m))
            greyMark(t);
        linkSuccessor(t);
    }
}

// Changes the x size of the box on the mesh itself, so everything that uses the same mesh sees it.
// The other sizes stay as they are.
void TargetManager::widenBounds(const Target& t) {
    for (const auto& filter : t->customerRenderer()->all_MeshFilter) {
        std::shared_ptr<engine::Mesh> mesh = filter ? filter->mesh() : nullptr;
        if (!mesh)
            continue;
        engine::Bounds b = mesh->bounds;
        b.size.x = kWideBoundsX;
        mesh->bounds = b;
    }
}

void TargetManager::greyMark(const Target& t) {
    for (engine::Renderer* r : t->m_objShape->collectInChildren<engine::Renderer>(true))
        for (const auto& mat : r->materials())
            if (mat) {
                // The two keywords are a pair: one goes off as the other comes on, so that both
                // are not set together.
                mat->disableKeyword("GRAY_OFF");
                mat->enableKeyword("GRAY_ON");
            }
}

// Joins a target to the first loaded target of its ReID row that has no predecessor yet. With two
// copies of a pair, each first half therefore gets a second half of its own. Targets that are
// already linked are left alone.
void TargetManager::linkSuccessor(const Target& t) {
    if (!t->hasNextTarObj() || !t->nextTarObj.expired())
        return;
    const int32_t reId = t->m_targetData->ReID;
    // A successor never leads back to t: that would park a chain for good.
    auto leadsTo = [&t](Target from) {
        // The set ends the walk if the links already form a ring. As the walk starts at the
        // candidate itself, a row naming itself as successor is refused too. When 5 leads to 6, a
        // link from 6 back to 5 is refused.
        for (std::set<const TargetObject*> seen; from && seen.insert(from.get()).second;
             from = from->nextTarObj.lock())
            if (from == t)
                return true;
        return false;
    };
    for (const Target& u : targets) {
        if (u->m_targetData->ID != reId || !u->prevTarObj.expired() || leadsTo(u))
            continue;
        t->nextTarObj = u;
        u->prevTarObj = t;
        // The successor waits at the parked position, turned as its own row says.
        u->SetPos(0.0f, ParkedY, ParkedZ, true);
        u->SetRotation(u->m_targetData->RX, u->m_targetData->RY, u->m_targetData->RZ, true);
        return;
    }
}

// Shuffles each pool by moving randomly picked targets over one at a time. The order comes from
// the world's generator, not from the match's seeded one; with no world, index 0 is picked each
// time and the order stays.
void TargetManager::sortRandomTargets() {
    mCurRandomIdx = 0;
    engine::Random* rnd = engine::World::currentOrNull() ? &engine::World::current().random() : nullptr;
    for (auto& [r, pool] : roundRandomTargets) {
        TargetList left = std::move(pool);
        pool.clear();
        while (!left.empty()) {
            const std::size_t i = rnd ? rnd->pickIndex(left.size()) : 0;
            pool.push_back(left[i]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// ---- rounds ----

void TargetManager::showRoundTarget(int32_t r) {
    const TargetList* list = round(r);
    if (!list)
        return;
    // Activation runs over a copy, so the loop stays valid even if a target changes the round's
    // list.
    const TargetList snapshot = *list;
    for (const Target& t : snapshot)
        t->Activate();
    TargetList& pool = roundRandomTargets[r];
    // Goes backwards so that an erase does not shift the entries still to be checked.
    for (std::size_t i = pool.size(); i-- > 0;)
        if (pool[i]->IsWait()) {
            waitTargets.push_back(pool[i]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
    // One waiting target is brought to idle per call, and only once no pool member is left that
    // was not waiting. With three waiting the turns go 0, 1, 2 and back to 0; the modulo comes
    // first because the list may have grown since the last call.
    if (pool.empty() && !waitTargets.empty()) {
        mCurRandomIdx %= static_cast<int32_t>(waitTargets.size());
        waitTargets[static_cast<std::size_t>(mCurRandomIdx)]->Idle();
        ++mCurRandomIdx;
    }
}

// A round that was never loaded counts as finished. Marks and other targets that are not real do
// not hold a round open.
bool TargetManager::checkRoundTarget(int32_t r) const {
    const TargetList* list = round(r);
    if (!list)
        return true;
    return std::none_of(list->begin(), list->end(),
                        [](const Target& t) { return t->isRealTarget() && t->IsActivated(); });
}

// Takes the survivors along, provided both rounds exist. A terrorist is saved through its
// component and not listed again; any other living target is added to the next round and also
// stays in this one.
void TargetManager::roundToNextRound(int32_t r) {
    if (!round(r) || !round(r + 1))
        return;
    const TargetList snapshot = roundTargets[r];
    for (const Target& t : snapshot) {
        if (t->IsDead())
            continue;
        if (TargetTerrorist* terr = t->m_terrorist.get())
            terr->Save();
        else
            roundTargets[r + 1].push_back(t);
    }
}

// Dead targets get this call as well, unlike pause, resume and stop below.
void TargetManager::PlayRoundAnimations(int32_t r) {
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            t->PlayRoundAnimations(r);
}

void TargetManager::PauseRoundAnim(int32_t r) {
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (!t->IsDead())
                t->PauseAnimation();
}

void TargetManager::ResumeRoundAnim(int32_t r) {
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (!t->IsDead())
                t->ResumeAnimation();
}

void TargetManager::StopRoundAnim(int32_t r) {
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (!t->IsDead())
                t->StopAnimation();
}

// True when at least one target of the round lets arrows through, whether it is alive or not.
bool TargetManager::isInteractive(int32_t r) const {
    const TargetList* list = round(r);
    return list && std::any_of(list->begin(), list->end(),
                               [](const Target& t) { return hasAttrib(*t, TargetAttribs::IsPenetrative); });
}

void TargetManager::roundInteractiveCollision(int32_t r, bool enable) {
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (hasAttrib(*t, TargetAttribs::IsPenetrative))
                t->ActivateCollider(enable);
}

// Returns how many targets were told to fire; inactive ones and those that are not real are passed
// over.
int32_t TargetManager::roundFire(int32_t r) {
    int32_t count = 0;
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (t->isRealTarget() && t->IsActivated()) {
                t->Fire();
                ++count;
            }
    return count;
}

// Concerns only targets whose death has a consequence, that is, a DieRule other than 0.
void TargetManager::resetAnimRoundTarget(int32_t r) {
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (t->m_targetData && t->m_targetData->DieRule != 0)
                t->animFirstPlay = true;
}

// Reaches every loaded target, not just those of the current round.
void TargetManager::UnFreezeTargets() {
    for (const Target& t : targets)
        t->UnFreezeTargets();
}

// ---- lookups ----

TargetObject* TargetManager::foundTarget(int32_t r, const engine::Collider* collider) {
    // The first owner of the collider wins. The pointer is lent: it lasts only as long as the
    // manager keeps the target.
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (t->FindCollider(collider))
                return t.get();
    return nullptr;
}

// Several targets of a round may come from the same row; the first one filed is returned.
TargetObject* TargetManager::FindObject(int32_t r, int32_t id) {
    if (const TargetList* list = round(r))
        for (const Target& t : *list)
            if (t->ID() == id)
                return t.get();
    return nullptr;
}

// Tells an unknown round (nullopt) from a known one with nothing active (an empty list).
std::optional<TargetManager::TargetList> TargetManager::foundRealTarget(int32_t r) const {
    const TargetList* list = round(r);
    if (!list)
        return std::nullopt;
    TargetList out;
    for (const Target& t : *list)
        if (t->isRealTarget() && t->IsActivated())
            out.push_back(t);
    return out;
}

// Here an unknown round and an empty one look the same. The raw pointers stay valid through the
// round lists, not through the temporary list used here.
std::vector<IShotTarget*> TargetManager::realTargets(int32_t r) {
    std::vector<IShotTarget*> out;
    if (const std::optional<TargetList> list = foundRealTarget(r))
        for (const Target& t : *list)
            out.push_back(t.get());
    return out;
}

// Hits the living terrorists of the current round that are closer than `distance`; one at exactly
// that distance is spared.
void TargetManager::BumbExplode(float x, float y, float z, float distance, PlayerInfo* info) {
    if (!info)
        return;
    const TargetList* list = round(info->curRound);
    if (!list)
        return;
    const engine::vec3 p{x, y, z};
    const TargetList snapshot = *list;
    for (const Target& t : snapshot) {
        TargetTerrorist* terr = t->m_terrorist.get();
        if (t->IsDead() || !terr || !t->m_objShape)
            continue;
        if (glm::distance(t->m_objShape->transform().position(), p) >= distance)
            continue;
        terr->ExplodeHit(p);
        // Each terrorist hit adds its own result to the current shot. Without a current shot the
        // explosion still strikes, but no score is recorded.
        if (auto sd = info->curShoot())
            sd->listResults.push_back(
                ShootResult::GetData(1, 0, terr->explodeHitScore, nullptr, p, p, p, 0.0f));
    }
}

// Lists the first treasure of the given type in the end round as well, without taking it out of
// the start round. Both rounds have to exist already.
void TargetManager::switchRoundTarget(int32_t startRound, int32_t endRound, TreasureType type) {
    const TargetList* from = round(startRound);
    if (!from || !round(endRound))
        return;
    for (const Target& t : *from) {
        TreasureTarget* tt = t->m_objShape ? t->m_objShape->findInChildren<TreasureTarget>(true) : nullptr;
        if (tt && tt->tType == type) {
            roundTargets[endRound].push_back(t);
            // Leaving at once is needed: if both rounds are the same, the push_back may have
            // invalidated the loop's iterators.
            return;
        }
    }
}

void TargetManager::switchRoundTarget(const Target& target, int32_t r) {
    if (target && round(r))
        roundTargets[r].push_back(target);
}

// Widens the caller's range and does not reset it, so both values need a start. From min 10 and
// max 0, scores 6, 8 and 10 give 6 to 10; an unknown group leaves them untouched.
void TargetManager::getScoreRange(int32_t scoreGroupId, int32_t& min, int32_t& max) const {
    auto* scores = localTable<Tarvo::Data::TargetScoreProxy>();
    const std::vector<int32_t>* group = scores ? scores->getByGroup(scoreGroupId) : nullptr;
    if (!group)
        return;
    for (int32_t s : *group) {
        min = std::min(min, s);
        max = std::max(max, s);
    }
}

// The targets clean up first, while the lists still hold them; only then are the references
// dropped.
void TargetManager::ClearAll() {
    for (const Target& t : targets)
        t->ClearAll();
    targets.clear();
    roundTargets.clear();
    roundRandomTargets.clear();
    mRoundGroup.clear();
}
