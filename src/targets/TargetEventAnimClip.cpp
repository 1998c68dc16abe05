/*
 * Resolves a clip entry to an animation clip through the manager's asset cache, or gives nullptr
 * when any step fails.
 */
#include "src/targets/TargetEventAnimClip.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/AnimationClip.h"
#include "src/core/VexaUtils.h"
#include "src/data/CommonDefines.h"
#include "src/targets/CachedManager.h"

std::shared_ptr<engine::AnimationClip> TargetEventAnimClip::load(CachedManager* mgr,
                                                                 const std::string& clipEntry) {
    if (!mgr || Tarvo::Data::CommonDefines::IsEmptyString(std::string_view(clipEntry)))
        return nullptr;
    auto handle = VexaUtils::findDefaultHandle(clipEntry, '#');
    auto name = VexaUtils::findAssetName(clipEntry, '#');
    if (!handle || !name)
        return nullptr;
    // Only the bundle part is lowered; the clip name keeps its case. "Birds#FlyIn" asks for
    // "FlyIn" in "TargetsEtc/birds".
    std::string lower = *handle;
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The cast gives nullptr for an asset of another type.
    return std::dynamic_pointer_cast<engine::AnimationClip>(
        mgr->loadAsset(std::string(Eff_Base) + "/" + lower, *name));
}
