#pragma once
// A challenge's settings placed in a layout: its limit, the three medal
// scores and where the player stands. Data only; nothing reads it per frame.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "src/data/proto/ProConfig.h"

class ChallengeData : public engine::Component {
public:
    Tarvo::Protobuf::Enum_ConstraintType constraintType = Tarvo::Protobuf::Enum_ConstraintType::Count;
    int32_t ConstraintValue = 0;
    int32_t CopperScore = 0;
    int32_t SilverScore = 0;
    int32_t GoldScore = 0;
    glm::vec3 DefaultPlayerPos{0.0f};

    void serialize(engine::FieldArchive& ar) override;
};
