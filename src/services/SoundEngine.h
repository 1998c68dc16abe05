#pragma once
// The eight audio channels of the game, on one component kept on its own
// object under the persistent root, with a timed volume fade per channel.
// Channel 0 carries music and ambience (mask AUDIO_BGM_MUSK), channels 1..7
// the effects (AUDIO_FX_MUSK). A channel is free while it does not play.
// Fades are lerps on the game clock; a fade that reaches 0 stops the channel.
// Channel numbers outside 0..7 are ignored. Main thread only.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "src/core/MonoSingleton.h"

namespace Tarvo::Sound {

class SoundEngine : public MonoSingleton<SoundEngine> {
public:
    static constexpr int32_t AUDIO_SOURCE_MAX_COUNT = 8;
    static constexpr int32_t AUDIO_BGM_MUSK = 1;
    static constexpr int32_t AUDIO_FX_MUSK = 254;

    SoundEngine() = default;
    SoundEngine(const SoundEngine& other) : MonoSingleton<SoundEngine>(other) {}

    using Clip = std::shared_ptr<engine::AudioClip>;

    void SetVolume(int32_t i, float v);
    // A fade from the channel's current volume to v over time seconds; a time
    // of 0 or less sets the volume at once.
    void SetVolume(int32_t i, float v, float time);
    void SetVolume(const Clip& clip, float v);
    void SetVolume(const Clip& clip, float v, float time);

    // The first free effect channel: play, volume 1; -1 when none is free.
    int32_t PlayClip(const Clip& clip, bool loop);
    // The same, starting silent and fading to 1 over time.
    int32_t PlayClip(const Clip& clip, bool loop, float time);
    // The first free channel in mask; play at volumn; -1 when none.
    int32_t PlayClip(const Clip& clip, int32_t mask, bool loop, float volumn);
    // The first channel in mask, playing or not (what plays is replaced); -1 for an empty mask.
    int32_t PlayClipForce(const Clip& clip, int32_t mask, bool loop, float volumn);

    void StopClip(const Clip& clip);
    void StopChannel(int32_t i);
    void StopAllExcept(int32_t mask);

    // Read access for the game and tests.
    engine::AudioSource* source(int32_t i) const;
    bool isPlaying(int32_t i) const;
    float volume(int32_t i) const;

    void onUpdate() override;
    void onDestroyed() override;

    std::array<engine::Ref<engine::AudioSource>, AUDIO_SOURCE_MAX_COUNT> sources;
    std::array<float, AUDIO_SOURCE_MAX_COUNT> oldVolume{};
    std::array<float, AUDIO_SOURCE_MAX_COUNT> newVolume{};
    std::array<float, AUDIO_SOURCE_MAX_COUNT> transitionStart{};
    std::array<float, AUDIO_SOURCE_MAX_COUNT> transitionTime{};
    engine::Ref<engine::GameObject> cam;

protected:
    void OnAwake() override;

private:
    static bool valid(int32_t i) { return i >= 0 && i < AUDIO_SOURCE_MAX_COUNT; }
    static float now();
    void findCamera();
    int32_t start(int32_t i, const Clip& clip, bool loop);

    engine::Event<>::Token sceneToken_ = 0;
    bool subscribed_ = false;
};

} // namespace Tarvo::Sound
