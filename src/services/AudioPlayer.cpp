#include "src/services/AudioPlayer.h"

#include <any>

#include "src/services/SoundEngine.h"
#include "src/services/SoundLoader.h"
#include "src/services/SoundManager.h"

namespace Tarvo::Sound {

void AudioPlayer::PlaySoundfxOnce(const std::string& audioName) {
    SoundManager::Instance()->Play(audioName, MuteType::SoundEff, false, 1.0f);
}

void AudioPlayer::PlaySoundfxLoop(const std::string& audioName) {
    if (soundLayers.contains(audioName))
        return;
    const int32_t channel = SoundManager::Instance()->PlayCache(audioName, MuteType::SoundEff, true, 1.0f);
    if (channel >= 0)
        soundLayers[audioName] = channel;
}

void AudioPlayer::StopSoundfx(const std::string& audioName) {
    const auto it = soundLayers.find(audioName);
    if (it == soundLayers.end())
        return;
    const int32_t channel = it->second;
    soundLayers.erase(it);
    SoundEngine* engine = SoundEngine::Instance_noneCreate();
    const auto& cache = SoundLoader::Instance()->container;
    const auto clip = cache.find(audioName);
    engine::AudioSource* source = engine ? engine->source(channel) : nullptr;
    if (source && clip != cache.end() && source->isPlaying() && source->clip() == clip->second)
        SoundManager::Instance()->Stop(channel);
}

void AudioPlayer::PlayBGM() {
    SoundManager::Instance()->PlayBGM(static_cast<int32_t>(SoundEnum::BGM_LOBBY), true);
}

void AudioPlayer::bindMethods() {
    auto byName = [this](void (AudioPlayer::*fn)(const std::string&)) {
        return [this, fn](const std::any& arg) {
            if (const auto* name = std::any_cast<std::string>(&arg))
                (this->*fn)(*name);
        };
    };
    bindMethod("PlaySoundfxOnce", byName(&AudioPlayer::PlaySoundfxOnce));
    bindMethod("PlaySoundfxLoop", byName(&AudioPlayer::PlaySoundfxLoop));
    bindMethod("StopSoundfx", byName(&AudioPlayer::StopSoundfx));
    bindMethod("PlayBGM", std::function<void()>([this] { PlayBGM(); }));
}

} // namespace Tarvo::Sound
