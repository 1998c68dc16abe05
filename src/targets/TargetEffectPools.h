#pragma once
// The effect and sound pools every target owns, filled once from its
// effect-group row, one text entry per moment of the target's life:
//   effects  "spark,,smoke"            templates "Prefabs/Effect/effects/<name>"
//   hits     "1,2&spark,spark"         score indices paired with effect names
//   sounds   "hit_a,bell@2"            clips "Sound/<name>", "@n" binds a score index
// Effects are instantiated at load, inactive under the target, so a hit only
// moves and shows an existing object. The templates and clips are shared with
// other targets and the loaders' caches: the pools hold references to them
// and destroy only the instances they made.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "src/data/CommonDefines.h"
#include "src/targets/TargetEnums.h"

class CachedManager;

namespace TargetPoolText {
// The parts of `text` between `sep`, empty parts included ("a,,b" gives three).
std::vector<std::string> split(std::string_view text, char sep);
// A whole decimal int, or false (sign allowed, nothing else).
bool parseInt(std::string_view text, int& out);
} // namespace TargetPoolText

template <typename T> class TargetEffectObject {
public:
    static constexpr std::string_view kEffectRoot = "Prefabs/Effect/effects/";

    virtual ~TargetEffectObject() = default;

    // One slot per entry of the list, in order; an empty or missing entry
    // leaves its slot empty. An empty effect list changes nothing.
    virtual void load(CachedManager* /*targetMgr*/, TargetEffStatus status, const std::string& SpecOne) {
        if (Tarvo::Data::CommonDefines::IsEmptyString(std::string_view(SpecOne)))
            return;
        const auto names = TargetPoolText::split(SpecOne, ',');
        std::vector<T> slots(names.size());
        for (size_t i = 0; i < names.size(); ++i)
            if (!names[i].empty())
                slots[i] = loadResource(std::string(kEffectRoot) + names[i]);
        m_FxSampe[status] = std::move(slots);
    }
    virtual const std::vector<T>* getTargetEffect(TargetEffStatus status) const {
        auto it = m_FxSampe.find(status);
        return it == m_FxSampe.end() ? nullptr : &it->second;
    }
    // Releases every loaded template or clip (they stay alive for whoever else
    // holds them).
    virtual void clearAll() { m_FxSampe.clear(); }

    std::map<TargetEffStatus, std::vector<T>> m_FxSampe;

protected:
    // The built-in resource at `path`, or none with the "fullpath : " line.
    static T loadResource(const std::string& path) {
        using Asset = typename T::element_type;
        engine::Assets* assets = engine::Assets::currentOrNull();
        T found = assets ? assets->resources().load<Asset>(path) : nullptr;
        if (!found)
            engine::log::warning("fullpath : " + path);
        return found;
    }
};

class TargetFx : public TargetEffectObject<std::shared_ptr<engine::Template>> {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    void load(CachedManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) override;
    // The base load, then one inactive instance per template under parent().
    // Instances of an earlier load of the status are destroyed first.
    void generallyLoad(CachedManager* targetMgr, TargetEffStatus status, const std::string& SpecOne);
    // "indices&names": one instance per distinct name, each index bound to
    // the instance of its name.
    void onlyLoadHit(CachedManager* targetMgr, const std::string& SpecOne);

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
    void destroyInstances(TargetEffStatus status);
    engine::Ref<engine::GameObject> parent_;
};

class TargetAudioPool : public TargetEffectObject<std::shared_ptr<engine::AudioClip>> {
public:
    static constexpr std::string_view kSoundRoot = "Sound/";

    // "name" or "name@index"; index 0 (or none) joins the unbound list.
    void load(CachedManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) override;
    // The clip bound to a score index, else a random unbound one, or none.
    virtual std::shared_ptr<engine::AudioClip> getTargetEffect(TargetEffStatus status, int index) const;
    virtual std::shared_ptr<engine::AudioClip> getRandomTargetEffect(TargetEffStatus status) const;
    using TargetEffectObject::getTargetEffect;
    void clearAll() override;

    std::map<TargetEffStatus, std::map<int, std::shared_ptr<engine::AudioClip>>> m_Audios;
};
