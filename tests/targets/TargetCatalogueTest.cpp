// The default content's target kinds as the build makes them: every target
// template instantiates cleanly, every catalogue row builds its target with
// its clips, score and effect groups, each kind answers a hit the way it
// should, and a line-up of the kinds drawn from the shooting line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiSystem.h"
#include "src/core/VexaFacade.h"
#include "src/data/DataCore.h"
#include "src/data/TargetDataProxy.h"
#include "src/data/TargetEffectProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "src/shooting/Shield.h"
#include "src/shooting/ShootData.h"
#include "src/shooting/ShootingComponents.h"
#include "src/targets/Breakables.h"
#include "src/targets/ExplodingFruit.h"
#include "src/targets/FieldPlugins.h"
#include "src/targets/PhysicalTarget.h"
#include "src/targets/Shadows.h"
#include "src/targets/ShatterMeshView.h"
#include "src/targets/TargetData.h"
#include "src/targets/TargetLook.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObject.h"
#include "src/targets/Terrorist.h"
#include "src/targets/Treasure.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/ShootingEye.h"
#include "tests/targets/BreakWorld.h"

namespace targettest {
namespace {

namespace fs = std::filesystem;
using namespace Tarvo::Data;
using Target = std::shared_ptr<TargetObject>;

template <typename T> T* table() {
    return DataCore::Instance()->getConfigProxy<T>(DataSource::FromLocal);
}

// Error lines and missing effects. Sound clips are left out: their names are
// the content check's (every clip an effect group or template names).
std::string errorLines(const engine::log::Capture& logs) {
    std::string out;
    for (const auto& e : logs.entries()) {
        if (e.text.find("Sound/") != std::string::npos)
            continue;
        if (e.level == engine::log::Level::Error || e.text.find("fullpath : ") != std::string::npos)
            out += e.text + "\n";
    }
    return out;
}

// The catalogue's rows: the treasure, the distance marks, the showcase block
// and the old generation's row.
bool catalogueRow(int32_t id) {
    return id == 1 || (id >= -70 && id <= 70 && id % 10 == 0 && id != 0) || (id >= 2001 && id <= 9999) ||
           (id >= 100001 && id <= 199999);
}

// Counts the cries of hit hostages.
class HostageListener : public engine::mvc::Mediator {
public:
    HostageListener() : Mediator("HostageListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"HitHostage"}; }
    void HandleNotification(const engine::mvc::Notification&) override { ++heard; }
    int heard = 0;
};

// A world on the built resources and tables.
class TargetCatalogue : public BreakWorld {
protected:
    void SetUp() override {
        BreakWorld::SetUp();
        engine::audio::registerComponents(world->components());
        Shooting::registerShootingComponents(world->components());
        Tarvo::Fields::registerFieldComponents(world->components());
        engine::ui::registerComponents(world->components());
        assets.reset();
        assets = std::make_unique<engine::Assets>(
            *world, engine::Assets::Folders{GAME_RESOURCES_DIR, dir / "streaming", dir / "persist"});
        std::string error;
        ASSERT_TRUE(
            world->layers().readFile(std::string(GAME_RESOURCES_DIR) + "/Settings/Layers.json", error))
            << error;
        const std::string config = std::string(GAME_STREAMING_DIR) + "/ReadWritePath/Config/";
        auto* rows = table<TargetDataProxy>();
        ASSERT_TRUE(rows->readFile(config + "TargetData.cfg", rows->instance));
        auto* effects = table<TargetEffectProxy>();
        ASSERT_TRUE(effects->readFile(config + "TargetEffectData.cfg", effects->instance));
        auto* scores = table<TargetScoreProxy>();
        ASSERT_TRUE(scores->readFile(config + "TargetScore.cfg", scores->instance));
        scores->group.clear();
        for (const auto& [key, row] : scores->instance)
            scores->group.append(row->GroupID, row->Score);
        mgr = std::make_unique<TargetManager>(&host);
    }
    void TearDown() override {
        if (mgr)
            mgr->ClearAll();
        mgr.reset();
        BreakWorld::TearDown();
    }
    static Row row(int32_t id) { return table<TargetDataProxy>()->get(id); }
    std::vector<int32_t> catalogue() const {
        std::vector<int32_t> ids;
        for (int32_t id : table<TargetDataProxy>()->getKey())
            if (catalogueRow(id))
                ids.push_back(id);
        return ids;
    }
    // Builds a row the way a field does, with marks 30/50/70 at x ±12.
    Target load(int32_t id, int32_t round = 0) {
        Row r = row(id);
        return r ? mgr->LoadTree(r, nullptr, round, "30,50,70@12") : nullptr;
    }
    // The first target of round 0 built from row id.
    Target inRound(int32_t id, int32_t round = 0) const {
        auto list = mgr->roundTargets.find(round);
        if (list != mgr->roundTargets.end())
            for (const Target& t : list->second)
                if (t->m_targetData && t->m_targetData->ID == id)
                    return t;
        return nullptr;
    }
    engine::Collider* collider(TargetObject& t, const std::string& name) {
        engine::GameObject* go = t.m_objShape->findDeep(name);
        return go ? go->get<engine::Collider>() : nullptr;
    }
    // An arrow hit on the score collider `name`; answers its score.
    int32_t shoot(TargetObject& t, const std::string& name) {
        engine::Collider* c = collider(t, name);
        EXPECT_NE(c, nullptr) << name;
        if (!c)
            return -1;
        const int32_t idx = t.getScoreIndex(c);
        const engine::vec3 at = c->gameObject().transform().position();
        auto sr = ShootResult::GetData(t.ID(), idx, t.getScore(idx), c, {0, 0, -1}, {0, 0, 1}, at, 0.5f);
        shot.listResults.push_back(sr);
        t.OnCollider(shot, *sr, 0, mgr.get());
        return sr->hitScore;
    }
    static bool visible(engine::GameObject* go) {
        auto* r = go ? go->get<engine::MeshRenderer>() : nullptr;
        return go && go->activeInHierarchy() && r && r->enabled();
    }
    std::unique_ptr<TargetManager> mgr;
    ShootData shot;
};

// Every template of the target folders, the parts they copy and the effects
// the effect groups name instantiates without an error line.
TEST_F(TargetCatalogue, EveryTemplateInstantiatesWithoutAnErrorLine) {
    int count = 0;
    for (const char* folder : {"Prefabs/Targets", "Prefabs/Targets_old", "Prefabs/Effect/effects"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(GAME_RESOURCES_DIR) / folder)) {
            if (e.path().extension() != ".template")
                continue;
            const std::string path =
                fs::relative(e.path(), GAME_RESOURCES_DIR).replace_extension().generic_string();
            engine::log::Capture logs;
            auto tpl = assets->resources().load<engine::Template>(path);
            ASSERT_TRUE(tpl) << path;
            engine::GameObject& go = tpl->instantiate();
            step(2);
            EXPECT_EQ(errorLines(logs), "") << path;
            engine::GameObject::destroyImmediate(&go);
            ++count;
        }
    }
    EXPECT_GT(count, 40);
}

// Each catalogue row finds its template, clips, effect group and, for a
// scoring target, a score group with a score for every ring; the effect
// pools hold an instance for each hit effect they name.
TEST_F(TargetCatalogue, EveryRowBuildsItsTargetWithItsClipsAndGroups) {
    const auto ids = catalogue();
    ASSERT_GT(ids.size(), 50u);
    for (int32_t id : ids) {
        engine::log::Capture logs;
        Row r = row(id);
        Target t = load(id);
        ASSERT_TRUE(t && t->m_objShape) << id;
        EXPECT_EQ(errorLines(logs), "") << id;
        EXPECT_TRUE(t->m_effGroupData) << id << ": effect group " << t->m_shape->TargetEffectID;
        const auto* look = t->m_objShape->get<TargetRendererGather>();
        ASSERT_NE(look, nullptr) << id;
        EXPECT_FALSE(look->Renderers.empty()) << id;
        for (const auto& r : look->Renderers) {
            ASSERT_TRUE(r && r->sharedMaterial()) << id;
            EXPECT_TRUE(r->sharedMaterial()->shader()->castsPlanarShadow())
                << id << ": " << r->gameObject().name();
        }
        for (const auto& [alias, name] :
             {std::pair{"hit", r->Hit.value_or("")}, {"death", r->Death.value_or("")}})
            if (!name.empty() && name != "none") {
                ASSERT_TRUE(t->m_aniHitDeath) << id;
                EXPECT_NE(t->m_aniHitDeath->state(alias), nullptr) << id << ": " << name;
            }
        if (r->CtrlAniFileName.has_value() && !r->CtrlAniFileName->empty()) {
            ASSERT_TRUE(t->m_aniEventCtrl) << id;
            EXPECT_NE(t->m_aniEventCtrl->state(*r->CtrlAniFileName), nullptr) << id;
        }
        if (t->isRealTarget()) {
            const auto* scores = table<TargetScoreProxy>()->getByGroup(t->m_shape->TargetScoreAreaGroupID);
            ASSERT_TRUE(scores) << id;
            EXPECT_EQ(scores->size(), t->m_dicScoreColliders.size()) << id << ": a score for every ring";
        }
        if (const auto* hits = t->fxPool->getFxList(TargetEffStatus::Hit)) {
            for (const auto& fx : *hits)
                EXPECT_TRUE(fx) << id;
        }
    }
}

// One hit on each kind, and what it does.
TEST_F(TargetCatalogue, EachKindAnswersAHit) {
    // Standing rings: the centre scores 10 and the target stays.
    Target ring = load(2001);
    ring->Activate();
    EXPECT_EQ(shoot(*ring, "1"), 10);
    EXPECT_EQ(shoot(*ring, "5"), 2);
    EXPECT_FALSE(ring->IsDead());
    EXPECT_TRUE(ring->m_aniHitDeath->isPlaying("hit"));
    EXPECT_TRUE(ring->fxPool->getFxList(TargetEffStatus::Hit, 1)->name().starts_with("ring_gold"));
    EXPECT_TRUE(ring->fxPool->getFxList(TargetEffStatus::Hit, 4)->name().starts_with("hit_spark"));

    // The paper target lets the arrow through, falls and is hidden.
    Target paper = load(2004);
    paper->Activate();
    EXPECT_FALSE(paper->IsStopArrowMoving());
    shoot(*paper, "3");
    EXPECT_TRUE(paper->IsDead());
    stepSeconds(0.7f);
    EXPECT_FALSE(paper->m_objShape->activeSelf());

    // The eye of an animal board is on "GreenEye" and scores most.
    Target deer = load(2013);
    deer->Activate();
    EXPECT_EQ(collider(*deer, "1")->gameObject().layer(), world->layers().toLayerIgnoreCase("GreenEye"));
    EXPECT_EQ(shoot(*deer, "1"), 10);
    EXPECT_EQ(shoot(*deer, "3"), 4);
    EXPECT_FALSE(deer->IsDead());
    Target boar = load(2014);
    boar->Activate();
    EXPECT_EQ(shoot(*boar, "2"), 7);
    EXPECT_TRUE(boar->IsDead());
    stepSeconds(0.7f);
    EXPECT_GT(boar->m_aniHitDeath->gameObject().transform().localEulerAngles().x, 60.0f) << "fallen back";

    // The plate drops its broken copy and vanishes; the bottle crushes into chunks.
    Target plate = load(2011);
    plate->Activate();
    step();
    engine::GameObject* broken = plate->m_objShape->findDeep("broken");
    shoot(*plate, "1");
    step(2);
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_EQ(broken->parent(), nullptr);
    EXPECT_FALSE(plate->m_objShape->findDeep("1")->activeSelf());
    // A random-one plate breaks and is gone until the pool releases it whole.
    Target spare = load(2101);
    spare->Activate();
    step();
    shoot(*spare, "1");
    step(2);
    EXPECT_TRUE(spare->IsWait());
    EXPECT_FALSE(spare->m_objShape->findDeep("1")->activeSelf());
    spare->Idle();
    step(2);
    EXPECT_TRUE(spare->m_objShape->findDeep("1")->activeSelf());
    Target bottle = load(2012);
    bottle->Activate();
    step();
    engine::GameObject* chunk = bottle->m_objShape->findDeep("chunk0");
    shoot(*bottle, "1");
    step(2);
    EXPECT_TRUE(chunk->activeSelf());
    EXPECT_FALSE(visible(bottle->m_objShape->findDeep("1")));

    // The crate's pieces fly; the fruit bursts.
    Target crate = load(2031);
    crate->Activate();
    step();
    engine::GameObject* piece = crate->m_objShape->findDeep("p0");
    const engine::vec3 before = piece->transform().position();
    shoot(*crate, "1");
    stepSeconds(0.4f);
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_GT(engine::length(piece->transform().position() - before), 0.1f);
    EXPECT_FALSE(visible(crate->m_objShape->findDeep("1")));
    Target melon = load(2051);
    melon->Activate();
    step();
    engine::GameObject* inner = melon->m_objShape->findDeep("Parts inner");
    shoot(*melon, "1");
    step(3);
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_FALSE(melon->m_objShape->findDeep("1")->get<engine::MeshRenderer>()->enabled());

    // The barrel is set off by its collider's tag; the shield breaks into its halves.
    Target barrel = load(2041);
    EXPECT_EQ(barrel->material(), EnvMaterials::bomb);
    EXPECT_TRUE(barrel->m_objShape->findDeep("body")->compareTag("bomb"));
    EXPECT_FALSE(barrel->isRealTarget());
    Target shield = load(2071);
    shield->Activate();
    engine::GameObject* plateBody = shield->m_objShape->findDeep("body");
    ASSERT_TRUE(plateBody->compareTag("shield"));
    plateBody->get<Shield>()->HitShield({});
    EXPECT_TRUE(shield->m_objShape->findDeep("goBroken")->activeSelf());
    EXPECT_FALSE(plateBody->activeSelf());

    // The old generation's target comes from its own folders.
    Target old = load(100001);
    old->Activate();
    EXPECT_EQ(shoot(*old, "1"), 10);
    EXPECT_TRUE(old->m_aniHitDeath->isPlaying("hit"));
}

// Kinds that come in pairs of rows or act over time: posts raising their
// terrorists, throwers, the spawner, the round animation, the treasure and
// the distance marks.
TEST_F(TargetCatalogue, CarriedKindsAndMarksComeAlive) {
    for (int32_t id : {2061, 2063, 2065, 2067, 2054, 2081, 2082, 1, 30, -30, 2021, 2022})
        ASSERT_TRUE(load(id)) << id;
    auto ctrlX = [this](int32_t id) {
        return inRound(id)->m_objShape->findDeep("ctrl")->transform().localPosition().x;
    };

    // A post keeps its figure underground until it comes into view.
    Target gun = inRound(2062);
    ASSERT_TRUE(gun && gun->m_terrorist);
    EXPECT_EQ(gun->m_terrorist->type, TargetTerrorist::TargetType::Gun);
    EXPECT_TRUE(gun->bullet() && gun->bullet()->firstChild()->get<engine::SpriteRenderer>());
    EXPECT_EQ(inRound(2064)->m_terrorist->type, TargetTerrorist::TargetType::Bomb);
    EXPECT_EQ(inRound(2066)->m_terrorist->type, TargetTerrorist::TargetType::Boxer);
    Target hostage = inRound(2068);
    EXPECT_EQ(hostage->m_terrorist->type, TargetTerrorist::TargetType::Hostage);
    EXPECT_FALSE(hostage->isRealTarget()) << "a hostage never holds a round open";
    engine::GameObject* post = gun->m_objShape->parent();
    ASSERT_TRUE(post && post->get<TerroristController>());
    EXPECT_LT(post->transform().localPosition().y, -50.0f);
    mgr->showRoundTarget(0);
    // The rail target slides at once (AutoPlay); the other waits its 1.5 s start delay.
    stepSeconds(1.0f);
    EXPECT_GT(std::abs(ctrlX(2021)), 0.2f);
    EXPECT_EQ(ctrlX(2022), 0.0f);
    stepSeconds(0.6f);
    EXPECT_NEAR(post->transform().localPosition().y, 0.0f, 1e-3f);
    EXPECT_EQ(shoot(*gun, "1"), 10);
    EXPECT_TRUE(gun->IsDead());

    // The thrower flings its melon.
    Target melon = inRound(2053);
    ASSERT_TRUE(melon);
    EXPECT_TRUE(dynamic_cast<PhysicalFruit*>(melon->aniPlayer.get()));
    const engine::vec3 start = melon->m_objShape->transform().position();
    stepSeconds(2.2f);
    EXPECT_GT(engine::length(melon->m_objShape->transform().position() - start), 1.0f);

    EXPECT_GT(std::abs(ctrlX(2022)), 0.2f);

    // The spawner's rows wait in the next two rounds.
    EXPECT_TRUE(inRound(2901, 1));
    EXPECT_TRUE(inRound(2902, 2) && inRound(2903, 2));

    // The round target rises in round 0.
    Target riser = inRound(2082);
    riser->PlayRoundAnimations(0);
    stepSeconds(1.5f);
    EXPECT_NEAR(riser->m_objShape->findDeep("lift")->transform().localPosition().y, 0.0f, 0.05f);

    // The treasure is a treasure of gold; the marks stand at ±12.
    Target gold = load(1);
    EXPECT_NE(gold->m_objShape->get<TreasureTarget>(), nullptr);
    Target mark = inRound(-30, 0);
    ASSERT_TRUE(mark && mark->isDistanceMark());
    EXPECT_FLOAT_EQ(mark->m_objShape->transform().localPosition().x, -12.0f);
}

// The kinds lined up on the meadow range, drawn from the shooting line and
// through the aiming zoom: rings, boards, breakables, fruit and the barrel in
// front, animal boards and moving targets behind, the terrorist posts with
// their figures up, throwers, the big ring and the round target at the back.
TEST_F(TargetCatalogue, ALineUpOfTheKindsFromTheShootingLine) {
    std::string error;
    auto display = testsupport::openHiddenWindow(1280, 720, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderSettings::reset();
    engine::RenderPipeline pipeline(*world, *display);
    engine::ui::UiSystem ui(*world, {.pollEvents = false});
    ui.attach(pipeline); // the world-space gauge
    auto field = assets->resources().load<engine::Template>("UnPack/range_meadow");
    ASSERT_TRUE(field);
    field->instantiate();
    engine::RenderSettings::skybox(assets->resources().load<engine::Material>("Materials/Sky_Day"));
    engine::RenderSettings::ambientLight({0.45f, 0.47f, 0.52f, 1});
    shatterMode(true); // the tiled board shows its gauge
    for (int32_t id : {2001, 2002, 2003, 2004, 2011, 2012, 2013, 2014, 2021, 2031,   2032, 2041, 2051,
                       2052, 2054, 2055, 2061, 2063, 2065, 2067, 2071, 2082, 100001, 30,   -30})
        ASSERT_TRUE(load(id)) << id;
    Target treasure = load(1);
    treasure->SetPos(6.0f, 0.0f, 10.0f, false);
    treasure->m_objShape->setActive(true);
    mgr->showRoundTarget(0);
    inRound(2082)->PlayRoundAnimations(0);
    engine::Camera& camera = testsupport::shootingEye(3.0f, 1300);
    engine::GameObject& eye = camera.gameObject();
    stepSeconds(2.0f);

    const std::string dir = std::string(GAME_BINARY_DIR) + "/target_catalogue";
    fs::create_directories(dir);
    ASSERT_TRUE(display->screenshot(dir + "/lineup.png"));
    camera.fieldOfView(24);
    eye.transform().rotation(engine::quatFromEuler(5.5f, 0.0f, 0.0f));
    Target ring = inRound(2001);
    shoot(*ring, "1"); // the centre's golden burst
    ring->sparkleOnCollision(nullptr, 0);
    step(6);
    ASSERT_TRUE(display->screenshot(dir + "/lineup_near.png"));
    // The posts at 22 m, figures up, and the tiled board with its gauge.
    eye.transform().position({-2.5f, 1.7f, 17.0f});
    eye.transform().rotation(engine::quatFromEuler(4.0f, 0.0f, 0.0f));
    camera.fieldOfView(50);
    stepSeconds(1.5f);
    ASSERT_TRUE(display->screenshot(dir + "/lineup_posts.png"));
    // The front row hit: plate, bottle, fruit and crate come apart.
    eye.transform().position({0, 1.6f, 0});
    eye.transform().rotation(engine::quatFromEuler(5.5f, 0.0f, 0.0f));
    camera.fieldOfView(30);
    for (int32_t id : {2011, 2012, 2051, 2052, 2031})
        shoot(*inRound(id), "1");
    stepSeconds(0.25f);
    ASSERT_TRUE(display->screenshot(dir + "/lineup_hits.png"));
    eye.transform().rotation(engine::quatFromEuler(3.0f, 0.0f, 0.0f));
    camera.fieldOfView(20);
    eye.transform().position({-2.5f, 1.6f, 0});
    step(1);
    ASSERT_TRUE(display->screenshot(dir + "/lineup_far.png"));

    // The near row as drawn: the watermelon shows its green rind.
    engine::Image image;
    ASSERT_TRUE(engine::Image::loadPng(dir + "/lineup_near.png", image));
    camera.fieldOfView(24);
    eye.transform().position({0, 1.6f, 0});
    eye.transform().rotation(engine::quatFromEuler(5.5f, 0.0f, 0.0f));
    const engine::vec3 melon =
        camera.worldToScreenPoint(inRound(2051)->transCenter()->transform().position());
    const auto* red = image.at(int(melon.x), int(melon.y));
    EXPECT_GT(red[1], red[0]) << "a green melon";
    ui.detach();
}

// With shatter points on, the tiled board shows its gauge at its gauge node,
// counts a hit's score off and flies apart when the points run out; the
// shadow card lies under a target that asks for one.
TEST_F(TargetCatalogue, ShatterPointsShowOnTheBoardUntilItFliesApart) {
    shatterMode(true);
    Target board = load(2032);
    ASSERT_TRUE(board->IsShowShatter());
    board->Activate();
    stepSeconds(0.2f);
    ASSERT_NE(board->shatterMeshView, nullptr);
    EXPECT_EQ(board->shatterMeshView->gameObject().parent(), board->m_objShape->findDeep("gauge"));
    EXPECT_EQ(board->shatterMeshView->totalValue, 10);
    engine::GameObject* tile = board->m_objShape->findDeep("t0");
    const engine::vec3 before = tile->transform().position();
    EXPECT_EQ(shoot(*board, "1"), 10);
    EXPECT_EQ(board->m_shatter(), 0);
    EXPECT_EQ(board->shatterMeshView->curValue, 0);
    stepSeconds(0.4f);
    EXPECT_GT(engine::length(tile->transform().position() - before), 0.1f) << "the tiles fly";

    engine::log::Capture logs;
    engine::GameObject& ground = engine::GameObject::create("ground");
    ground.add<engine::BoxCollider>().size({60, 1, 60});
    ground.transform().position({0, -0.5f, 20});
    step();
    Target deer = load(2013);
    deer->Activate();
    auto& card = deer->m_objShape->add<ShadowPlane>();
    step();
    card.Initialize();
    step();
    engine::GameObject* shadow = deer->m_objShape->findDeep("ShadowPlane");
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(shadow->transform().position().y, 0.02f, 0.02f);
    EXPECT_EQ(errorLines(logs), "");
}

// Every scoring kind's ring "1" scores its group's first score when shot, with
// no error line; a hostage hit cries out; the treasure pays once shot down.
TEST_F(TargetCatalogue, EveryScoringKindTakesAHitOnItsFirstRing) {
    auto listener = std::make_shared<HostageListener>();
    VexaFacade::Instance()->RegisterMediator(listener);
    std::set<std::string> kinds;
    for (int32_t id : catalogue()) {
        Target t = load(id);
        if (!t->isRealTarget())
            continue;
        t->Activate();
        engine::log::Capture logs;
        const auto* scores = table<TargetScoreProxy>()->getByGroup(t->m_shape->TargetScoreAreaGroupID);
        ASSERT_TRUE(scores) << id;
        EXPECT_EQ(shoot(*t, "1"), scores->front()) << id;
        step(2);
        EXPECT_EQ(errorLines(logs), "") << id;
        kinds.insert(t->m_targetData->ResourceName.value_or(""));
    }
    EXPECT_GE(kinds.size(), 18u);

    ASSERT_TRUE(load(2067));
    inRound(2067)->Activate();
    Target hostage = inRound(2068);
    hostage->Activate();
    shoot(*hostage, "1");
    EXPECT_EQ(listener->heard, 1);
    VexaFacade::Instance()->RemoveMediator("HostageListener");

    capital(true);
    TreasureManager::Instance()->initData(10, 50, host.globalRandom());
    Target gold = mgr->LoadTree(row(1), nullptr, -2, "treasure");
    ASSERT_TRUE(gold->isTreasure());
    TreasureManager::Instance()->init(gold);
    auto* chest = gold->m_objShape->get<TreasureTarget>();
    ASSERT_TRUE(chest);
    chest->OnHit();
    EXPECT_EQ(TreasureManager::Instance()->totalGain(), 0) << "two hits bring it down";
    chest->OnHit();
    EXPECT_EQ(TreasureManager::Instance()->totalGain(), 2000);
}

// The bottle's glass chunks land on the ground fast enough to shatter again
// into the shards their Fracture copies.
TEST_F(TargetCatalogue, BottleChunksShatterOnTheGround) {
    engine::GameObject& ground = engine::GameObject::create("ground");
    ground.add<engine::BoxCollider>().size({60, 1, 60});
    ground.transform().position({0, -0.5f, 10});
    Target bottle = load(2012);
    bottle->Activate();
    step();
    std::vector<engine::Ref<engine::GameObject>> chunks;
    for (int i = 0; i < 6; ++i)
        chunks.emplace_back(bottle->m_objShape->findDeep("chunk" + std::to_string(i)));
    engine::log::Capture logs;
    shoot(*bottle, "1");
    stepSeconds(2.0f);
    const auto gone = std::count_if(chunks.begin(), chunks.end(), [](const auto& c) { return !c; });
    EXPECT_GE(gone, 3) << "chunks broke on landing";
    EXPECT_NE(engine::GameObject::findByName("GlassShards(Copy)"), nullptr);
    EXPECT_EQ(errorLines(logs), "");
}

} // namespace
} // namespace targettest
