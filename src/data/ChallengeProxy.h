#pragma once
// The levels. Table file "ChallengeData.cfg".

#include <cstdint>
#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class ChallengeProxy : public KVProtoBase<Protobuf::ProChallengeData, Protobuf::ProChallengeDataFamilly> {
public:
    std::string configFileName() override { return "ChallengeData.cfg"; }
    // The table itself (challenge id to row, in table order).
    const Container& getChallenge() const { return instance; }
    int32_t totalChallengeCount() const { return static_cast<int32_t>(instance.size()); }
};

} // namespace Tarvo::Data
