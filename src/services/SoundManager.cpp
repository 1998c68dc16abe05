#include "src/services/SoundManager.h"

#include <cmath>

#include "engine/base/Log.h"
#include "src/core/Core.h"
#include "src/core/GamePlayFSM.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/data/SoundProxy.h"
#include "src/services/SoundEngine.h"
#include "src/services/SoundLoader.h"

namespace Tarvo::Sound {

using Loader::ResCacheMode;

namespace {
constexpr int32_t kMusicMask = SoundEngine::AUDIO_BGM_MUSK;
constexpr int32_t kEffectMask = SoundEngine::AUDIO_FX_MUSK;

bool has(MuteType flags, MuteType bit) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(bit)) != 0;
}
} // namespace

SoundManager::SoundManager() : loader(SoundLoader::Instance()) {}

void SoundManager::Install() {
    TarvoCore::Core::services().sound = []() -> SoundManager* {
        SoundManager* manager = Instance();
        if (TarvoCore::Core::GameFSM)
            TarvoCore::Core::GameFSM->registerStateReceiver(static_cast<FSM::IGameState*>(manager));
        return manager;
    };
}

SoundEngine* SoundManager::soundEngine() {
    if (!engine)
        engine = SoundEngine::Instance();
    return engine.get();
}

MuteType SoundManager::muteType() {
    if (!playerProxy && TarvoCore::Core::DCore)
        playerProxy = TarvoCore::Core::DCore->getNetworkProxy<Data::PlayerProxy>();
    return playerProxy ? MuteTypeCls::fromStored(playerProxy->MuteType()) : MuteType::None;
}

bool SoundManager::muted(MuteType group) {
    return MuteTypeCls::check(muteType(), group);
}

bool SoundManager::row(int32_t id, Row& out) {
    if (!soundProxy && TarvoCore::Core::DCore)
        soundProxy = TarvoCore::Core::DCore->getConfigProxy<Data::SoundProxy>(Data::DataSource::FromLocal);
    auto r = soundProxy ? soundProxy->get(id) : nullptr;
    if (!r || !r->name || r->name->empty()) {
        if (warnedIds_.insert(id).second)
            engine::log::warning("sound: no clip for sound id " + std::to_string(id));
        return false;
    }
    out.name = *r->name;
    out.vol = std::isnan(r->vol) ? 1.0f : std::clamp(r->vol, 0.0f, 1.0f);
    return true;
}

int32_t SoundManager::playInGroup(const Clip& clip, MuteType musk, bool loop, float vol) {
    SoundEngine* e = soundEngine();
    if (!clip || !e)
        return -1;
    if (has(musk, MuteType::SoundEff))
        return e->PlayClip(clip, kEffectMask, loop, vol);
    if (has(musk, MuteType::BG)) {
        ++musicTicket_; // a synchronous start wins over one still loading
        return e->PlayClipForce(clip, kMusicMask, loop, vol);
    }
    return -1;
}

void SoundManager::playLoaded(const std::string& name, MuteType musk, bool loop, float vol) {
    const bool music = !has(musk, MuteType::SoundEff);
    const uint64_t ticket = music ? ++musicTicket_ : effectTicket_;
    loader->LoadAsync(name, ResCacheMode::No_Cache, [=, this](Clip clip, const std::string&) {
        if ((music ? musicTicket_ : effectTicket_) != ticket || muted(musk))
            return;
        playInGroup(clip, musk, loop, vol);
    });
}

void SoundManager::Play(const std::string& name, MuteType musk, bool loop, float vol) {
    if (muted(musk))
        return;
    playLoaded(name, musk, loop, vol);
}

int32_t SoundManager::PlayCache(const std::string& name, MuteType musk, bool loop, float vol) {
    if (muted(musk))
        return -1;
    return playInGroup(loader->Load(name, ResCacheMode::Cache), musk, loop, vol);
}

void SoundManager::PlayBGM(int32_t ID, bool loop) {
    if (MuteTypeCls::check(muteType(), MuteType::BG))
        return;
    Row r;
    if (!row(ID, r))
        return;
    playLoaded(r.name, MuteType::BG, loop, r.vol);
}

int32_t SoundManager::PlaySoundfx(int32_t ID, bool loop) {
    if (MuteTypeCls::check(muteType(), MuteType::SoundEff))
        return -1;
    Row r;
    if (!row(ID, r))
        return -1;
    Clip clip = loader->Load(r.name, ResCacheMode::Cache);
    SoundEngine* e = soundEngine();
    return clip && e ? e->PlayClip(clip, kEffectMask, loop, r.vol) : -1;
}

int32_t SoundManager::PlaySoundfx(SoundEnum se, bool loop) {
    return se == SoundEnum::None ? -1 : PlaySoundfx(static_cast<int32_t>(se), loop);
}

int32_t SoundManager::FadeInSound(SoundEnum se, bool loop, float fade) {
    return se == SoundEnum::None ? -1 : FadeInSoundFx(static_cast<int32_t>(se), loop, fade);
}

int32_t SoundManager::FadeInSoundFx(int32_t id, bool loop, float fade) {
    if (MuteTypeCls::check(muteType(), MuteType::SoundEff))
        return -1;
    Row r;
    if (!row(id, r))
        return -1;
    Clip clip = loader->Load(r.name, ResCacheMode::Cache);
    SoundEngine* e = soundEngine();
    return clip && e ? e->PlayClip(clip, loop, fade) : -1;
}

void SoundManager::FadeOutSound(int32_t layer, float fade) {
    if (layer < 0 || layer >= SoundEngine::AUDIO_SOURCE_MAX_COUNT)
        return;
    if (SoundEngine* e = soundEngine())
        e->SetVolume(layer, 0.0f, fade);
}

int32_t SoundManager::PlayClip(const Clip& c, bool /*loop*/, MuteType flag) {
    if (muted(flag) || !c)
        return -1;
    SoundEngine* e = soundEngine();
    return e ? e->PlayClip(c, false) : -1;
}

void SoundManager::Stop(int32_t layer) {
    if (layer < 0)
        return;
    if (layer == 0)
        ++musicTicket_;
    if (SoundEngine* e = soundEngine())
        e->StopChannel(layer);
}

void SoundManager::StopAll() {
    ++musicTicket_;
    ++effectTicket_;
    if (SoundEngine* e = soundEngine())
        e->StopAllExcept(0);
}

float SoundManager::getSoundTime(int32_t ID) {
    Row r;
    if (!row(ID, r))
        return 0.0f;
    Clip clip = loader->Load(r.name, ResCacheMode::Cache);
    return clip ? clip->length() : 0.0f;
}

void SoundManager::OnMuteChanged(FSM::StateParam<FSM::GameState>& param) {
    if (param.NowGameState != FSM::GameState::MuteChanged)
        return;
    const auto* flags = std::any_cast<int16_t>(&param.obj);
    if (!flags || !MuteTypeCls::check(MuteTypeCls::fromStored(*flags), MuteType::SoundEff))
        return;
    ++effectTicket_;
    if (SoundEngine* e = soundEngine())
        e->StopAllExcept(kMusicMask);
}

} // namespace Tarvo::Sound
