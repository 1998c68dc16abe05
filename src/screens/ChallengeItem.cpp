/*
 * Turns a challenge's row and the player's progress into what one map item shows.
 * ConfigureCellData stores the row, has Decide compute a Look without touching widgets, and Apply
 * writes it to the widgets and the animator. When a gift box reveal is running, Decide parks a
 * waiting state in look.delayed, and the DelaySetState routine completes the look through
 * AfterDelay and applies it again. Clicks use the stored row, so nothing opens before a row is
 * set; DelayShowEnter reaches the same OnClick after a wait.
 */
#include "src/screens/ChallengeItem.h"

#include <algorithm>
#include <any>

#include "engine/anim/Animator.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/EnterView.h"
#include "src/screens/EvenySystemHelper.h"
#include "src/screens/GameMediator.h"
#include "src/screens/MapView.h"
#include "src/screens/RateMgr.h"
#include "src/shooting/PlayerInfo.h"

namespace {

using State = ChallengeItem::State;
using Look = ChallengeItem::Look;
using Tarvo::Data::ShootPhase;

// The background, button and state by where the challenge stands.
// Returns false when the locked box reveal keeps its own backgrounds.
bool placeByProgress(int32_t id, const ChallengeItem::Context& ctx, Look& look) {
    // With maxlevel 7, challenges 1 to 7 are cleared, 8 is the next one and playable, and 9
    // onwards are locked with their buttons off.
    const int32_t b = ctx.maxlevel;
    const bool isBox = id == ctx.curBoxLevel;
    if (id == b + 1) {
        look.buttonEnabled = true;
        look.BgLock = true;
        // The next challenge is not highlighted while isGetRewordBox is set or when it carries the
        // box itself; without the highlight there is no Show state either.
        look.Current = !(ctx.isGetRewordBox || isBox);
        look.state = look.Current && ctx.IsNewLevel ? State::Show : State::None;
        return true;
    }
    if (id > b + 1) {
        look.BgLock = true;
        if (ctx.IsShowRewardBoxAnim && isBox) {
            look.Bg = true;
            look.state = State::ShowBox;
            // Both backgrounds stay on for ShowBox; returning false keeps Decide from turning
            // BgLock off.
            return false;
        }
        return true;
    }
    look.buttonEnabled = true;
    look.StarRoot = look.Bg = true;
    if (ctx.isGetRewordBox && id == b)
        look.state = State::OpenBox;
    else if ((ctx.IsNewLevel && id == b) || id == ctx.curLevel)
        look.state = State::Star;
    return true;
}

void showMedal(ShootPhase medal, Look& look) {
    switch (medal) {
    case ShootPhase::Copper:
    case ShootPhase::Silver:
    case ShootPhase::Gold: {
        // Relies on Copper, Silver and Gold having consecutive values in that order: Silver gives
        // 1, so only the second star is on.
        const int shown = static_cast<int>(medal) - static_cast<int>(ShootPhase::Copper);
        look.StarRoot = true;
        for (int k = 0; k < 3; ++k)
            look.stars[static_cast<size_t>(k)] = k == shown;
        look.Crown = false;
        break;
    }
    case ShootPhase::Crown:
        look.StarRoot = false;
        look.Crown = true;
        // Only Star is upgraded; OpenBox never meets a crown here, because Decide passes None for
        // it.
        if (look.state == State::Star)
            look.state = State::Crown;
        break;
    default:
        look.StarRoot = false;
        look.Crown = false;
        break;
    }
}

} // namespace

ChallengeItem::Look ChallengeItem::Decide(int32_t id, const Context& ctx) {
    Look look;
    look.GiftBox = id == ctx.curBoxLevel;
    // placeByProgress has to be the left operand, since it fills look for every item, box or not.
    if (placeByProgress(id, ctx, look) && id == ctx.curBoxLevel) {
        look.Bg = true;
        look.BgLock = false;
    }
    showMedal(look.state == State::OpenBox ? ShootPhase::None : ctx.medal, look);
    const bool waits = look.state == State::Show || look.state == State::Star || look.state == State::Crown;
    if (ctx.IsShowRewardBoxAnim && waits) {
        // Held back until the box is revealed. A newly cleared challenge with a silver medal gets
        // state None and delayed Star now, and its stars return after kRevealDelay; the stars
        // flags are kept for that.
        look.StarRoot = look.Crown = look.Current = false;
        look.delayed = look.state;
        look.state = State::None;
    }
    // Taken after the hold-back, so a waiting highlight does not glow yet.
    look.glow = look.Current;
    return look;
}

void ChallengeItem::AfterDelay(Look& look, State state) {
    switch (state) {
    case State::Show:
        look.Current = look.glow = true;
        break;
    case State::Star:
        look.StarRoot = true;
        break;
    case State::Crown:
        look.Crown = true;
        break;
    default:
        break;
    }
    look.state = state;
    look.delayed.reset();
}

ChallengeItem::Context ChallengeItem::FromGame(int32_t id) {
    Context ctx;
    if (const auto* player = Screens::Player()) {
        ctx.maxlevel = player->maxlevel();
        ctx.curBoxLevel = player->curBoxLevel();
        ctx.isGetRewordBox = player->isGetRewordBox();
        ctx.medal = player->getMedal(id);
    }
    ctx.IsNewLevel = GameMediator::IsNewLevel;
    ctx.IsShowRewardBoxAnim = GameMediator::IsShowRewardBoxAnim;
    ctx.curLevel = MapView::curLevel;
    return ctx;
}

void ChallengeItem::ConfigureCellData(const Row& cfg) {
    // A null row still goes through, with ID 0, so that the other overload clears challengeCfg.
    ConfigureCellData(cfg, FromGame(cfg ? cfg->ID : 0));
}

void ChallengeItem::ConfigureCellData(const Row& cfg, const Context& ctx) {
    challengeCfg = cfg;
    if (!cfg)
        return;
    // Named after its challenge, so scripts and tests find a recycled item.
    gameObject().name("Level" + std::to_string(cfg->ID));
    Apply(cfg->ID, Decide(cfg->ID, ctx));
    // Apply has just copied the decided look into the member, so look.delayed belongs to this row.
    if (look.delayed)
        startRoutine(DelaySetState(kRevealDelay, *look.delayed));
}

engine::Routine ChallengeItem::DelaySetState(float delay, State state) {
    // Waits of 0.01 s or less are skipped and the state is shown at once.
    if (delay > 0.01f)
        co_yield engine::seconds(delay);
    Look shown = look;
    AfterDelay(shown, state);
    Apply(challengeCfg ? challengeCfg->ID : 0, shown);
}

void ChallengeItem::Apply(int32_t id, const Look& next) {
    look = next;
    const std::string number = std::to_string(id);
    for (auto* t : {txtLock.get(), txtUnLock.get()})
        if (t)
            t->text(number);
    if (btn)
        btn->interactable(look.buttonEnabled);
    const std::pair<engine::GameObject*, bool> shown[] = {
        {Bg.get(), look.Bg},           {BgLock.get(), look.BgLock},
        {Current.get(), look.Current}, {StarRoot.get(), look.StarRoot},
        {Crown.get(), look.Crown},     {GiftBox.get(), look.GiftBox},
    };
    for (const auto& [obj, on] : shown)
        if (obj)
            obj->setActive(on);
    engine::GameObject* stars[] = {Star1.get(), Star2.get(), Star3.get()};
    // An empty optional leaves the star object as it was; showMedal leaves all three empty for a
    // crown or no medal.
    for (size_t k = 0; k < 3; ++k)
        if (stars[k] && look.stars[k])
            stars[k]->setActive(*look.stars[k]);
    UpdateGlow(look.glow);
    setState(look.state);
}

void ChallengeItem::UpdateGlow(bool on) {
    engine::ui::Image* glow = imgGlow.get();
    if (!glow)
        return;
    if (!on) {
        if (glowTween.lock()) {
            engine::TweenManager::main().kill(engine::tweens::targetOf(glow->gameObject()));
            glowTween = {};
        }
        return;
    }
    if (glowTween.active() || sprGlowEffs.empty())
        return;
    const int last = static_cast<int>(sprGlowEffs.size()) - 1;
    engine::Ref<engine::ui::Image> image(glow);
    // The tween holds its own copy of the frames and a checked reference to the image, so it does
    // not depend on the item's members.
    auto frames = sprGlowEffs;
    auto show = [image, frames](const int& k) {
        if (image)
            image->sprite(frames[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(frames.size()) - 1))]);
    };
    show(0);
    if (last < 1)
        return;
    // One pass takes kGlowFrameSeconds per step: 11 sprites make 10 steps and 0.3 s, then the
    // order reverses.
    glowTween =
        engine::TweenManager::main().fromTo<int>(show, 0, last, kGlowFrameSeconds * static_cast<float>(last));
    glowTween.ease(engine::EaseType::Linear).loops(-1, engine::LoopType::PingPong);
    engine::tweens::bind(glowTween, glow->gameObject());
}

void ChallengeItem::OnClick() {
    if (!challengeCfg)
        return;
    if (challengeCfg->ID == 1) {
        PlayerInfo::rewardArrowCnt = 0;
        if (itemworker)
            itemworker(challengeCfg);
        return;
    }
    EnterView::Show(challengeCfg, itemworker, {});
}

void ChallengeItem::DelayShowEnter(float delay) {
    EvenySystemHelper::Disable();
    startRoutine(delayedEnter(delay));
}

engine::Routine ChallengeItem::delayedEnter(float delay) {
    co_yield engine::seconds(delay);
    EvenySystemHelper::Enable();
    GameMediator::IsEnterNextLevel = false;
    engine::Ref<ChallengeItem> self(this);
    const int32_t id = challengeCfg ? challengeCfg->ID : 0;
    // When the call returns true, opening is left to the callback, which checks that the item
    // still exists; on false OnClick runs right here.
    if (!RateMgr::CheckAndShowRateView(id, [self] {
            if (self)
                self->OnClick();
        }))
        OnClick();
}

void ChallengeItem::setState(State state) {
    if (mAnimator)
        mAnimator->setInteger("State", static_cast<int>(state));
}

void ChallengeItem::bindMethods() {
    bindMethod("OnClick", [this] { OnClick(); });
    // A clip event's number is the delay in seconds.
    bindMethod("DelayShowEnter", [this](const std::any& arg) {
        const auto* f = std::any_cast<float>(&arg);
        const auto* i = std::any_cast<int>(&arg);
        // An int 2 becomes 2 s; an argument of another type gives a delay of 0.
        DelayShowEnter(f ? *f : i ? static_cast<float>(*i) : 0.0f);
    });
}

void ChallengeItem::serialize(engine::FieldArchive& ar) {
    // Only references set up in the layout are archived; challengeCfg, itemworker, look and
    // glowTween are runtime state.
    ar("Bg", Bg);
    ar("BgLock", BgLock);
    ar("txtLock", txtLock);
    ar("txtUnLock", txtUnLock);
    ar("btn", btn);
    ar("Current", Current);
    ar("StarRoot", StarRoot);
    ar("Star1", Star1);
    ar("Star2", Star2);
    ar("Star3", Star3);
    ar("Crown", Crown);
    ar("GiftBox", GiftBox);
    ar("imgGlow", imgGlow);
    ar("sprGlowEffs", sprGlowEffs);
    ar("mAnimator", mAnimator);
}
