#pragma once
// Runs one match on the shooting screen: the eight match notifications,
// the scoring of every round, the rounds and the match's limit (arrows, or a
// clock per round and lives), the continue offer, the grading, the result
// record with its gold, and the way out to the scene "Game".
//
// The view it drives is the IShootView component on its scene object; what
// it reaches outside the screen goes through MatchServices. Its sequences on
// the persistent scheduler (the quit sequence, the explosion wait) hold it
// weakly and end once it is removed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"
#include "src/core/RandomGenerator.h"
#include "src/core/UMessage.h"
#include "src/data/PlayerTypes.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/screens/IShootView.h"
#include "src/screens/MatchCondition.h"
#include "src/screens/MatchServices.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootTables.h"
#include "src/targets/TargetHost.h"

namespace engine {
class GameObject;
}

class ShootMediator : public engine::mvc::Mediator, public ShootTables, public TargetHost {
public:
    static constexpr const char* NAME = "ShootMediator";
    static constexpr int32_t PreloadRelifeVideoArrowCount = 3;
    static constexpr float kAllShatteredWait = 1.3f;
    static constexpr float kCrownWait = 2.05f;
    static constexpr const char* kGlassSound = "SE_BOTTLE_CRUSH";

    // The names heard, and their cases in HandleNotification.
    static const std::map<std::string, int>& NotificationIndex();

    ShootMediator(std::string name, engine::Ref<engine::GameObject> viewObject, MatchServices services = {});
    ~ShootMediator() override;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;
    void OnRemove() override;

    void OnInit();
    void sceneLoadFinished();
    bool calculateResult();
    void OnTrackCameraFinished();
    void OnRoundFinished();
    void NextRoundStart();
    void Relife();
    void MatchEnd();
    void RoundTimeUp();
    void BulletHit();
    void HitHostage();
    Tarvo::Data::Hand onHandChanged();
    // A watched match (a replay): it records, stores and pays nothing, and
    // leaves only when its replay tears it down.
    bool watched() const { return player && player->mode == Tarvo::Data::GameMode::Watch; }

    // Accessors.
    PlayerInfo* CurPlayer() const { return player.get(); }
    IShootView* view() const { return view_; }
    const Tarvo::Protobuf::ProChallengeData* challenge() const { return challenge_.get(); }
    RandomGenerator* globalRandom() override { return globalRandom_.get(); }
    const std::shared_ptr<RandomGenerator>& sharedRandom() const { return globalRandom_; }
    PlayerInfo* playerInfo() override { return player.get(); }
    engine::GameObject* transTarget() override { return transTarget_.get(); }
    void transTarget(engine::GameObject* root) { transTarget_.reset(root); }
    MatchServices& services() { return services_; }

    // The view's tear-down, registered when the scene is built.
    std::function<bool()> doQuitWork;
    std::shared_ptr<PlayerInfo> player;
    bool outOfArrow = false;
    bool matchend = false;
    bool IsMatchEnded = false;
    float explodeTime = 0.0f;

private:
    int32_t shotScore() const;
    void hitSequence();
    void leave(bool crown);
    void startQuitSequence();
    // Leaves for the map with no result and nothing to tear down.
    void leaveAsQuit();
    bool ended() const;
    void endWatched(const Screens::MatchCondition& condition);
    void storeResult(const Screens::MatchGrade& grade, const Screens::MatchCondition& condition);

    engine::Ref<engine::GameObject> viewObject_;
    IShootView* view_ = nullptr;
    MatchServices services_;
    std::shared_ptr<Tarvo::Protobuf::ProChallengeData> challenge_;
    std::shared_ptr<RandomGenerator> globalRandom_;
    engine::Ref<engine::GameObject> transTarget_;
    // Lives while the mediator is registered; the persistent sequences hold it weakly.
    std::shared_ptr<ShootMediator*> alive_;
};
