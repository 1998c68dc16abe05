/*
 * Passes the challenge settings to the field archive under fixed names.
 */
#include "src/screens/ChallengeData.h"

#include "engine/scene/FieldArchive.h"

void ChallengeData::serialize(engine::FieldArchive& ar) {
    auto type = static_cast<int32_t>(constraintType);
    ar("constraintType", type);
    // Copied back so a value loaded into the int32_t reaches the enum field; on saving it changes
    // nothing.
    constraintType = static_cast<Tarvo::Protobuf::Enum_ConstraintType>(type);
    ar("ConstraintValue", ConstraintValue);
    ar("CopperScore", CopperScore);
    ar("SilverScore", SilverScore);
    ar("GoldScore", GoldScore);
    ar("DefaultPlayerPos", DefaultPlayerPos);
}
