#pragma once
// Finds a target's object template and animation clips in the built-in
// resources, preferring the running A/B variant's "v<k>/" folder, and loads
// the shatter gauge and the score pop-up asynchronously. Ids 100001..199999
// are targets of the old resource generation, kept in the "_old" folders.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"

namespace engine {
class AnimationClip;
class GameObject;
class Template;
} // namespace engine

// How a target's resources are made; nothing branches on it yet.
enum class LoadMethod : int32_t { Prefab = 0, PlaceHolder = 1, AssetBundle = 2 };

class TargetObjLoader {
public:
    static constexpr const char* TargetRootPath = "Prefabs/Targets/";
    static constexpr const char* TargetOldPath = "Prefabs/Targets_old/";
    static constexpr const char* AnimRootPath = "Prefabs/AnimationClips/";
    static constexpr const char* AnimOldPath = "Prefabs/AnimationClips_old/";
    static constexpr const char* ShatterMeshPath = "UnPack/shatter_mesh";
    static constexpr const char* ScoreAnimPath = "UnPack/score_anim";

    using Done = std::function<void(engine::GameObject&)>;

    static bool isOldVersion(int32_t id) { return id >= 100001 && id <= 199999; }

    static std::shared_ptr<engine::Template> loadTargetRes(std::string_view name, int32_t id, bool inEdit);
    static std::shared_ptr<engine::AnimationClip> loadAnimationClipRes(std::string_view name, int32_t id,
                                                                       bool inEdit);
    // root + "v<k>/" + name for a running variant k > 0, else (or when that
    // gives nothing) root + name; nullptr without built-in resources.
    static std::shared_ptr<engine::Asset> loadVerResource(std::string_view root, std::string_view name,
                                                          const std::type_info& type);
    template <typename T>
    static std::shared_ptr<T> loadVerResource(std::string_view root, std::string_view name) {
        return std::dynamic_pointer_cast<T>(loadVerResource(root, name, typeid(T)));
    }

    // Loads the gauge, instantiates it under `parent` at `localPos` and calls done.
    static void loadTargetShatter(engine::GameObject* parent, Done done, bool inEdit,
                                  const engine::vec3& localPos);
    // Loads the pop-up, instantiates it without parent and calls done.
    static void loadTargetScore(Done done);

    // The running variant number (0 without a data core or variant).
    static int32_t runningVariant();
};
