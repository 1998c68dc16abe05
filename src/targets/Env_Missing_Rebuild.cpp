/*
 * Looks up which particle shaders a named weather effect needs and sets them on the effect's
 * children. MakeUp gets a short-lived handler by name, reads its list of child paths and shader
 * names, and hands each found child's renderer to SetSharedShader.
 */
#include "src/targets/Env_Missing_Rebuild.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "src/targets/Field_Missing.h"

namespace Tarvo::Missing {

std::vector<MissingFieldSuit> Multiply::getMissing() const {
    return {{"rain_drop", "Mobile/Particles/Multiply"}};
}

std::vector<MissingFieldSuit> ParticleSoft::getMissing() const {
    return {{"rain/fog", "Particles/Additive (Soft)"}};
}

std::unique_ptr<IEnvironment_Missing_Rebuild> Env_Missing_Rebuild::getHandler(const std::string& env_name) {
    // The name is lower-cased before the comparisons, so the literals below must be written in
    // lower case to match.
    const std::string name = LowerName(env_name);
    if (name == "environment_effect_raindrop")
        return std::make_unique<Multiply>();
    if (name == "environment_effect_rainstorm")
        return std::make_unique<ParticleSoft>();
    return nullptr;
}

void Env_Missing_Rebuild::MakeUp(const std::string& env_name, engine::GameObject* go) {
    auto handler = getHandler(env_name);
    if (!handler || !go)
        return;
    for (const MissingFieldSuit& suit : handler->getMissing())
        if (engine::GameObject* child = go->findPath(suit.GoInHierarchy))
            SetSharedShader(child->get<engine::ParticleSystemRenderer>(), suit.ShaderName);
}

} // namespace Tarvo::Missing
