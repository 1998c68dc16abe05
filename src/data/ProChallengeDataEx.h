#pragma once
// A challenge row extended with the recording it belongs to.

#include <memory>

#include "src/data/proto/ProConfigRows.h"

// The short description of a recorded match (services).
class RecSimpleInfo;

namespace Tarvo::Data {

class ProChallengeDataEx : public Protobuf::ProChallengeData {
public:
    // Stores rsi, then copies every field that ProChallengeData declares from data.
    void create(std::shared_ptr<RecSimpleInfo> rsi, const Protobuf::ProChallengeData& data);

    std::shared_ptr<RecSimpleInfo> recSample;
};

} // namespace Tarvo::Data
