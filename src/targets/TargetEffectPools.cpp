/*
 * Turns the text of an effect-group row into ready effect instances and sound clips. Loading an
 * effect list fills the base class's template slots, then TargetFx makes an inactive instance for
 * each filled slot and, for hits, maps score indices to those instances. TargetAudioPool keeps
 * unbound clips in the base map and clips tied to a score index in m_Audios. Lookups only read
 * these maps, and clearAll() empties them. The parent is read during the load, so it has to be set
 * before.
 */
#include "src/targets/TargetEffectPools.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"
#include "src/core/VexaUtils.h"

namespace TargetPoolText {

// Gives at least one part: an empty text yields one empty string, and a trailing separator adds an
// empty last part. Effect slots rely on this, as a part's position is its slot number.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// from_chars takes a minus but no plus, so a leading plus is dropped first. The ptr == end test
// refuses trailing text: "12x" returns false although `out` may already hold 12, so callers reset
// their value after a failure.
bool parseInt(std::string_view text, int& out) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

} // namespace TargetPoolText

// ---- effects ----

void TargetFx::load(CachedManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) {
    // Only Hit text has the "indices&names" form; the other moments use a plain list of names.
    if (status == TargetEffStatus::Hit)
        onlyLoadHit(targetMgr, SpecOne);
    else
        generallyLoad(targetMgr, status, SpecOne);
}

// Empty slots are skipped. Erasing the map entry afterwards is what lets the loop in clearAll()
// come to an end.
void TargetFx::destroyInstances(TargetEffStatus status) {
    auto it = m_FxGameObj.find(status);
    if (it == m_FxGameObj.end())
        return;
    for (auto& fx : it->second)
        if (fx)
            engine::GameObject::destroy(fx.get());
    m_FxGameObj.erase(it);
}

// An empty list returns before anything is destroyed, so instances of an earlier load stay.
void TargetFx::generallyLoad(CachedManager* targetMgr, TargetEffStatus status, const std::string& SpecOne) {
    if (Tarvo::Data::CommonDefines::IsEmptyString(std::string_view(SpecOne)))
        return;
    TargetEffectObject::load(targetMgr, status, SpecOne);
    const auto* templates = getTargetEffect(status);
    if (!templates)
        return;
    destroyInstances(status);
    // Sized like the templates, so instance i belongs to name i; a missing template leaves its
    // slot empty and does not shift the rest.
    Objects instances(templates->size());
    for (size_t i = 0; i < templates->size(); ++i) {
        const auto& tpl = (*templates)[i];
        if (!tpl)
            continue;
        engine::GameObject& go = tpl->instantiate();
        go.setActive(false);
        VexaUtils::AddChild(&go, parent());
        instances[i].reset(&go);
    }
    m_FxGameObj[status] = std::move(instances);
}

void TargetFx::onlyLoadHit(CachedManager* targetMgr, const std::string& SpecOne) {
    if (Tarvo::Data::CommonDefines::IsEmptyString(std::string_view(SpecOne)))
        return;
    const size_t amp = SpecOne.find('&');
    // Without '&', or with nothing after it, the text is ignored and the earlier hit effects stay.
    if (amp == std::string::npos || amp + 1 == SpecOne.size())
        return;
    const auto indices = TargetPoolText::split(std::string_view(SpecOne).substr(0, amp), ',');
    const auto names = TargetPoolText::split(std::string_view(SpecOne).substr(amp + 1), ',');
    std::vector<std::string> distinct;
    std::map<int, std::string> bound;
    // "1,2&spark,spark" gives one distinct name and binds 1 and 2 to it, so both scores share an
    // instance. A name with no index, or with an unreadable one, goes to 0, the fallback of
    // getFxList(): in "1&a,b", a gets 1 and b gets 0.
    for (size_t i = 0; i < names.size(); ++i) {
        if (std::find(distinct.begin(), distinct.end(), names[i]) == distinct.end())
            distinct.push_back(names[i]);
        int idx = 0;
        if (i >= indices.size() || !TargetPoolText::parseInt(indices[i], idx))
            idx = 0;
        bound[idx] = names[i];
    }
    std::string joined;
    for (size_t i = 0; i < distinct.size(); ++i)
        joined += (i ? "," : "") + distinct[i];
    // Cleared before the load below, which destroys the instances these entries refer to.
    mHitFx.clear();
    generallyLoad(targetMgr, TargetEffStatus::Hit, joined);
    const Objects* hits = getFxList(TargetEffStatus::Hit);
    if (!hits)
        return;
    for (const auto& [idx, name] : bound) {
        // An instance may carry the copy suffix after its template's name, so both spellings are
        // compared.
        const std::string copyName = name + std::string(engine::GameObject::copySuffix);
        for (const auto& fx : *hits) {
            if (fx && (fx->name() == copyName || fx->name() == name)) {
                mHitFx[idx] = fx;
                break;
            }
        }
    }
}

const TargetFx::Objects* TargetFx::getFxList(TargetEffStatus status) const {
    auto it = m_FxGameObj.find(status);
    return it == m_FxGameObj.end() ? nullptr : &it->second;
}

// Only Hit has score bindings; another status gives none even when it has instances.
engine::GameObject* TargetFx::getFxList(TargetEffStatus status, int scoreIdx) const {
    if (status != TargetEffStatus::Hit)
        return nullptr;
    auto it = mHitFx.find(scoreIdx);
    if (it == mHitFx.end())
        it = mHitFx.find(0);
    return it == mHitFx.end() ? nullptr : it->second.get();
}

// The instances are destroyed, while the templates are merely released, as others may hold them.
void TargetFx::clearAll() {
    TargetEffectObject::clearAll();
    while (!m_FxGameObj.empty())
        destroyInstances(m_FxGameObj.begin()->first);
    mHitFx.clear();
}

// ---- sounds ----

void TargetAudioPool::load(CachedManager*, TargetEffStatus status, const std::string& SpecOne) {
    if (Tarvo::Data::CommonDefines::IsEmptyString(std::string_view(SpecOne)))
        return;
    // Both lists are built aside and replace the old ones together at the end, so a reload never
    // mixes two texts.
    std::vector<std::shared_ptr<engine::AudioClip>> unbound;
    std::map<int, std::shared_ptr<engine::AudioClip>> table;
    for (const std::string& entry : TargetPoolText::split(SpecOne, ',')) {
        if (Tarvo::Data::CommonDefines::IsEmptyString(std::string_view(entry)))
            continue;
        std::string name = entry;
        int index = 0;
        const auto parts = TargetPoolText::split(entry, '@');
        // "bell@2" becomes clip "bell" at index 2. An entry with no '@', or with more than one, is
        // taken whole as the clip name and stays unbound.
        if (parts.size() == 2) {
            name = parts[0];
            if (!TargetPoolText::parseInt(parts[1], index)) {
                engine::log::warning("targets: sound entry \"" + entry +
                                     "\" has no decimal index; it is unbound");
                // parseInt() may have written a partial number before failing; 0 sends the clip to
                // the unbound list.
                index = 0;
            }
        }
        auto clip = loadResource(std::string(kSoundRoot) + name);
        if (index != 0)
            table[index] = std::move(clip);
        else
            unbound.push_back(std::move(clip));
    }
    m_FxSampe[status] = std::move(unbound);
    m_Audios[status] = std::move(table);
}

// The random choice draws on unbound clips only, so a clip bound to one score is not heard for
// another.
std::shared_ptr<engine::AudioClip> TargetAudioPool::getTargetEffect(TargetEffStatus status, int index) const {
    if (auto s = m_Audios.find(status); s != m_Audios.end())
        if (auto c = s->second.find(index); c != s->second.end())
            return c->second;
    return getRandomTargetEffect(status);
}

std::shared_ptr<engine::AudioClip> TargetAudioPool::getRandomTargetEffect(TargetEffStatus status) const {
    const auto* clips = getTargetEffect(status);
    if (!clips || clips->empty())
        return nullptr;
    // The choice uses the world's generator; with no world the first clip is taken.
    engine::World* world = engine::World::currentOrNull();
    return world ? world->random().pick(*clips) : clips->front();
}

void TargetAudioPool::clearAll() {
    TargetEffectObject::clearAll();
    m_Audios.clear();
}
