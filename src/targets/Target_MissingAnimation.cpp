// The animation repairs of Target_Missing (see Target_Missing.h). Kept apart
// from the render-side repairs: the animation and texture headers cannot
// share one source file.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/VexaUtils.h"
#include "src/data/Missing_Anim_Config.h"
#include "src/targets/Field_Missing.h"
#include "src/targets/Target_Missing.h"

namespace Tarvo::Missing {

namespace {

constexpr const char* kRootMark = "@root";
constexpr const char* kAddMark = "@add#";

std::string withoutAll(std::string text, const std::string& mark) {
    // The search starts from the front again after each cut, so a mark formed by joining the two
    // ends is removed as well. The mark must not be empty: an empty one is found every time and
    // the loop would not end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark))
        text.erase(at, mark.size());
    return text;
}

} // namespace

// Walks two parallel lists of the row: asset_makeup[i] names the pooled object that carries the
// clip, gohierarchy_missing_anim[i] the part that receives it. With the path "Body@add#" the part
// "Body" gets a new Animation; with plain "Body" it must already have one.
void Target_Missing::MakeUpAnimation(const std::string& Target_Asset_fname, engine::GameObject* go) {
    if (!go)
        return;
    auto row = animRow(Target_Asset_fname);
    if (!row || row->asset_makeup.empty())
        return;
    const auto prefix = VexaUtils::findDefaultHandle(Target_Asset_fname);
    if (!prefix) {
        noHandler(Target_Asset_fname);
        return;
    }
    // Every clip of the row comes from one bundle, named after the prefix as LowerName gives it.
    const std::string bundleName = LowerName(*prefix);
    for (std::size_t i = 0; i < row->asset_makeup.size(); ++i) {
        const std::string& asset = row->asset_makeup[i];
        // "#" fills a place that needs no repair and keeps the later assets lined up with their
        // paths.
        if (asset == "#")
            continue;
        if (i >= row->gohierarchy_missing_anim.size()) {
            engine::log::warning("missing: \"" + Target_Asset_fname + "\" names no path for animation " +
                                 asset);
            continue;
        }
        const std::string& path = row->gohierarchy_missing_anim[i];
        auto bundle = pooledBundle(bundleName);
        Pooled* pooled = bundle ? pooledObject(asset, *bundle) : nullptr;
        // Only an entry made from a template has an object; a pooled plain asset gives nullptr
        // here and is skipped.
        engine::GameObject* source = pooled ? pooled->go.get() : nullptr;
        if (!source)
            continue;
        // The pooled object merely lends its clip and has to stay out of sight.
        source->setActive(false);
        auto* sourceAnim = source->get<engine::Animation>();
        auto clip = sourceAnim ? sourceAnim->clip() : nullptr;
        if (!clip)
            continue;
        const bool add = path.find(kAddMark) != std::string::npos;
        // "@root" anywhere in the path picks the target itself, whatever else the path says.
        // "@add#" is cut out before the search because it is no part of an object's name.
        engine::GameObject* receiver =
            path.find(kRootMark) != std::string::npos ? go : go->findPath(withoutAll(path, kAddMark));
        if (!receiver)
            continue;
        engine::Animation* anim =
            add ? &receiver->add<engine::Animation>() : receiver->get<engine::Animation>();
        if (!anim)
            continue;
        anim->clip(clip);
        // Clips are shared, so the loop goes on this player's state of it.
        if (engine::AnimationState* state = anim->addClip(clip))
            state->wrapMode(engine::WrapMode::Loop);
        // Runs once for each entry that gets this far, so a row whose entries are all skipped
        // leaves the pose alone.
        setTransform(Target_Asset_fname, go);
        // The clip is started by name, so it has to be added to the player first.
        anim->play(clip->name());
    }
}

} // namespace Tarvo::Missing
