#pragma once
// Loads a target's event clips from the "TargetsEtc" bundles through the
// manager's cache. A clip entry is "<handle>#<clip name>"; the bundle is
// "TargetsEtc/<handle in lower case>".

#include <memory>
#include <string>

namespace engine {
class AnimationClip;
}
class CachedManager;

class TargetEventAnimClip {
public:
    static constexpr const char* Eff_Base = "TargetsEtc";

    virtual ~TargetEventAnimClip() = default;
    // nullptr for an empty clip entry, one not of that form, or an object that is not a clip.
    virtual std::shared_ptr<engine::AnimationClip> load(CachedManager* mgr, const std::string& clipEntry);
};
