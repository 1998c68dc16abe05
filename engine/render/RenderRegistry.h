#pragma once
// The render-side components that are active and enabled right now, in the
// order they became so. Components add themselves when enabled and remove
// themselves when disabled or destroyed; the pipeline reads these lists.

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class ParticleSystem;
class Light;
class Projector;

class RenderRegistry {
public:
    static std::vector<Camera*>& cameras() { return cameras_; }
    static std::vector<Renderer*>& renderers() { return renderers_; }
    static std::vector<ParticleSystem*>& particleSystems() { return particleSystems_; }
    static std::vector<Light*>& lights() { return lights_; }
    static std::vector<Projector*>& projectors() { return projectors_; }

    template <typename T> static void add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }
    template <typename T> static void remove(std::vector<T*>& list, T* item) { std::erase(list, item); }

private:
    static std::vector<Camera*> cameras_;
    static std::vector<Renderer*> renderers_;
    static std::vector<ParticleSystem*> particleSystems_;
    static std::vector<Light*> lights_;
    static std::vector<Projector*> projectors_;
};

} // namespace engine
