#pragma once
// The level-entry dialog: the stage number, the early levels' row of targets
// knocked down one by one, and a gift of extra arrows for the coming match,
// locked on the first levels, free for a few once unlocked, then behind the
// "LuckOut" advertising page. Play hands the challenge to the start callback.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/screens/DisplaySupport.h"
#include "src/services/ABGroup.h"

namespace Tarvo::Data {
class PlayerProxy;
}

class EnterView : public ABGroupVexa {
public:
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;
    using StartCallback = std::function<void(const Row&)>;
    enum class GiftState { Normal = 0, Locked = 1, Free = 2 };
    enum class ShowAnimState { ShowNone = 0, ShowLock = 1, ShowTargets = 2, ShowHitTarget = 3 };

    static constexpr const char* kTemplate = "UnPack/EnterLevelView";
    static constexpr const char* kTemplateHeart = "UnPack/EnterLevelViewHeart";
    static constexpr int LuckOutLockStartLevel = 2;
    static constexpr int LuckOutUnlockLevel = 9;
    static constexpr int LuckOutUnFreeLevel = 12;
    static constexpr int kGiftMax = 3;

    static inline bool IsNewLevel = false;

    engine::Ref<engine::ui::Text> StageNum;
    engine::Ref<engine::ui::Button> btnClose, btnPlay, btnAd;
    engine::Ref<engine::GameObject> goBoxAndGift, goBoxLocked, goProgressRoot;
    engine::Ref<engine::ui::Image> imgGift, imgProgress;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprGiftIcons;
    std::vector<engine::Ref<engine::ui::Image>> imgArrows;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprArrowOnIcons;
    engine::Ref<engine::GameObject> progressAni;
    engine::Ref<engine::ui::Image> imgArrowAni;
    engine::Ref<engine::GameObject> transTargetAni;
    std::vector<engine::Ref<engine::ui::Image>> imgTargets;

    // The template for the challenge's constraint type, loaded once (the loader caches it).
    static EnterView* Show(const Row& challenge, StartCallback loadScene, std::function<void()> closed);
    void showEnterView(const Row& challenge, StartCallback loadScene, std::function<void()> closed);

    // Values of the player's progress (m = highest level cleared).
    static GiftState giftState(int maxlevel, bool isNewLevel);
    static ShowAnimState showAnimState(int maxlevel, bool isNewLevel);
    static bool IsFinishTargets(int maxlevel) { return maxlevel == 8; }
    // The arrows the gift holds at a luck-out level (read clamped to 0..3).
    static int rewardArrowCnt(int luckOutLevel);

    void CloseSelf();
    void onBtnPlayClick();
    void onBtnAdClick();
    bool isAdClicked() const { return isAdClicked_; }

    void onStart() override;
    void onUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Animator* animator();
    Tarvo::Data::PlayerProxy* player();
    int maxlevel();
    int luckOutLevel();
    void refreshLock();
    void refreshTargets();
    void refreshProgress();
    void openGift();

    engine::Animator* _mAnimator = nullptr;
    Row _challenge;
    StartCallback _loadScene;
    std::function<void()> _closed;
    Tarvo::Data::PlayerProxy* _pProxy = nullptr;
    bool isAdClicked_ = false;
    bool entered_ = false;
    Screens::MissingParts missing_{"EnterView"};
};
