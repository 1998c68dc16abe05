#pragma once
// A sound source on a scene object: a clip, loop, volume and pitch, with
// play, stop, playing and the time into the clip. It plays on a mixer
// channel of the AudioSystem (see AudioVoice.h); all sounds are heard in 2D.
// A source stops when it is switched off, its object deactivated or destroyed.
// With playOnShow it starts by itself each time it becomes active and enabled
// (its object shown, or the source switched on).
//
// AudioListener marks the object that hears (the main camera); with 2D
// sound it has no behaviour.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return voice_->clip(); }
    void clip(std::shared_ptr<AudioClip> c) { voice_->clip(std::move(c)); }
    bool loop() const { return voice_->loop(); }
    void loop(bool on) { voice_->loop(on); }
    float volume() const { return voice_->volume(); }
    void volume(float v) { voice_->volume(v); }
    float pitch() const { return voice_->pitch(); }
    void pitch(float p) { voice_->pitch(p); }

    // Plays the clip from its start (nothing without a clip, or while switched off).
    void play();
    void stop() { voice_->stop(); }
    bool isPlaying() const { return voice_->isPlaying(); }
    float time() const { return voice_->time(); }
    int32_t channel() const { return voice_->channel(); }

    bool playOnShow() const { return playOnShow_; }
    void playOnShow(bool on) { playOnShow_ = on; }

    void onEnabled() override;
    void onDisabled() override { voice_->stop(); }
    void onDestroyed() override { voice_->stop(); }
    void serialize(FieldArchive& ar) override;

private:
    bool playOnShow_ = false;
    std::unique_ptr<AudioVoice> voice_ = std::make_unique<AudioVoice>();
};

class AudioListener : public Behaviour {};

class ComponentRegistry;
namespace audio {
void registerComponents(ComponentRegistry& registry);
}

} // namespace engine
