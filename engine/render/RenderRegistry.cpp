/*
 * Storage for lists of raw, non-owning pointers, so an entry must leave its list before the object
 * dies.
 */
#include "engine/render/RenderRegistry.h"

namespace engine {

std::vector<Camera*> RenderRegistry::cameras_;
std::vector<Renderer*> RenderRegistry::renderers_;
std::vector<ParticleSystem*> RenderRegistry::particleSystems_;
std::vector<Light*> RenderRegistry::lights_;
std::vector<Projector*> RenderRegistry::projectors_;

} // namespace engine
