/*
 * Ties a scene component to its AudioVoice, which holds all the sound settings except playOnShow.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldArchive.h"

namespace engine {

// Only settings are copied, into a fresh voice, so the copy is not playing even if the original
// is.
AudioSource::AudioSource(const AudioSource& other) : Behaviour(other) {
    voice_->clip(other.clip());
    voice_->loop(other.loop());
    voice_->volume(other.volume());
    voice_->pitch(other.pitch());
    playOnShow_ = other.playOnShow_;
}

void AudioSource::onEnabled() {
    if (playOnShow_)
        play();
}

void AudioSource::play() {
    if (isActiveAndEnabled())
        voice_->play();
}

void AudioSource::serialize(FieldArchive& ar) {
    std::shared_ptr<AudioClip> c = clip();
    bool l = loop();
    float v = volume(), p = pitch();
    ar("clip", c)("loop", l)("volume", v)("pitch", p)("playOnShow", playOnShow_);
    // The locals carry values both ways; on loading they go back through the setters, so the
    // voice's own rules, such as volume clamping, still apply.
    if (ar.loading()) {
        clip(std::move(c));
        loop(l);
        volume(v);
        pitch(p);
    }
}

namespace audio {
void registerComponents(ComponentRegistry& r) {
    r.add<AudioSource>("AudioSource");
    r.add<AudioListener>("AudioListener");
}
} // namespace audio

} // namespace engine
