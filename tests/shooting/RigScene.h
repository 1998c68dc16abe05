#pragma once
// A headless world holding the shooting rig "UnPack/ShootScene" with the
// game's real equipment templates, layers and tables, a physics world, and
// small doubles for the neighbours the shooter calls: the sound, the field's
// arrival, the round's targets, the treasures, the aim controller, the
// following camera and the arrows.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/shooting/AimController.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/FieldManager.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/ShootTables.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/SoundFx.h"
#include "src/shooting/TargetLookup.h"
#include "tests/support/TempDir.h"

namespace shootingtest {

// Cue lengths as a table says; channels handed out in turn, -1 when muted.
class SoundDouble : public ISoundFx {
public:
    int32_t PlaySoundfx(SoundEnum se, bool) override {
        played.push_back(se);
        return muted ? -1 : nextChannel++;
    }
    void Stop(int32_t channel) override { stopped.push_back(channel); }
    float getSoundTime(SoundEnum se) override {
        auto it = lengths.find(se);
        return it == lengths.end() ? 0.0f : it->second;
    }
    int count(SoundEnum se) const { return static_cast<int>(std::count(played.begin(), played.end(), se)); }

    std::map<SoundEnum, float> lengths;
    std::vector<SoundEnum> played;
    std::vector<int32_t> stopped;
    int32_t nextChannel = 1;
    bool muted = false;
};

// An arrival animation that ends when the test says so.
class FieldDouble : public FieldManager {
public:
    void PlayAttend(JobDone jobdone) override {
        if (instantArrival) {
            FieldManager::PlayAttend(std::move(jobdone));
            return;
        }
        pending = std::move(jobdone);
    }
    void JumpAttend(JobDone jobdone, ButtonRecorder CaptureBtn) override {
        ++jumps;
        FieldManager::JumpAttend(std::move(jobdone), std::move(CaptureBtn));
    }
    void endArrival() {
        markAttendDone();
        if (pending)
            pending(16);
    }
    bool instantArrival = true;
    JobDone pending;
    int jumps = 0;
};

// The round's targets as the shooter sees them: records every call.
class RoundDouble : public ITargetLookup {
public:
    IShotTarget* foundTarget(int32_t, const engine::Collider* c) override {
        auto it = owners.find(c);
        return it == owners.end() ? nullptr : it->second;
    }
    IShotTarget* FindObject(int32_t, int32_t id) override {
        found.push_back(id);
        for (auto& [collider, target] : owners)
            if (target->ID() == id)
                return target;
        return nullptr;
    }
    std::map<const engine::Collider*, IShotTarget*> owners;
    bool isInteractive(int32_t) override { return interactive; }
    void roundInteractiveCollision(int32_t, bool enable) override {
        calls.push_back(enable ? "collide on" : "collide off");
        if (onSwitch)
            onSwitch(enable);
    }
    void PauseRoundAnim(int32_t) override { calls.push_back("pause"); }
    void ResumeRoundAnim(int32_t) override { calls.push_back("resume"); }

    bool interactive = false;
    std::function<void(bool)> onSwitch;
    std::vector<std::string> calls;
    std::vector<int32_t> found;
};

class TreasureDouble : public TreasureControl {
public:
    void pauseTreasure() override { ++paused; }
    void resumeTreasure() override { ++resumed; }
    int paused = 0;
    int resumed = 0;
};

// Records the shooter's calls in order.
class AimDouble : public AimController {
public:
    void Init(float a, float b, float c, float d) override {
        AimController::Init(a, b, c, d);
        calls.push_back("Init");
    }
    void BeginTouch() override { calls.push_back("BeginTouch"); }
    void OnPull() override { calls.push_back("OnPull"); }
    void OnAim() override { calls.push_back("OnAim"); }
    void EndTouch() override { calls.push_back("EndTouch"); }
    void OnReset() override { calls.push_back("OnReset"); }
    std::vector<std::string> calls;
};

class CameraDouble : public LocalMoveCamera {
public:
    void OnReset() override { ++resets; }
    void OnTrackEx(ShootData* data, engine::GameObject* head, ITargetLookup*) override {
        tracked = data;
        trackedHead = head;
    }
    int resets = 0;
    ShootData* tracked = nullptr;
    engine::GameObject* trackedHead = nullptr;
};

class ArrowDouble : public ArrowObject {
public:
    void playArrowFlight() override { ++flights; }
    void Shoot(std::shared_ptr<ShootData> data, ITargetLookup*, float speed, LocalMoveCamera*,
               Shooter*) override {
        shot = std::move(data);
        shotSpeed = speed;
    }
    void ReadyOnAnimation() override { ++readied; }
    int flights = 0;
    int readied = 0;
    std::shared_ptr<ShootData> shot;
    float shotSpeed = 0.0f;
};

class ArrowPoolDouble : public ArrowManager {
public:
    using ArrowManager::ArrowManager;
    int requests = 0;
    void getArrow(ArrowRequest one) override {
        ++requests;
        ArrowManager::getArrow(std::move(one));
    }

protected:
    ArrowObject& makeArrow(engine::GameObject& model) override { return model.add<ArrowDouble>(); }
};

class RigScene : public ::testing::Test {
protected:
    RigScene();
    ~RigScene() override;

    // The rig template made in the scene, with the aim controller and the
    // following camera doubles wired in before it comes alive.
    Shooter& makeRig();
    // A played (or watched) match's player with the default equipment.
    std::shared_ptr<PlayerInfo> player(Tarvo::Data::GameMode mode = Tarvo::Data::GameMode::Play);
    // SetPlayer, then frames until every piece is in (false after `limit`).
    bool load(std::shared_ptr<PlayerInfo> p, int limit = 30);

    void frame(int n = 1);
    template <typename F> bool frameUntil(F done, int limit = 120) {
        for (int i = 0; i < limit && !done(); ++i)
            frame();
        return done();
    }
    void touchDown(glm::vec2 at);
    void touchMove(glm::vec2 at);
    void touchUp(glm::vec2 at);
    // Draws until the shooter is aiming with the zoom done.
    void drawToAim(glm::vec2 at = {640, 360});
    ArrowDouble* arrow() const;

    TempDir dir{"tarvo_rig_"};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Physics> physics;
    std::unique_ptr<engine::Assets> assets;
    ShootTables tables;
    SoundDouble sound;
    FieldDouble field;
    RoundDouble round;
    TreasureDouble treasure;
    Shooter* shooter = nullptr;
    AimDouble* aim = nullptr;
    CameraDouble* follow = nullptr;
    engine::GameObject* rig = nullptr;
    double inputClock = 0.0;
    int frames = 0;
};

} // namespace shootingtest
