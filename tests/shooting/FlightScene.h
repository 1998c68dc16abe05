#pragma once
// A headless world for the arrows in flight: the built content (arrow models,
// scar, effects), the game's layers, a physics world whose mesh colliders
// take their objects' meshes, a manual clock of 0.02 s frames, the engine's
// random source seeded, and small recording doubles for the targets, the
// sound and the camera.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/ShootData.h"
#include "src/shooting/SoundFx.h"
#include "src/shooting/TargetLookup.h"
#include "tests/support/TempDir.h"

namespace flighttest {

// Every call the arrow or the camera makes of a target, as text, in order.
class TargetDouble : public IShotTarget {
public:
    TargetDouble(int32_t id, bool stops, std::vector<std::string>* log) : id_(id), stops_(stops), log_(log) {}
    int32_t ID() const override { return id_; }
    int32_t getScoreIndex(const engine::Collider*) const override { return 0; }
    int32_t getScore(int32_t) const override { return 10; }
    int32_t viewAttribute() const override { return stops_ ? 0 : IsPenetrative; }
    bool isExplodingFruit() const override { return false; }
    void OnCollider(ShootData&, ShootResult& sr, int32_t sequence, ITargetLookup*) override {
        record("hit " + std::to_string(id_) + " #" + std::to_string(sequence) +
               " t=" + std::to_string(sr.hitTime));
    }
    void attachArrow(ArrowObject*, engine::Collider*) override { record("attach " + std::to_string(id_)); }
    void sparkleOnCollision(ArrowObject*, int32_t zone) override {
        record("sparkle " + std::to_string(id_) + " zone " + std::to_string(zone));
    }
    bool hitTreasure() override {
        record("treasure " + std::to_string(id_));
        return true;
    }

private:
    void record(const std::string& s) {
        if (log_)
            log_->push_back(s);
    }
    int32_t id_;
    bool stops_;
    std::vector<std::string>* log_;
};

class TargetsDouble : public ITargetLookup {
public:
    IShotTarget* foundTarget(int32_t round, const engine::Collider* c) override {
        calls.push_back("found " + std::to_string(round));
        auto& in = round == -2 ? treasures : zones;
        auto it = in.find(c);
        return it != in.end() ? it->second : nullptr;
    }
    IShotTarget* FindObject(int32_t round, int32_t id) override {
        for (auto& t : targets)
            if (t->ID() == id && round == 0)
                return t.get();
        return nullptr;
    }
    void UnFreezeTargets() override { calls.push_back("unfreeze"); }
    void BumbExplode(float x, float y, float z, float distance, PlayerInfo*) override {
        calls.push_back("explode " + std::to_string(int(x)) + "," + std::to_string(int(y)) + "," +
                        std::to_string(int(z)) + " r" + std::to_string(int(distance)));
    }
    void roundCollision(int32_t round, bool enable) override {
        calls.push_back("roundCollision " + std::to_string(round) + (enable ? " on" : " off"));
    }
    float get_Max_Tractor_Z() const override { return maxZ; }
    float Min_Target_Z() const override { return minZ; }

    TargetDouble& add(int32_t id, bool stops) {
        targets.push_back(std::make_unique<TargetDouble>(id, stops, &calls));
        return *targets.back();
    }

    std::vector<std::unique_ptr<TargetDouble>> targets;
    std::map<const engine::Collider*, IShotTarget*> zones;     // round 0
    std::map<const engine::Collider*, IShotTarget*> treasures; // round -2
    std::vector<std::string> calls;
    float maxZ = 120.0f;
    float minZ = 20.0f;
};

class SoundDouble : public ISoundFx {
public:
    int32_t PlaySoundfx(SoundEnum se, bool loop) override {
        cues.push_back(se);
        loops.push_back(loop);
        return 1;
    }
    void Stop(int32_t) override {}
    float getSoundTime(SoundEnum) override { return 0.0f; }
    void Play(const std::string& name, MuteType musk, bool loop, float vol) override {
        clips.push_back(name);
        (void)musk;
        (void)loop;
        (void)vol;
    }
    std::vector<SoundEnum> cues;
    std::vector<bool> loops;
    std::vector<std::string> clips;
};

// The real camera, with its close-ups and end-of-flight calls recorded.
class CameraSpy : public LocalMoveCamera {
public:
    void CloseUpShot(const engine::vec3& offset, const ShootData* sd) override {
        closeUps.push_back(offset);
        LocalMoveCamera::CloseUpShot(offset, sd);
    }
    void OnCollision(IShotTarget* target, ArrowObject* arrow, ShootData* data, ITargetLookup* tm) override {
        collisions.push_back(target);
        collisionFrames.push_back(engine::World::current().time().frameCount());
        if (passOn)
            LocalMoveCamera::OnCollision(target, arrow, data, tm);
    }
    std::vector<engine::vec3> closeUps;
    std::vector<IShotTarget*> collisions;
    std::vector<std::int64_t> collisionFrames;
    bool passOn = false;
};

class FlightScene : public ::testing::Test {
protected:
    FlightScene();
    ~FlightScene() override;

    // The row of the content's default arrow (Arrow_1).
    static std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowRow(const std::string& resource = "Arrow_1");
    // One frame of 0.02 s.
    void frame(int n = 1);
    template <typename F> bool frameUntil(F done, int limit = 200) {
        for (int i = 0; i < limit && !done(); ++i)
            frame();
        return done();
    }
    // A pooled arrow of the default row, handed out, at the origin looking along +z.
    ArrowObject& arrow();
    // A tracked shot along +z from the origin to (0, 0, depth) through the
    // control point (0, 2, depth / 2), taking `total` s.
    static std::shared_ptr<ShootData> shot(float depth = 60.0f, float total = 1.0f,
                                           EnvMaterials mat = EnvMaterials::wood,
                                           HitObjectType type = HitObjectType::Target);
    // A result for target `id` at `hitTime` and depth z.
    static void addResult(ShootData& d, int32_t id, float hitTime, float z);
    CameraSpy& camera();

    TempDir dir{"tarvo_flight_"};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Physics> physics;
    std::unique_ptr<engine::Assets> assets;
    TargetsDouble targets;
    SoundDouble sound;
    CameraSpy* cam = nullptr;
};

} // namespace flighttest
