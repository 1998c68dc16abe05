/*
 * Keeps tweens in one vector in the order they were added and steps or ends them by index, since a
 * callback may append to it during a pass. Each pass raises depth_, and compact erases finished
 * and nested entries only when the outermost pass is over, so indices stay valid through nested
 * calls. Steps and kills run inside guarded, which confines an exception to the tween that threw
 * it.
 */
#include "engine/tween/TweenManager.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Runs one tween operation, turning a throwing callback into a logged error that
// ends only that tween.
template <typename F>
void guarded(Tween& tween, F&& op) {
    try {
        op();
    } catch (const std::exception& e) {
        log::error(std::string("tween: a callback threw: ") + e.what());
        tween.kill();
    } catch (...) {
        log::error("tween: a callback threw an unknown exception");
        tween.kill();
    }
}

}  // namespace

TweenManager& TweenManager::main() {
    static TweenManager instance;
    return instance;
}

TweenHandle TweenManager::add(std::shared_ptr<Tween> tween) {
    if (!tween) return {};
    // The handle has to be made before the move below empties the pointer.
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    tweens_.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenManager::delayedCall(float seconds, std::function<void()> fn) {
    auto t = IntervalTween::create(seconds);
    t->onComplete = std::move(fn);
    return add(std::move(t));
}

SequenceHandle TweenManager::sequence() {
    auto s = Sequence::create();
    SequenceHandle handle(s);
    add(std::move(s));
    return handle;
}

void TweenManager::update(float scaledDt, float unscaledDt) {
    ++depth_;
    // The size is fixed up front, so tweens added by callbacks wait for the next update: with 3
    // tweens, one added during the pass lands at index 3 and is not reached.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tween> t = tweens_[i];  // survives a kill-all from a callback
        // Checked at each turn, because the callback of an earlier tween may have ended this one.
        if (t->nested_ || !t->active()) continue;
        const float dt = t->unscaledTime ? unscaledDt : scaledDt;
        guarded(*t, [&] { t->step(dt); });
    }
    --depth_;
    compact();
}

int TweenManager::kill(TweenTarget target, bool complete) {
    // Zero matches nothing, so a tween whose target is 0 cannot be ended through this call.
    if (target == 0) return 0;
    int count = 0;
    ++depth_;
    const std::size_t n = tweens_.size();  // not the tweens completions make now
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->nested_ || !t->active() || t->target != target) continue;
        guarded(*t, [&] { t->kill(complete); });
        ++count;
    }
    --depth_;
    compact();
    return count;
}

int TweenManager::killAll(bool complete) {
    int count = 0;
    ++depth_;
    const std::size_t n = tweens_.size();  // not the tweens completions make now
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->nested_ || !t->active()) continue;
        guarded(*t, [&] { t->kill(complete); });
        ++count;
    }
    --depth_;
    compact();
    return count;
}

bool TweenManager::isTweening(TweenTarget target) const {
    if (target == 0) return false;
    for (const auto& t : tweens_)
        if (!t->nested_ && t->active() && t->target == target) return true;
    return false;
}

std::size_t TweenManager::activeCount() const {
    std::size_t n = 0;
    for (const auto& t : tweens_)
        if (!t->nested_ && t->active()) ++n;
    return n;
}

void TweenManager::compact() {
    // A kill made from a callback gets here while an outer loop is still running. Erasing then
    // would shift entries under that loop's index and leave its fixed n too large.
    if (depth_ != 0) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->nested_ || !t->active(); });
}

}  // namespace engine
