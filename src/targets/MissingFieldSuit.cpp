/*
 * Changes the shared material itself, so other renderers using the same material show the new
 * shader as well.
 */
#include "src/targets/MissingFieldSuit.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Tarvo::Missing {

void SetSharedShader(engine::Renderer* renderer, const std::string& shaderName) {
    if (!renderer)
        return;
    if (auto material = renderer->sharedMaterial())
        material->shader(engine::Shader::find(shaderName));
}

} // namespace Tarvo::Missing
