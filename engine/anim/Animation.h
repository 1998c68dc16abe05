#pragma once
// The clip-based animation component: named clip states on one object, played
// on the scaled frame time by the animation stage (see AnimationSystem.h).
//
// Serialised fields:
//   "clip"               the default clip (resource path), played by play()
//   "clips"              further clips (resource paths), each a state under the
//                        clip's own name; the default clip is a state as well
//   "playAutomatically"  play the default clip whenever the object becomes
//                        active (default true)
// Automatic play waits for the next animation stage, so other components of
// the object may switch it off, or play something else, in their created or
// enabled hooks first.
//
// States are enumerated in insertion order: the serialised clips first, then
// the default clip when it is not among them, then clips added at run time.
// After each update the pose is applied, then the clips' events are sent to
// the object's components as messages (methods by name, see Component).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/PoseApplier.h"
#include "engine/scene/Component.h"

namespace engine {

class Animation : public Behaviour {
public:
    static constexpr float kDefaultFade = ClipPlayer::kDefaultFade;

    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;

    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AnimationClip> c);
    bool playAutomatically() const { return playAutomatically_; }
    void playAutomatically(bool on);

    // Adds a state for clip under `name` (the clip's own name when empty).
    AnimationState* addClip(std::shared_ptr<AnimationClip> clip, const std::string& name = {});
    bool removeClip(std::string_view name);
    std::size_t clipCount();
    AnimationState* state(std::string_view name);
    AnimationState* stateAt(std::size_t index);

    // Plays the default clip; false when there is none.
    bool play();
    bool play(std::string_view name);
    bool crossFade(std::string_view name, float fadeLength = kDefaultFade);
    bool queue(std::string_view name);
    void stop();
    bool stop(std::string_view name);
    void rewind();
    bool rewind(std::string_view name);
    // Applies the playing states at their current times once, now.
    void sample();
    bool isPlaying();
    bool isPlaying(std::string_view name);

    // One animation step of dt scaled seconds (called by the animation stage).
    void step(float dt);

    void onEnabled() override;
    void onDisabled() override;
    void serialize(FieldArchive& ar) override;

private:
    struct Named {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    ClipPlayer& player();
    void build();
    void explicitCall() { pendingAutoPlay_ = false; }

    std::shared_ptr<AnimationClip> clip_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<Named> added_;  // added at run time, kept by copies
    bool playAutomatically_ = true;

    ClipPlayer player_;
    PoseApplier applier_;
    bool built_ = false;
    bool pendingAutoPlay_ = false;
};

}  // namespace engine
