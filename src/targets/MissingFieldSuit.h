#pragma once
// One repair of a field or a weather effect: the shader named ShaderName goes
// back on the material of the object at GoInHierarchy.

#include <string>

namespace engine {
class Renderer;
}

namespace Tarvo::Missing {

struct MissingFieldSuit {
    std::string GoInHierarchy;
    std::string ShaderName;
};

// Puts the shader of that name on the renderer's shared material; nothing
// without a renderer or a material.
void SetSharedShader(engine::Renderer* renderer, const std::string& shaderName);

} // namespace Tarvo::Missing
