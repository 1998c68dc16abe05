#pragma once
// The shooting screen's view, on the root of "UnPack/ShootRoot" (the scene's
// root hands it the shooter through ShootViewBase): the in-match
// display and its buttons, the round's outcome, the aim assistant, the hand
// switch, the cracked glass, the shop panel, the tear-down and the way out to
// the scene "Game". It drives the display for ShootMediator (IShootView).
//
// Building the match (ShootViewScene.cpp): the field's manager on the field
// the preload left, the match's wind, the targets under "TargetGroup", the
// shooter's set-up and its hooks, each round's targets and arrow. A test that
// runs the match on the display alone sets `buildScene` in place of it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "src/data/PlayerTypes.h"
#include "src/data/proto/ProRecords.h"
#include "src/screens/ArrowCountInfo.h"
#include "src/screens/IShootView.h"
#include "src/screens/PauseManager.h"
#include "src/screens/ScoreInfo.h"
#include "src/screens/TimeRoundInfo.h"
#include "src/screens/TouchTipsManager.h"
#include "src/screens/UIShootResult.h"
#include "src/screens/UIWind_Indicator.h"
#include "src/services/ABGroup.h"
#include "src/shooting/ShootViewBase.h"
#include "src/shooting/TouchStatus.h"
#include "src/targets/FieldManager.h"

class Shooter;
class PlayerInfo;
class TargetManager;
class WindManager;
namespace Screens {
class WatchedMatch;
}

class ShootView : public ShootViewBase, public ABGroup, public IShootView {
public:
    static constexpr const char* kGameScene = "Game";

    engine::Ref<ScoreInfo> scoreView;
    engine::Ref<ArrowCountInfo> arrowView;
    engine::Ref<TimeRoundInfo> timeRoundView;
    engine::Ref<UIShootResult> ringUI;
    engine::Ref<UIWind_Indicator> windUI;
    engine::Ref<PauseManager> pauseMgr;
    engine::Ref<TouchTipsManager> tipsMgr;
    engine::Ref<engine::ui::RectTransform> rectTrans;
    engine::Ref<engine::ui::Graphic> subEyeImg;
    engine::Ref<engine::ui::Image> subEyeBoader;
    engine::Ref<engine::ui::Button> btnCancel;
    engine::Ref<engine::ui::Button> btnShop;
    engine::Ref<engine::ui::Image> brokenScreen;
    engine::Ref<engine::GameObject> goShopView;

    // The match's scene, made by startLoad.
    Done sceneDone;
    std::unique_ptr<Tarvo::Fields::FieldManager> fieldMgr;
    WindManager* windMgr = nullptr;
    TargetManager* targetMgr = nullptr;
    engine::Ref<engine::GameObject> transTarget;
    std::vector<std::shared_ptr<Tarvo::Protobuf::ProRoundFactorGCfg>> round_cfg;

    // In place of the scene build (field, wind, targets, shooter), when set;
    // runs `finished` when built. Tests of the display alone set it.
    std::function<void(ShootView& view, Done finished)> buildScene;
    // The recorder's hooks: the match recorder unless set otherwise.
    std::function<void(Tarvo::Protobuf::ProBtnEnum)> btnRecord;
    std::function<void(TouchStatus, bool touchedControl, glm::vec3 normalised)> touchRecord;
    std::function<void(glm::vec2 r, glm::vec2 pr)> moveRecord;
    std::function<void(int32_t round, glm::vec3 realWind)> roundRecord;
    std::function<void()> matchEnd;

    // IShootView.
    void bind(ShootMediator* mediator, std::function<void()> trackCameraEvent,
              std::function<bool()> onCalResult) override;
    void startLoad(Done finished, const Tarvo::Protobuf::ProChallengeData& challenge) override;
    void showCurrent(int32_t score, int32_t curArrow) override;
    void showLife(bool breakHeart) override;
    void showBrokenScreen(bool active) override;
    void NewRoundStart(bool matchEnd) override;
    void ShowResult() override;
    bool isTrack() const override;
    void showRingNum(int32_t score, Done done) override;
    void showMiss(Done done) override;
    void showTreasure(int32_t kind, Done done) override;
    engine::Component* routineHost() override { return this; }

    // The scene build's steps.
    void loadScene(const std::string& sceneName, const Tarvo::Protobuf::ProChallengeData& challenge,
                   const Tarvo::Protobuf::ProFieldDataCfg& field,
                   const Tarvo::Protobuf::ProFieldShapeDataCfg& shape);
    void InitWind();
    void RoundStart();
    // Untracked play, asked as an arrow leaves the bow: whether the match ends with it.
    bool OnShootEnd();
    // Places the assistant panel beside the scope on the screen.
    void setAssistantViewPos(engine::GameObject* scope);
    void takeMoveSample(TouchStatus status, glm::vec2 r, glm::vec2 pr);
    // The close-up camera's picture in subEyeImg (a render texture made unless it has one).
    void wireSubEye();

    // The display of a challenge: the shop button, the thresholds, arrows or lives.
    void loadUI(const Tarvo::Protobuf::ProChallengeData& challenge,
                const std::shared_ptr<PlayerInfo>& player);
    // The shooter's and the mediator's hooks to this view.
    void RegisterUI();
    bool ForceQuitWork();
    void showAssistantView(float alpha);
    void AimCancel(bool enable);
    void showShopView();
    void OnHandClick();
    void takeSample(TouchStatus status, bool touchedControl, glm::vec3 screenPos);
    // Turns the assistant's frame for a hand (the hand switch's view mirroring).
    void mirrorView(Tarvo::Data::Hand hand);

    Shooter* shooter() const;
    ShootMediator* mediator() const { return mMediator_; }
    // The replay of a watched match, once its scene is built; none in a played match.
    Screens::WatchedMatch* watched() const { return watched_.get(); }

    void onCreate() override;
    void onDestroyed() override;
    void serialize(engine::FieldArchive& ar) override;

protected:
    void bindMethods() override;

private:
    // The scene build of startLoad, from the mediator's checked rows.
    void buildMatch(const Tarvo::Protobuf::ProChallengeData& challenge);
    // The scene is built: the mediator's completion, then a watched match's replay.
    void sceneBuilt();
    // A watched match: the recorder's hooks go quiet and the recording drives the shooter.
    void beginWatch();

    ShootMediator* mMediator_ = nullptr;
    // Shared so that a copy (a template instantiated) stays cheap; only a
    // running match makes one.
    std::shared_ptr<Screens::WatchedMatch> watched_;
    std::function<void()> trackCameraEvent_;
    std::function<bool()> onCalResult_;
    bool cancelBound_ = false;
    bool homeKnown_ = false;
    glm::vec3 subEyeHome_{0.0f};
    Screens::MissingParts missing_{"ShootView"};
};
