/*
 * Copies a decoded challenge row field by field into the extended row and attaches the recording
 * it belongs to.
 */
#include "src/data/ProChallengeDataEx.h"

namespace Tarvo::Data {

void ProChallengeDataEx::create(std::shared_ptr<RecSimpleInfo> rsi, const Protobuf::ProChallengeData& data) {
    // A null rsi is stored as it comes, so readers of recSample must test it.
    recSample = std::move(rsi);
    ID = data.ID;
    FieldID = data.FieldID;
    ConstraintType = data.ConstraintType;
    ConstraintValue = data.ConstraintValue;
    Condition = data.Condition;
    Gold = data.Gold;
    Silver = data.Silver;
    Copper = data.Copper;
    RewardType = data.RewardType;
    RewardBow = data.RewardBow;
}

} // namespace Tarvo::Data
