#pragma once
// The effect and sound pools every target owns, filled from its effect-group
// row. This is their surface as the target calls it: loading remembers
// nothing yet and every lookup answers none, so a target plays no effect or
// sound of its own until the pools are filled in.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/targets/TargetEnums.h"

namespace engine {
class AudioClip;
}
class CachedManager;

template <typename T> class TargetEffectObject {
public:
    virtual ~TargetEffectObject() = default;
    virtual void load(CachedManager* /*targetMgr*/, TargetEffStatus /*status*/,
                      const std::string& /*SpecOne*/) {}
    virtual const std::vector<T>* getTargetEffect(TargetEffStatus status) const {
        auto it = m_FxSampe.find(status);
        return it == m_FxSampe.end() ? nullptr : &it->second;
    }
    virtual void clearAll() { m_FxSampe.clear(); }

    std::map<TargetEffStatus, std::vector<T>> m_FxSampe;
};

class TargetFx : public TargetEffectObject<engine::Ref<engine::GameObject>> {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // The instances of a status, or none.
    virtual const Objects* getFxList(TargetEffStatus status) const;
    // The Hit instance of a score index (else of index 0), or none.
    virtual engine::GameObject* getFxList(TargetEffStatus status, int scoreIdx) const;
    void clearAll() override;

    engine::GameObject* parent() const { return parent_.get(); }
    void parent(engine::GameObject* p) { parent_.reset(p); }

    std::map<TargetEffStatus, Objects> m_FxGameObj;
    std::map<int, engine::Ref<engine::GameObject>> mHitFx;

private:
    engine::Ref<engine::GameObject> parent_;
};

class TargetAudioPool : public TargetEffectObject<std::shared_ptr<engine::AudioClip>> {
public:
    // The clip bound to a score index, else a random unbound one, or none.
    virtual std::shared_ptr<engine::AudioClip> getTargetEffect(TargetEffStatus status, int index) const;
    virtual std::shared_ptr<engine::AudioClip> getRandomTargetEffect(TargetEffStatus status) const;
    using TargetEffectObject::getTargetEffect;
    void clearAll() override;

    std::map<TargetEffStatus, std::map<int, std::shared_ptr<engine::AudioClip>>> m_Audios;
};
