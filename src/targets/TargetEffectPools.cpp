#include "src/targets/TargetEffectPools.h"

#include "engine/audio/AudioClip.h"

const TargetFx::Objects* TargetFx::getFxList(TargetEffStatus status) const {
    auto it = m_FxGameObj.find(status);
    return it == m_FxGameObj.end() ? nullptr : &it->second;
}

engine::GameObject* TargetFx::getFxList(TargetEffStatus status, int scoreIdx) const {
    if (status != TargetEffStatus::Hit)
        return nullptr;
    auto it = mHitFx.find(scoreIdx);
    if (it == mHitFx.end())
        it = mHitFx.find(0);
    return it == mHitFx.end() ? nullptr : it->second.get();
}

void TargetFx::clearAll() {
    TargetEffectObject::clearAll();
    m_FxGameObj.clear();
    mHitFx.clear();
}

std::shared_ptr<engine::AudioClip> TargetAudioPool::getTargetEffect(TargetEffStatus status, int index) const {
    if (auto s = m_Audios.find(status); s != m_Audios.end())
        if (auto c = s->second.find(index); c != s->second.end())
            return c->second;
    return getRandomTargetEffect(status);
}

std::shared_ptr<engine::AudioClip> TargetAudioPool::getRandomTargetEffect(TargetEffStatus) const {
    return nullptr;
}

void TargetAudioPool::clearAll() {
    TargetEffectObject::clearAll();
    m_Audios.clear();
}
