/*
 * Drives the score bar, its medals and the crown from the match score. init stores the thresholds
 * and empties the bar, and must run before showCurrentScore, which works from those stored values.
 * Each new score is capped, mapped by fillFor to a fill between 0 and 1, and shown by a routine
 * that moves the bar, while the medals are checked against the same capped score. A medal's own
 * alpha records whether it is already lit.
 */
#include "src/screens/ScoreInfo.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr double kUnreached = std::numeric_limits<double>::infinity();

// Infinity makes every "a < threshold" test true, so a missing threshold is never passed.
double threshold(int32_t v) {
    return v < 0 ? kUnreached : double(v);
}

// The part of one quarter that `a` has covered of the band [lo, hi).
double band(double base, double a, double lo, double hi) {
    // Also keeps the division below from a zero width. With gold and crown both 300, a score of
    // 300 gives 0.75 + 0.25 = 1.
    if (!(hi > lo))
        return base + 0.25; // no width: its upper edge
    // A band without an end has no fraction to show, so the bar rests at its lower edge: past gold
    // with no crown it stays at 0.75.
    if (hi == kUnreached)
        return base;
    // With copper 100 and silver 200, a score of 150 gives 0.25 + 50 * 0.25 / 100 = 0.375.
    return base + (a - lo) * 0.25 / (hi - lo);
}

void showNumber(const engine::Ref<engine::ui::Text>& label, int32_t v) {
    if (label)
        label->text(v < 0 ? std::string() : std::to_string(v));
}

} // namespace

float ScoreInfo::fillFor(int32_t score, int32_t copperScore, int32_t silverScore, int32_t goldScore,
                         int32_t crownScore) {
    const double a = score, c = threshold(copperScore), s = threshold(silverScore), g = threshold(goldScore),
                 k = threshold(crownScore);
    double x;
    // The first threshold not yet reached picks the quarter, so a score equal to a threshold
    // already opens the next one: 100 with copper at 100 gives 0.25.
    if (a < c)
        x = band(0.0, a, 0.0, c);
    else if (a < s)
        x = band(0.25, a, c, s);
    else if (a < g)
        x = band(0.5, a, s, g);
    else
        x = band(0.75, a, g, k);
    // A score beyond the crown would overshoot: gold 300, crown 400 and score 500 give 1.25, cut
    // to 1. A negative score is held at 0 in the same way.
    return float(std::clamp(x, 0.0, 1.0));
}

void ScoreInfo::onStart() {
    // An animator set through serialize is kept; the object's own one is only a fallback.
    if (!animator)
        animator = gameObject().get<engine::Animator>();
}

void ScoreInfo::init(int32_t lowScore, int32_t topScore, int32_t copperScore, int32_t silverScore,
                     int32_t goldScore, int32_t crownScore, int32_t lv) {
    if (missing_.check(bool(curScore), "curScore"))
        curScore->text("0");
    mCopperScore = copperScore;
    mSilverScore = silverScore;
    mGoldScore = goldScore;
    mCrownScore = crownScore;
    mTopScore = topScore;
    curProgress = 0.0f;
    if (missing_.check(bool(progress), "progress"))
        progress->fillAmount(0.0f);
    showNumber(topLowScore, lowScore);
    showNumber(bottomTopScore, topScore);
    showNumber(level, lv);
    // Both 0 and -1 hide the crown, matching the test in checkShowMedalAnim.
    if (missing_.check(bool(Crown), "Crown"))
        Crown->gameObject().setActive(crownScore > 0);
}

void ScoreInfo::showCurrentScore(int32_t cur) {
    if (curScore)
        curScore->text(std::to_string(cur));
    // A negative top score means no cap. With a top of 500, a score of 620 is written as 620 on
    // the label but counts as 500 for the bar and medals.
    const int32_t a = mTopScore >= 0 ? std::min(cur, mTopScore) : cur;
    const float x = fillFor(a, mCopperScore, mSilverScore, mGoldScore, mCrownScore);
    if (progress && gameObject().activeInHierarchy())
        startRoutine(showProgress(x, curProgress));
    checkShowMedalAnim(a);
}

engine::Routine ScoreInfo::showProgress(float x, float last) {
    engine::Time& time = engine::World::current().time();
    const float begin = time.time();
    for (;;) {
        const float t = time.time() - begin;
        if (t >= 0.5f) {
            curProgress = x;
            co_return;
        }
        // The factor 2 * t runs from 0 to 1 over the half second: from 0.2 to 0.6, the fill is 0.4
        // after 0.25 s.
        if (progress)
            progress->fillAmount(last + (x - last) * 2.0f * t);
        co_yield engine::nextFrame();
    }
}

void ScoreInfo::checkShowMedalAnim(int32_t cur) {
    // Each threshold is tested on its own, so one large hit that passes copper and silver lights
    // both medals.
    const auto reached = [cur](int32_t t) { return t >= 0 && cur >= t; };
    if (reached(mCopperScore))
        showMedalAnim(copper.get());
    if (reached(mSilverScore))
        showMedalAnim(silver.get());
    if (reached(mGoldScore))
        showMedalAnim(gold.get());
    if (mCrownScore > 0 && cur >= mCrownScore && missing_.check(bool(animator), "animator"))
        animator->setTrigger(kShowCrown);
}

void ScoreInfo::showMedalAnim(engine::ui::Image* medal) {
    // An alpha above 0.9 means the medal is lit, so later scores do not spin it again.
    if (!medal || medal->color().a > 0.9f || !gameObject().activeInHierarchy())
        return;
    startRoutine(delayShowMedalAnim(engine::Ref<engine::ui::Image>(medal)));
}

engine::Routine ScoreInfo::delayShowMedalAnim(engine::Ref<engine::ui::Image> medal) {
    co_yield engine::seconds(0.2f);
    // The medal may be destroyed during a wait, so the Ref is tested after each one before it is
    // used.
    if (!medal)
        co_return;
    Screens::DisplaySound::PlayCache(kStarSound);
    engine::Transform& t = medal->gameObject().transform();
    // The z scale is carried through both tweens, so only x and y grow and shrink.
    const float z = t.localScale().z;
    engine::tweens::rotateLocal(t, {0, 1800, 0}, 1.0f).ease(engine::EaseType::CircOut);
    Screens::tweenAlpha(*medal, 1.0f, 1.0f).ease(engine::EaseType::CircOut);
    engine::tweens::scale(t, {2, 2, z}, 1.0f).ease(engine::EaseType::CircOut);
    // Outlasts the one-second tweens by 0.2 s, so the shrink does not start while the medal is
    // still growing.
    co_yield engine::seconds(1.0f + 0.2f);
    if (!medal)
        co_return;
    engine::tweens::rotateLocal(t, {0, 720, 0}, 0.5f);
    engine::tweens::scale(t, {1, 1, z}, 0.5f);
}

// The Ref and the sprite are taken by value because the routine runs on after its caller has
// returned.
engine::Routine ScoreInfo::delayChangeSpr(float delay, engine::Ref<engine::ui::Image> image,
                                          std::shared_ptr<engine::ui::Sprite> sprite) {
    co_yield engine::seconds(delay);
    if (image)
        image->sprite(std::move(sprite));
}

void ScoreInfo::serialize(engine::FieldArchive& ar) {
    ar("topLowScore", topLowScore)("bottomTopScore", bottomTopScore)("curScore", curScore)("level", level)(
        "progress", progress)("copper", copper)("silver", silver)("gold", gold)("Crown", Crown)(
        "sprCrownFrames", sprCrownFrames)("animator", animator)("curProgress", curProgress)(
        "mTopScore", mTopScore)("InitedProgressLen", InitedProgressLen)("mCopperScore", mCopperScore)(
        "mSilverScore", mSilverScore)("mGoldScore", mGoldScore)("mCrownScore", mCrownScore)("default_len",
                                                                                            default_len);
}
