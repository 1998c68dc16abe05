#pragma once
// Shaders that weather effects need put back after loading, chosen by the
// effect object's name in any letter case. Each repair goes to the particle
// renderer of the child at its path below the effect object. Unknown effects
// and paths are skipped silently. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "src/targets/MissingFieldSuit.h"

namespace engine {
class GameObject;
}

namespace Tarvo::Missing {

class IEnvironment_Missing_Rebuild {
public:
    virtual ~IEnvironment_Missing_Rebuild() = default;
    virtual std::vector<MissingFieldSuit> getMissing() const = 0;
};

// "environment_effect_raindrop"
class Multiply : public IEnvironment_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};
// "environment_effect_rainstorm"
class ParticleSoft : public IEnvironment_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};

class Env_Missing_Rebuild {
public:
    // The repair set of the effect; nullptr for an empty or unknown name.
    static std::unique_ptr<IEnvironment_Missing_Rebuild> getHandler(const std::string& env_name);
    static void MakeUp(const std::string& env_name, engine::GameObject* go);
};

} // namespace Tarvo::Missing
