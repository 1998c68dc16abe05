/*
 * Plays clips on a fixed set of audio sources and moves their volumes over time. The play methods
 * choose a channel by bit mask, set its volume and hand it to start. Each channel's fade lives in
 * four arrays under the same index: SetVolume writes them, and onUpdate works out the present
 * volume from them and the clock. OnAwake must have filled sources first, since a channel without
 * a source is ignored.
 */
#include "src/services/SoundEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace Tarvo::Sound {

namespace {
// Above zero, because onUpdate divides by the duration.
constexpr float kInstantFade = 1e-5f;

// NaN passes through std::clamp unchanged, so it is turned into silence first.
float clampVolume(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
} // namespace

float SoundEngine::now() {
    engine::World* world = engine::World::currentOrNull();
    return world ? world->time().time() : 0.0f;
}

void SoundEngine::OnAwake() {
    // The position in the array is the channel number used everywhere else.
    for (auto& s : sources)
        s = &gameObject().add<engine::AudioSource>();
    if (engine::GameObject* global = engine::GameObject::findWithTag("Global"))
        gameObject().setParent(global, engine::Reparent::KeepLocal);
    findCamera();
    oldVolume.fill(1.0f);
    newVolume.fill(1.0f);
    transitionStart.fill(0.0f);
    transitionTime.fill(kInstantFade);
    if (engine::World* world = engine::World::currentOrNull()) {
        // The handler captures this, so onDestroyed has to remove it before the object is gone.
        sceneToken_ =
            world->scenes().sceneLoaded.add([this](engine::Scene&, engine::LoadMode) { findCamera(); });
        subscribed_ = true;
    }
}

void SoundEngine::onDestroyed() {
    if (subscribed_)
        if (engine::World* world = engine::World::currentOrNull())
            world->scenes().sceneLoaded.remove(sceneToken_);
    subscribed_ = false;
}

void SoundEngine::findCamera() {
    engine::GameObject* camera = engine::GameObject::findWithTag("MainCamera");
    // Without a camera the last one found and the present position are kept.
    if (!camera)
        return;
    cam = camera;
    gameObject().transform().position(camera->transform().position());
}

engine::AudioSource* SoundEngine::source(int32_t i) const {
    return valid(i) ? sources[static_cast<std::size_t>(i)].get() : nullptr;
}

bool SoundEngine::isPlaying(int32_t i) const {
    engine::AudioSource* s = source(i);
    return s && s->isPlaying();
}

float SoundEngine::volume(int32_t i) const {
    engine::AudioSource* s = source(i);
    return s ? s->volume() : 0.0f;
}

void SoundEngine::SetVolume(int32_t i, float v) {
    engine::AudioSource* s = source(i);
    if (!s)
        return;
    v = clampVolume(v);
    const auto k = static_cast<std::size_t>(i);
    // Both ends get the same value, so onUpdate arrives at v whatever the clock says and does not
    // bring back an earlier fade.
    oldVolume[k] = newVolume[k] = v;
    transitionStart[k] = now();
    transitionTime[k] = kInstantFade;
    s->volume(v);
}

void SoundEngine::SetVolume(int32_t i, float v, float time) {
    engine::AudioSource* s = source(i);
    if (!s)
        return;
    // Written as a negation so that a NaN time also takes the immediate path.
    if (!(time > 0.0f)) {
        SetVolume(i, v);
        return;
    }
    const auto k = static_cast<std::size_t>(i);
    // Starts from the volume heard now, so a fade that interrupts another one does not jump.
    oldVolume[k] = s->volume();
    newVolume[k] = clampVolume(v);
    transitionStart[k] = now();
    transitionTime[k] = time;
}

void SoundEngine::SetVolume(const Clip& clip, float v) {
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (source(i) && source(i)->clip() == clip)
            SetVolume(i, v);
}

void SoundEngine::SetVolume(const Clip& clip, float v, float time) {
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (source(i) && source(i)->clip() == clip)
            SetVolume(i, v, time);
}

int32_t SoundEngine::start(int32_t i, const Clip& clip, bool loop) {
    engine::AudioSource* s = source(i);
    // A null clip leaves the channel as it was.
    if (!s || !clip)
        return -1;
    s->stop();
    s->clip(clip);
    s->loop(loop);
    s->play();
    return i;
}

int32_t SoundEngine::PlayClip(const Clip& clip, bool loop) {
    return PlayClip(clip, AUDIO_FX_MUSK, loop, 1.0f);
}

int32_t SoundEngine::PlayClip(const Clip& clip, bool loop, float time) {
    const int32_t i = PlayClip(clip, AUDIO_FX_MUSK, loop, 0.0f);
    // The fade must be set before the next onUpdate, which would stop a channel whose volume and
    // target are both 0.
    if (i >= 0)
        SetVolume(i, 1.0f, time);
    return i;
}

int32_t SoundEngine::PlayClip(const Clip& clip, int32_t mask, bool loop, float volumn) {
    if (!clip)
        return -1;
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        // Bit i stands for channel i: mask 6 tries channel 1, then channel 2.
        if ((mask & (1 << i)) == 0 || isPlaying(i))
            continue;
        // Set before the start, so the clip does not begin at the volume the channel had before.
        SetVolume(i, volumn);
        return start(i, clip, loop);
    }
    return -1;
}

int32_t SoundEngine::PlayClipForce(const Clip& clip, int32_t mask, bool loop, float volumn) {
    if (!clip)
        return -1;
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        // Unlike PlayClip there is no test for a busy channel: with AUDIO_FX_MUSK this takes
        // channel 1 every time.
        if ((mask & (1 << i)) == 0)
            continue;
        SetVolume(i, volumn);
        return start(i, clip, loop);
    }
    return -1;
}

void SoundEngine::StopClip(const Clip& clip) {
    // isPlaying is true only for a channel with a source, so the pointer needs no further check.
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if (isPlaying(i) && source(i)->clip() == clip)
            source(i)->stop();
}

void SoundEngine::StopChannel(int32_t i) {
    if (engine::AudioSource* s = source(i))
        s->stop();
}

void SoundEngine::StopAllExcept(int32_t mask) {
    // The mask names the channels to spare: AUDIO_BGM_MUSK leaves channel 0 playing and stops the
    // effects.
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i)
        if ((mask & (1 << i)) == 0)
            StopChannel(i);
}

void SoundEngine::onUpdate() {
    const float t = now();
    for (int32_t i = 0; i < AUDIO_SOURCE_MAX_COUNT; ++i) {
        // An idle channel is skipped, but its fade is measured from the start time and so does not
        // wait for it.
        if (!isPlaying(i))
            continue;
        const auto k = static_cast<std::size_t>(i);
        const float duration = transitionTime[k] > 0.0f ? transitionTime[k] : kInstantFade;
        // The share of the fade that has passed, held to 0..1: from 1 to 0 over 2 seconds, begun
        // at 10, time 11 gives f = 0.5 and volume 0.5, and from 12 on the volume is 0.
        const float f = std::min(1.0f, std::max(0.0f, (t - transitionStart[k]) / duration));
        const float v = oldVolume[k] + (newVolume[k] - oldVolume[k]) * f;
        source(i)->volume(v);
        // The target is tested as well, since a fade in also has volume 0 at its first step and
        // must go on playing.
        if (newVolume[k] <= 0.0f && v <= 0.0f)
            source(i)->stop();
    }
}

} // namespace Tarvo::Sound
