#pragma once
// A terrorist row of "Terrorist.cfg": a target that walks from one point to
// another and attacks at an interval.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Math.h"
#include "src/data/UniqueBaseData.h"

namespace Tarvo::Data {

class TerroristConfig : public UniqueBaseData<int32_t> {
public:
    int32_t getKey() const override { return ID; }

    int32_t ID = 0;
    int32_t targetId = 0;
    engine::vec3 startPos{0.0f};
    engine::vec3 endPos{0.0f};
    float delay = 0;
    std::string anim;
    float duration = 0;
    float attackInterval = 0;
};

// Vectors are objects {"x", "y", "z"}.
void from_json(const nlohmann::json& j, TerroristConfig& row);
void to_json(nlohmann::json& j, const TerroristConfig& row);

} // namespace Tarvo::Data
