#pragma once
// The player's saved progress ("usr.bin"): the record, the saved object that
// holds it, and the partial snapshot the shop screen takes.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/core/Int32Fog.h"
#include "src/data/DataObject.h"
#include "src/data/PlayerTypes.h"

namespace Tarvo::Data {

// A new record has heartUtcTicks -1 and every other field zero, false or
// absent; LocalUserManager::makeDefaultValue fills in a new player's values.
struct LocalUser {
    using Ids = std::optional<std::vector<int32_t>>;

    Hand hand = Hand::LeftHand;
    int16_t mute = 0;
    int32_t level = 0;
    Int32Fog gold;
    int32_t cur_bow = 0;
    Ids owned_bow;
    std::optional<std::map<int32_t, int32_t>> owned_bow_pieces;
    int32_t cur_box_level = 0;
    int32_t cur_arrow = 0;
    Ids owned_Arrow;
    int32_t cur_cross_hair = 0;
    Ids owned_cross_hair;
    int32_t cur_arm = 0;
    Ids owned_arm;
    std::optional<std::vector<MedalData>> levelMedal;
    int64_t heartUtcTicks = -1;
    int32_t RewardBowId = 0;
    int32_t RewardCodeCount = 0;
    bool hasRate = false;
    int32_t luckOutLevel = 0;

    engine::io::json::Json toJson() const;
    // Members present with a value of the right kind are taken; the others
    // keep their values. False when obj is not an object.
    bool fromJson(const engine::io::json::Json& obj);
};

class LocalUserData : public DataObject {
public:
    static constexpr const char* kFileName = "usr.bin";

    Relevant KindOfRelevant() const override { return Relevant::DeviceRelevant; }
    std::string localFileName() const override { return kFileName; }
    std::unique_ptr<DataObject> newInstance() const override { return std::make_unique<LocalUserData>(); }

    std::optional<LocalUser> user;

protected:
    void writeFields(engine::io::json::Json& obj) const override;
    void readFields(const engine::io::json::Json& obj) override;
};

class LocalUserCmp {
public:
    // hand, mute, level, gold, the current and owned arms, bows, crosshairs and
    // arrows (copied arrays), heartUtcTicks, RewardBowId and RewardCodeCount;
    // the rest keeps a new record's values.
    static LocalUser CheapCopy(const LocalUser& a);
};

} // namespace Tarvo::Data
