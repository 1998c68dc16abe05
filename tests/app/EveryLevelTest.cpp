// The whole default game in the test process: every challenge of the table
// picked on the level map of the game scene, its field preloaded and its
// shooting scene built; and every screen and equipment template the content
// ships instantiated on the running game.

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/core/Core.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/GameMediator.h"
#include "src/screens/GameView.h"
#include "src/screens/ShootMediator.h"
#include "src/shooting/Shooter.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObject.h"

namespace apptest {
namespace {

// Error lines of the log. Lines about sound clips are left out: which clips
// exist is the content check's business (every clip a table or template names).
std::string errorLines(const engine::log::Capture& logs) {
    std::string out;
    for (const auto& e : logs.entries())
        if (e.level == engine::log::Level::Error && e.text.find("Sound/") == std::string::npos)
            out += e.text + "\n";
    return out;
}

template <typename T> T* findInWorld(engine::World& world) {
    for (engine::GameObject* o : world.allObjects(false))
        if (T* c = o->get<T>(); c && o->activeInHierarchy())
            return c;
    return nullptr;
}

// The later rounds of a match shown one after another, as the arrows bring
// them: each real target of round r seen from the eye along the line to its
// centre ring, and every target of an earlier round that stands in front of
// it on that line named ("round 2 10003 behind round 0 10001").
std::string blockedLines(TargetManager& targets, const engine::vec3& eye, engine::World& world) {
    std::set<std::string> lines;
    for (auto it = targets.roundTargets.upper_bound(0); it != targets.roundTargets.end(); ++it) {
        const int32_t r = it->first;
        targets.showRoundTarget(r);
        world.step();
        for (const auto& t : it->second) {
            engine::GameObject* centre = t->isRealTarget() ? t->FindNode("1") : nullptr;
            if (!centre || centre == t->m_trans.get() || !t->IsActivated())
                continue;
            const engine::vec3 to = centre->transform().position() - eye;
            std::array<engine::RaycastHit, 16> hits{};
            const int n = engine::Physics::raycastAll(eye, glm::normalize(to), glm::length(to) + 1.0f, hits);
            for (int i = 0; i < n; ++i) {
                if (t->FindCollider(hits[i].collider))
                    break;
                for (int earlier = 0; earlier < r; ++earlier) {
                    TargetObject* front = targets.foundTarget(earlier, hits[i].collider);
                    if (front && front != t.get() && front->IsActivated() &&
                        std::none_of(it->second.begin(), it->second.end(),
                                     [front](const auto& o) { return o.get() == front; })) {
                        lines.insert("round " + std::to_string(r) + " " +
                                     std::to_string(t->m_targetData->ID) + " behind round " +
                                     std::to_string(earlier) + " " + std::to_string(front->m_targetData->ID) +
                                     "\n");
                        break;
                    }
                }
            }
        }
    }
    std::string out;
    for (const std::string& line : lines)
        out += line;
    return out;
}

class EveryLevel : public RoadFixture {
protected:
    // From the splash through the login to the game scene's level map.
    GameMediator* openMap() {
        start();
        if (!stepUntil([&] { return recorder->count("cred") == 1; }))
            return nullptr;
        engine::Input::injectTouchDown(1, {640.0f, 220.0f});
        world->step();
        engine::Input::injectTouchUp(1, {640.0f, 220.0f});
        return backToMap(1);
    }
    // Waits for the game scene's "ready" number `loads` and its map.
    GameMediator* backToMap(int loads) {
        if (!stepUntil([&] { return recorder->count("ready") == loads; }, 300))
            return nullptr;
        auto game = VexaFacade::Instance()->RetrieveMediatorAs<GameMediator>(GameMediator::NAME);
        if (!game || !stepUntil([&] { return game->view() && game->view()->challengeView; }, 60))
            return nullptr;
        return game.get();
    }
};

// Each challenge of the table, picked on the map with full hearts, goes
// through the field preload into the shooting screen (the scene "Shoot", or
// the baked field's scene with the rig) and builds its match there: no error
// line on the way, the shooter's five load bits set, and round 0's scoring
// targets standing (shown and alive). Then the match is left the way the quit
// dialog leaves it and the next challenge is picked from the map again.
TEST_F(EveryLevel, EveryChallengeBuildsItsShootingSceneFromTheMapPick) {
    GameMediator* game = openMap();
    ASSERT_NE(game, nullptr);
    auto* challenges = TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::ChallengeProxy>(
        Tarvo::Data::DataSource::FromLocal);
    auto* player = TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    ASSERT_TRUE(challenges && player);
    const std::vector<int32_t> ids = challenges->getKey();
    ASSERT_GE(ids.size(), 30u);
    int loads = 1;
    for (int32_t id : ids) {
        SCOPED_TRACE("challenge " + std::to_string(id));
        player->HeartUtcTicks(-1); // full hearts
        log->clear();
        game->onPick(challenges->get(id));
        ASSERT_TRUE(stepUntil(
            [&] {
                Shooter* s = findInWorld<Shooter>(*world);
                return s && s->VisionOk();
            },
            1500));
        auto mediator = VexaFacade::Instance()->RetrieveMediatorAs<ShootMediator>(ShootMediator::NAME);
        ASSERT_TRUE(mediator && mediator->transTarget());
        EXPECT_EQ(mediator->transTarget()->name(), "TargetGroup");
        EXPECT_EQ(findInWorld<Shooter>(*world)->loadStatusBits(), int32_t(Shooter::All_Done));
        steps(30); // round 0's appearance clips run
        TargetManager* targets = TargetManager::Instance(nullptr);
        ASSERT_NE(targets, nullptr);
        const auto round = targets->roundTargets.find(0);
        ASSERT_NE(round, targets->roundTargets.end());
        int standing = 0;
        for (const auto& t : round->second) {
            if (!t->isRealTarget())
                continue;
            const bool shown = t->m_objShape && t->m_objShape->activeInHierarchy();
            EXPECT_TRUE(shown && t->IsActivated())
                << t->m_targetData->ID << " " << t->m_targetData->ResourceName.value_or("");
            standing += shown && t->IsActivated();
        }
        EXPECT_GT(standing, 0);
        EXPECT_EQ(errorLines(*log), "");
        Shooter* s = findInWorld<Shooter>(*world);
        EXPECT_EQ(blockedLines(*targets, s->eyeCamera->transform().position(), *world), "");

        VexaFacade::Instance()->SendNotification(UMessage::ShootEnd);
        Tarvo::Loader::ResLoaderMgr::Instance()->LoadSceneAsync("Game", Tarvo::Loader::ResCacheMode::Prefab,
                                                                {}, {});
        game = backToMap(++loads);
        ASSERT_NE(game, nullptr);
    }
}

// Every template of the screens, the fields, the equipment and the samples
// instantiates on the running game (every component type registered, the
// tables read) with no error line. The target and effect folders have a test
// of their own.
TEST_F(EveryLevel, EveryScreenAndEquipmentTemplateInstantiatesWithoutAnErrorLine) {
    start();
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    // The shooting screen's templates read the match the map picked.
    auto* p = TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    p->create(p->curArm(), p->curBow(), p->curCrossHair(), p->curArrow(), 1, p->curHand(), 7,
              Tarvo::Data::GameMode::Play);
    const fs::path root = GAME_RESOURCES_DIR;
    int count = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string path = fs::relative(e.path(), root).replace_extension().generic_string();
        if (e.path().extension() != ".template" || path.starts_with("Prefabs/Targets") ||
            path.starts_with("Prefabs/Effect"))
            continue;
        SCOPED_TRACE(path);
        log->clear();
        auto tpl = systems->assets().resources().load<engine::Template>(path);
        ASSERT_TRUE(tpl);
        engine::GameObject& go = tpl->instantiate();
        steps(2);
        EXPECT_EQ(errorLines(*log), "");
        engine::GameObject::destroyImmediate(&go);
        ++count;
    }
    EXPECT_GT(count, 25);
}

} // namespace
} // namespace apptest
