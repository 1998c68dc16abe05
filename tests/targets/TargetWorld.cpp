/*
 * Gives a test a new engine world, data core and player, and takes them down afterwards. What a
 * test sets up travels by two routes: JSON templates and clips go to the temporary resource folder
 * that the Assets object reads, and config rows go straight into the DataCore proxies through
 * table(). The row helpers rest on the data core that SetUp prepares, so they are called after it.
 * The shatter and capital switches share one aim row, so the fixture remembers both flags and
 * rewrites the row whole.
 */
#include "tests/targets/TargetWorld.h"

#include <fstream>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "src/core/Core.h"
#include "src/core/CoreComponents.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaAnimUtility.h"
#include "src/data/AimParamProxy.h"
#include "src/data/DataCore.h"
#include "src/data/LocalIOManager.h"
#include "src/data/PlayerProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/TargetDataProxy.h"
#include "src/data/TargetEffectProxy.h"
#include "src/data/TargetGroupProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "src/screens/ScoreAnim.h"
#include "src/targets/MissCollider.h"
#include "src/targets/TargetComponents.h"
#include "src/targets/TargetManager.h"
#include "src/targets/Treasure.h"

namespace targettest {

namespace fs = std::filesystem;
using namespace Tarvo::Data;

namespace {

template <typename T> T* table() {
    return DataCore::Instance()->getConfigProxy<T>(DataSource::FromLocal);
}

// Json::array is spelled out so that "components" stays a list even with one entry; nested braces
// alone can be read as an object or collapse into their single element.
Json collider(const std::string& name) {
    return {{"name", name}, {"components", Json::array({{{"type", "BoxCollider"}}})}};
}

} // namespace

void TargetWorld::SetUp() {
    // These singletons outlive a fixture, so they are dropped before anything is built; otherwise
    // rows or loaded resources from an earlier test in the same process could show through.
    Singleton<DataCore>::DestroyInstance();
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    Singleton<TreasureManager>::DestroyInstance();
    TarvoCore::Core::resetForTests();
    VexaAnimUtility::Status().clear();

    world = std::make_unique<engine::World>();
    // stepSeconds counts 60 frames to the second, so this delta and that factor must change
    // together.
    world->time().fixedFrameDelta(1.0 / 60.0);
    world->layers().name(greenEye, "GreenEye");
    physics = std::make_unique<engine::Physics>(*world);
    // Templates name their components by string, such as "TargetData" or "SpriteRenderer", so the
    // types are registered before a test can load one.
    engine::render::registerComponents(world->components());
    engine::AnimationSystem::registerComponents(world->components());
    engine::AnimationSystem::install(*world);
    engine::TweenSystem::install(*world);
    TarvoCore::registerCoreComponents(world->components());
    Targets::registerTargetComponents(world->components());
    world->components().add<ScoreAnim>("ScoreAnim");
    fs::create_directories(dir / "res");
    fs::create_directories(dir / "persist");
    assets = std::make_unique<engine::Assets>(
        *world, engine::Assets::Folders{dir / "res", dir / "streaming", dir / "persist"});

    engine::GameObject& global = engine::GameObject::create("Global");
    global.tag("Global");
    global.keepAcrossLoads();
    TarvoCore::Core::MonoTask = Tarvo::Util::MonoAsyncTask::Instance();

    LocalIOManager* io = LocalIOManager::getInstance((dir / "persist").string());
    // The factory captures the raw io pointer, and its job callback answers false to whatever job
    // it is given.
    DataCore::plugs().playerProxy = [io]() -> std::shared_ptr<IModelNetwork> {
        return std::make_shared<PlayerProxy>(io, [](PlayerProxy::Job) { return false; });
    };
    DataCore::plugs().userUuid = [] { return std::string("tester"); };
    DataCore* core = DataCore::Instance();
    core->setEngineCfg(std::make_shared<EngineCfg>());
    core->DataReady(true);
    TarvoCore::Core::DCore = core;
    // Runs after the player factory, the user id and the config are in place, because it writes
    // the aim row and then asks the core for the player.
    shatterMode(false);
    addEffectRow(1);

    host.root = &engine::GameObject::create("TargetRoot");
}

void TargetWorld::TearDown() {
    // The world is shut down and the tweens killed while its objects still exist. Assets and
    // physics were built on a reference to the world, so they are released before it.
    world->shutdown();
    engine::TweenManager::main().killAll();
    assets.reset();
    physics.reset();
    world.reset();
    Singleton<DataCore>::DestroyInstance();
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    Singleton<TreasureManager>::DestroyInstance();
    // Clears the player factory before LocalIOManager is reset, since that lambda still holds the
    // manager's pointer.
    DataCore::plugs() = {};
    TarvoCore::Core::resetForTests();
    LocalIOManager::resetForTests();
}

void TargetWorld::writeResource(const std::string& path, const Json& content) {
    const fs::path p = dir / "res" / path;
    fs::create_directories(p.parent_path());
    // Truncating means a second write to the same path replaces the first, which lets a test build
    // the same template again.
    std::ofstream(p, std::ios::trunc) << content.dump(1);
}

void TargetWorld::writeTemplate(const std::string& name, const Json& node, const std::string& folder) {
    writeResource(folder + name + ".template", node);
}

void TargetWorld::writeClip(const std::string& name, float length, float dx, const std::string& folder) {
    Json clip = {
        {"name", name.substr(name.find_last_of("@#") == std::string::npos ? 0 : name.find_last_of("@#") + 1)},
        {"length", length}};
    clip["curves"] = Json::array(
        {{{"path", ""}, {"property", "localPosition.x"}, {"keys", Json::array({{0, 0}, {length, dx}})}}});
    writeResource(folder + name + ".anim", clip);
}

// The order of the children is part of the contract: TerroristTest reaches "body" as children[0]
// and "bullet" as children[3]. Score group 1 is the one the tests fill with addScores(1, ...).
Json TargetWorld::ringTarget(const std::string& name, int rings) {
    Json score = {{"name", "score"}, {"children", Json::array()}};
    for (int i = 1; i <= rings; ++i)
        score["children"].push_back(collider(std::to_string(i)));
    return {{"name", name},
            {"components", Json::array({{{"type", "TargetData"},
                                         {"fields",
                                          {{"shape", {{"HitDeathNode", "body"}, {"EventNodeName", "ctrl"}}},
                                           {"TargetScoreAreaGroupID", 1}}}}})},
            {"children", Json::array({{{"name", "body"}, {"children", Json::array({score})}},
                                      {{"name", "ctrl"}},
                                      {{"name", "root"}},
                                      {{"name", "bullet"}, {"active", false}}})}};
}

Json TargetWorld::plainTarget(const std::string& name) {
    return {{"name", name}, {"components", Json::array({{{"type", "TargetData"}}})}};
}

Row TargetWorld::addRow(int32_t id, const std::string& res, int32_t attrib, int32_t life) {
    auto row = std::make_shared<Tarvo::Protobuf::ProTargetDataCfg>();
    row->ID = id;
    row->ResourceName = res;
    row->Attrib = attrib;
    row->Life = life;
    row->Scale = 1.0f;
    row->CtrlAniSpeed = 1.0f;
    table<TargetDataProxy>()->instance.set(id, row);
    return row;
}

// Appends, so a second call for the same group adds to its scores instead of replacing them.
void TargetWorld::addScores(int32_t group, const std::vector<int32_t>& scores) {
    auto* t = table<TargetScoreProxy>();
    for (int32_t s : scores)
        t->group.append(group, s);
}

void TargetWorld::addEffectRow(int32_t id) {
    auto row = std::make_shared<Tarvo::Protobuf::ProTargetEffectCfg>();
    row->ID = id;
    table<TargetEffectProxy>()->instance.set(id, row);
}

// Writes one row per target id, all under the same group key, in the order given.
void TargetWorld::addGroup(int32_t group, const std::vector<int32_t>& targetIds) {
    auto* t = table<TargetGroupProxy>();
    for (int32_t id : targetIds) {
        auto row = std::make_shared<Tarvo::Protobuf::ProTargetGroupCfg>();
        row->GroupID = group;
        row->TargetID = id;
        t->group.append(group, row);
    }
}

void TargetWorld::addRoundFactor(int32_t group, int32_t round, const std::string& targetGroups) {
    auto row = std::make_shared<Tarvo::Protobuf::ProRoundFactorGCfg>();
    row->GroupID = group;
    row->Round = round;
    row->TargetGroupID = targetGroups;
    table<RoundFactorProxy>()->group.append(group, row);
}

Tarvo::Protobuf::ProFieldDataCfg TargetWorld::field(int32_t id, int32_t roundGroup, const std::string& mark) {
    Tarvo::Protobuf::ProFieldDataCfg f;
    f.ID = id;
    f.RoundFactorGroupID = roundGroup;
    // An empty mark leaves Mark as the constructor made it, instead of assigning an empty string.
    if (!mark.empty())
        f.Mark = mark;
    return f;
}

void TargetWorld::aimRow(bool shatter, bool cap) {
    auto row = std::make_shared<AimConfigData>();
    row->ID = 1;
    row->ShatterSys = shatter;
    row->CapitalSys = cap;
    table<AimParamProxy>()->instance.set(1, row);
    // A fresh variant object reads the row again.
    DataCore::Instance()->setEngineCfg(std::make_shared<EngineCfg>());
}

// Also creates the player's match again with the chosen field, so calling it in mid-test resets
// those parameters; capital() leaves the player alone.
void TargetWorld::shatterMode(bool on, int32_t chosenField) {
    shatter_ = on;
    aimRow(shatter_, capital_);
    if (auto* player = DataCore::Instance()->getNetworkProxy<PlayerProxy>())
        player->create(1, 1, 1, 1, chosenField, Hand::RightHand, 7, GameMode::Play);
}

void TargetWorld::capital(bool on) {
    capital_ = on;
    aimRow(shatter_, capital_);
}

void TargetWorld::variant(int32_t k) {
    DataCore::Instance()->abVer()->kindOfVersion(k);
}

void TargetWorld::step(int frames) {
    for (int i = 0; i < frames; ++i)
        world->step();
}

void TargetWorld::stepSeconds(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame. 2.0 s gives 120.5 and so 120 steps;
    // without it, a product just under a whole number would lose a frame.
    step(static_cast<int>(seconds * 60.0f + 0.5f));
}

} // namespace targettest
