/*
 * Plays animation clips on a game object by joining three parts: a ClipPlayer that holds the
 * states, a PoseApplier that puts the pose on the object, and the AnimationSystem, where the
 * component is listed while enabled. The player is built from the stored clips on first use, so
 * calls go through player() and not to the field directly. Each step starts a waiting automatic
 * play, advances the player, applies the pose and then fires the clip events. Loading new fields
 * only marks the player as out of date, and the next use builds it again.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Copies the clips and settings but not the player or the pose applier, so a copy never shares
// playing states with its source and builds its own player when first used.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      clip_(other.clip_),
      clips_(other.clips_),
      added_(other.added_),
      playAutomatically_(other.playAutomatically_) {}

Animation::~Animation() { AnimationSystem::forget(*this); }

// Starts from an empty player, so anything playing is lost. Clips from the list come first, then
// the default clip, then those added at run time under their own names.
void Animation::build() {
    built_ = true;
    player_ = ClipPlayer();
    applier_.reset();
    for (const auto& c : clips_)
        if (c) player_.addClip(c);
    // The default clip is often in the list as well; it is added only when no state has its name
    // yet.
    if (clip_ && !player_.state(clip_->name())) player_.addClip(clip_);
    for (const auto& n : added_) player_.addClip(n.clip, n.name);
}

ClipPlayer& Animation::player() {
    if (!built_) build();
    return player_;
}

// Before the player is built, storing the clip is enough, as build() will add it. The earlier
// default clip keeps its state.
void Animation::clip(std::shared_ptr<AnimationClip> c) {
    clip_ = std::move(c);
    if (built_ && clip_ && !player_.state(clip_->name())) player_.addClip(clip_);
}

void Animation::playAutomatically(bool on) {
    playAutomatically_ = on;
    if (!on) pendingAutoPlay_ = false;
}

AnimationState* Animation::addClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip) return nullptr;
    // Remembered here as well as in the player, so that a rebuild after loading brings the clip
    // back.
    added_.push_back({name, clip});
    return player().addClip(std::move(clip), name);
}

bool Animation::removeClip(std::string_view name) {
    // A clip added without a name goes by its own: an entry with an empty name and a clip called
    // "run" is removed by "run".
    std::erase_if(added_, [&](const Named& n) { return (n.name.empty() ? n.clip->name() : n.name) == name; });
    return player().removeClip(name);
}

std::size_t Animation::clipCount() { return player().stateCount(); }
AnimationState* Animation::state(std::string_view name) { return player().state(name); }
AnimationState* Animation::stateAt(std::size_t index) { return player().stateAt(index); }

bool Animation::play() {
    explicitCall();
    return clip_ && player().play(clip_->name());
}

bool Animation::play(std::string_view name) {
    explicitCall();
    return player().play(name);
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    explicitCall();
    return player().crossFade(name, fadeLength);
}

bool Animation::queue(std::string_view name) {
    explicitCall();
    return player().queue(name);
}

void Animation::stop() {
    explicitCall();
    player().stop();
}

bool Animation::stop(std::string_view name) { return player().stop(name); }
void Animation::rewind() { player().rewind(); }
bool Animation::rewind(std::string_view name) { return player().rewind(name); }

// Puts the current pose on the object without moving time on and without firing events.
void Animation::sample() {
    player().sample();
    applier_.apply(gameObject(), player_);
}

bool Animation::isPlaying() { return player().isPlaying(); }
bool Animation::isPlaying(std::string_view name) { return player().isPlaying(name); }

void Animation::step(float dt) {
    // Automatic play waits for the first step after enabling, so switching playAutomatically off
    // before then still cancels it. The flag is cleared first, so it starts once per enabling.
    if (pendingAutoPlay_) {
        pendingAutoPlay_ = false;
        if (playAutomatically_ && clip_) player().play(clip_->name());
    }
    ClipPlayer& p = player();
    if (!p.isPlaying()) return;
    p.update(dt);
    applier_.apply(gameObject(), p);
    // Events are taken into a local list and fired after the pose is applied, so their receivers
    // see the object in its new pose.
    const auto events = p.takeEvents();
    if (!events.empty()) PoseApplier::fire(gameObject(), events);
}

void Animation::onEnabled() {
    pendingAutoPlay_ = playAutomatically_;
    AnimationSystem::enlist(*this);
}

void Animation::onDisabled() { AnimationSystem::forget(*this); }

void Animation::serialize(FieldArchive& ar) {
    ar("clip", clip_)("clips", clips_)("playAutomatically", playAutomatically_);
    // The clips may have changed, so the old player no longer fits; it is replaced at the next
    // use.
    if (ar.loading()) built_ = false;
}

}  // namespace engine
