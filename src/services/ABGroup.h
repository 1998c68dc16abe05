#pragma once
// Access to the running A/B variant for game classes: ABGroup for plain
// classes, ABGroupVexa for components. mGroup() is the data hub's variant,
// nullptr while the data hub does not exist.

#include "engine/scene/Component.h"

namespace Tarvo::Data {
class ABVersion;
}

class ABGroup {
public:
    virtual ~ABGroup() = default;
    Tarvo::Data::ABVersion* mGroup() const;
};

class ABGroupVexa : public engine::Behaviour {
public:
    ABGroupVexa() = default;
    ABGroupVexa(const ABGroupVexa& other) : engine::Behaviour(other) {}
    Tarvo::Data::ABVersion* mGroup() const;
};
