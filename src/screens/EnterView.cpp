/*
 * Shows the dialog before a level and carries the player's choice of gift into the match. Show
 * picks and instantiates the template, then showEnterView stores the callbacks and paints lock,
 * targets and progress from the player's highest cleared level and luck-out level. The static
 * IsNewLevel decides whether the last target is shown falling; it is read by the first two steps
 * and cleared by the second. The gift button sets PlayerInfo::rewardArrowCnt, and the play button
 * tells the player proxy whether the gift was taken before it calls the start callback.
 */
#include "src/screens/EnterView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/MapView.h"
#include "src/screens/NetworkTipView.h"
#include "src/screens/QuitView.h"
#include "src/services/AdPlacements.h"
#include "src/shooting/PlayerInfo.h"

using Tarvo::Loader::ResCacheMode;

namespace {

void setActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj)
        obj->setActive(on);
}

void setActive(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (b)
        b->gameObject().setActive(on);
}

// Only the anchored position is copied; size and parent stay as they are.
void moveTo(engine::GameObject* obj, const engine::ui::Image& slot) {
    auto* to = obj ? obj->get<engine::ui::RectTransform>() : nullptr;
    auto* from = slot.gameObject().get<engine::ui::RectTransform>();
    if (to && from)
        to->anchoredPosition(from->anchoredPosition());
}

} // namespace

EnterView* EnterView::Show(const Row& challenge, StartCallback loadScene, std::function<void()> closed) {
    if (!challenge)
        return nullptr;
    const char* path =
        challenge->ConstraintType == Tarvo::Protobuf::Enum_ConstraintType::TimeRound ? kTemplateHeart : kTemplate;
    auto* view =
        Screens::ComponentOf<EnterView>(Screens::InstantiateDialog(path, ResCacheMode::Cache | ResCacheMode::Prefab));
    if (view)
        view->showEnterView(challenge, std::move(loadScene), std::move(closed));
    return view;
}

// Works on n, the level about to be played. With m = 7, n is 8 and the gift is locked; with m = 8
// it is locked while the level is new and free afterwards; m = 9 and 10 are free; from m = 11, n
// is 12 and the gift is Normal, behind the advertising page.
EnterView::GiftState EnterView::giftState(int m, bool isNewLevel) {
    const int n = m + 1;
    if (n < LuckOutUnlockLevel)
        return GiftState::Locked;
    if (n == LuckOutUnlockLevel)
        return isNewLevel ? GiftState::Locked : GiftState::Free;
    return n >= LuckOutUnFreeLevel ? GiftState::Normal : GiftState::Free;
}

// With a new level, m = 1 gives ShowTargets and m = 2 to 8 give ShowHitTarget. Without one, or
// from m = 9 on, it is ShowLock, and m = 0 is ShowNone in either case.
EnterView::ShowAnimState EnterView::showAnimState(int m, bool isNewLevel) {
    const int n = m + 1;
    if (n < LuckOutLockStartLevel)
        return ShowAnimState::ShowNone;
    if (!isNewLevel || n > LuckOutUnlockLevel)
        return ShowAnimState::ShowLock;
    return n == LuckOutLockStartLevel ? ShowAnimState::ShowTargets : ShowAnimState::ShowHitTarget;
}

// Levels 0, 1 and 2 give 1, 2 and 3 arrows; level 3 would give 4 and is held at kGiftMax.
int EnterView::rewardArrowCnt(int luckOutLevel) {
    return std::min(std::clamp(luckOutLevel, 0, 3) + 1, kGiftMax);
}

// challenge must not be null here; Show turns a null row away before it instantiates anything.
void EnterView::showEnterView(const Row& challenge, StartCallback loadScene, std::function<void()> closed) {
    isAdClicked_ = false;
    entered_ = false;
    // Cleared so that arrows from an earlier gift don't reach this match when the player leaves
    // the gift alone.
    PlayerInfo::rewardArrowCnt = 0;
    _closed = std::move(closed);
    if (StageNum)
        StageNum->text(fmt::format("STAGE {0}", challenge->ID));
    MapView::curLevel = challenge->ID;
    _challenge = challenge;
    _loadScene = std::move(loadScene);
    // refreshLock has to run before refreshTargets, which clears the IsNewLevel that both of them
    // read.
    refreshLock();
    refreshTargets();
    refreshProgress();
}

void EnterView::refreshLock() {
    const int m = maxlevel();
    const GiftState g = giftState(m, IsNewLevel);
    const bool locked = g == GiftState::Locked;
    if (auto* a = animator())
        a->setBool("IsLocked", locked);
    setActive(goBoxAndGift, !locked);
    setActive(goProgressRoot, !locked);
    setActive(goBoxLocked, locked);
    // While the gift is free, Play stays hidden until the gift is taken, and onBtnAdClick brings
    // it back. The second test covers m = 8 with a new level, where the state is still Locked.
    setActive(btnPlay, g != GiftState::Free && !IsFinishTargets(m));
}

void EnterView::refreshTargets() {
    const int m = maxlevel();
    // The row of targets belongs to the levels up to 9; later ones leave it as the template has
    // it.
    if (m + 1 > LuckOutUnlockLevel)
        return;
    if (auto* a = animator()) {
        a->setInteger("State", static_cast<int>(showAnimState(m, IsNewLevel)));
        a->setBool("IsFinishTargets", IsFinishTargets(m));
    }
    setActive(transTargetAni, false);
    missing_.check(static_cast<int>(imgTargets.size()) >= m - 1, "target images");
    // m cleared levels mean m - 1 fallen targets: for m = 3, targets 0 and 1 are hidden, and for m
    // = 0 or 1 none are.
    for (int i = 0; i < static_cast<int>(imgTargets.size()) && i < m - 1; ++i) {
        engine::ui::Image* img = imgTargets[i].get();
        if (!img)
            continue;
        img->gameObject().setActive(false);
        // The target that fell last is replaced by the animated one at the same place, but only
        // when the level is new.
        if (i == m - 2 && IsNewLevel && transTargetAni) {
            img->enabled(false);
            moveTo(transTargetAni.get(), *img);
            transTargetAni->setActive(true);
        }
    }
    // The fall is shown once; reopening the dialog at the same level finds the target simply gone.
    IsNewLevel = false;
}

void EnterView::refreshProgress() {
    const int L = luckOutLevel();
    // There are four luck-out levels but three pictures, so level 3 shares the picture of level 2.
    const int slot = std::clamp(L, 0, 2);
    // Levels 1, 2 and 3 give 0, 0.5 and 1.
    if (imgProgress)
        imgProgress->fillAmount((L - 1) * 0.5f);
    if (imgGift && missing_.check(slot < static_cast<int>(sprGiftIcons.size()), "gift pictures"))
        imgGift->sprite(sprGiftIcons[slot]);
    setActive(progressAni, L == 1 || L == 2);
    const bool lit = missing_.check(slot < static_cast<int>(sprArrowOnIcons.size()), "lit arrow pictures");
    if (imgArrowAni) {
        imgArrowAni->gameObject().setActive(L < 3);
        if (L < 3 && lit)
            imgArrowAni->sprite(sprArrowOnIcons[slot]);
    }
    // Bounded by both lists, since the loop below uses the same index for the slot and its
    // picture.
    const int slots = static_cast<int>(std::min(imgArrows.size(), sprArrowOnIcons.size()));
    missing_.check(slots >= L, "arrow slots");
    for (int i = 0; i < L && i < slots; ++i)
        if (imgArrows[i])
            imgArrows[i]->sprite(sprArrowOnIcons[i]);
    // The first L slots are lit, so slot L is the next to win: at L = 2, slots 0 and 1 are lit and
    // the animations move to slot 2. At L = 3 no slot is left.
    if (L <= 2 && L < static_cast<int>(imgArrows.size()) && imgArrows[L]) {
        if (imgArrowAni)
            moveTo(&imgArrowAni->gameObject(), *imgArrows[L]);
        moveTo(progressAni.get(), *imgArrows[L]);
    }
}

void EnterView::onStart() {
    Screens::OnClick(btnClose, [this] { CloseSelf(); });
    Screens::OnClick(btnPlay, [this] { onBtnPlayClick(); });
    Screens::OnClick(btnAd, [this] { onBtnAdClick(); });
}

void EnterView::onUpdate() {
    if (!Screens::BackKeyDown())
        return;
    QuitView::IsBack = true;
    CloseSelf();
}

void EnterView::CloseSelf() {
    // Runs before the destroy, because the callback is stored in this component.
    if (_closed)
        _closed();
    engine::GameObject::destroy(&gameObject());
}

void EnterView::onBtnAdClick() {
    if (NetworkTipView::CheckAndShow())
        return;
    GiftState g = giftState(maxlevel(), IsNewLevel);
    // At m = 8 the box may have been painted locked with Play hidden. This click drops the
    // animator's lock and takes the free path, which shows Play.
    if (IsFinishTargets(maxlevel())) {
        if (auto* a = animator())
            a->setBool("IsLocked", false);
        g = GiftState::Free;
    } else if (g == GiftState::Locked) {
        return;
    }
    isAdClicked_ = true;
    setActive(btnAd, false);
    PlayerInfo::rewardArrowCnt = rewardArrowCnt(luckOutLevel());
    if (g == GiftState::Free) {
        setActive(btnPlay, true);
        openGift();
        return;
    }
    // The dialog may be gone when the page calls back, so the callback tests a Ref instead of
    // using this.
    engine::Ref<EnterView> self(this);
    AdPlacements::ShowLuckOut([self] {
        if (self)
            self->openGift();
    });
}

void EnterView::openGift() {
    if (auto* a = animator())
        a->setTrigger("OpenGift");
}

void EnterView::onBtnPlayClick() {
    if (entered_)
        return;
    // entered_ is set only when a heart was there, and it then blocks further clicks. Without a
    // heart the start callback still runs and has to decide for itself, as
    // GameFailedView::RetryFor does by going back to the map.
    if (auto* p = player(); p && p->HasHeart()) {
        p->EnterLevelWithLuckOut(isAdClicked_);
        entered_ = true;
    }
    if (_loadScene)
        _loadScene(_challenge);
}

engine::Animator* EnterView::animator() {
    if (!_mAnimator)
        _mAnimator = gameObject().get<engine::Animator>();
    return _mAnimator;
}

Tarvo::Data::PlayerProxy* EnterView::player() {
    // Looked up again on each call until the data layer is up, then kept.
    if (!_pProxy)
        _pProxy = Screens::Player();
    return _pProxy;
}

int EnterView::maxlevel() {
    auto* p = player();
    // Without player data the dialog reads as level 0: gift locked, no target fallen.
    return p ? p->maxlevel() : 0;
}

int EnterView::luckOutLevel() {
    auto* p = player();
    return p ? std::clamp(p->LuckOutLevel(), 0, 3) : 0;
}

void EnterView::serialize(engine::FieldArchive& ar) {
    ar("StageNum", StageNum)("btnClose", btnClose)("btnPlay", btnPlay)("btnAd", btnAd)("goBoxAndGift", goBoxAndGift)(
        "goBoxLocked", goBoxLocked)("goProgressRoot", goProgressRoot)("imgGift", imgGift)("imgProgress", imgProgress)(
        "sprGiftIcons", sprGiftIcons)("imgArrows", imgArrows)("sprArrowOnIcons", sprArrowOnIcons)(
        "progressAni", progressAni)("imgArrowAni", imgArrowAni)("transTargetAni", transTargetAni)(
        "imgTargets", imgTargets);
}
