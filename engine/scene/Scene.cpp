/*
 * Answers lookups over a scene's root objects in their stored order, passing over roots that are
 * already being destroyed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(World& world, std::string name, int handle)
    : world_(&world), name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::roots() const {
    // The result is a separate list, so callers can destroy roots while walking it; it can be
    // shorter than rootCount(), which counts destroying roots too.
    std::vector<GameObject*> out;
    for (const auto& r : roots_)
        if (!r->destroying_)
            out.push_back(r.get());
    return out;
}

GameObject* Scene::findRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (!r->destroying_ && r->name() == name)
            return r.get();
    return nullptr;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& r : roots_)
        if (!r->destroying_)
            if (GameObject* f = r->findDeep(name))
                return f;
    return nullptr;
}

} // namespace engine
