/*
 * Turns the player's record into JSON and back. LocalUserData stores the record under "user" and
 * relies on LocalUser's toJson and fromJson, which treat gold and the medal list through their own
 * helpers because those are not plain values. Loading is lenient: a missing key keeps what the
 * target already holds.
 */
#include "src/data/LocalUser.h"

namespace Tarvo::Data {
namespace json = engine::io::json;
using json::Json;

namespace {

Json writeGold(const Int32Fog& gold) {
    return Json{{"Value", gold.Value()}, {"Byte1", gold.Byte1()}, {"Byte2", gold.Byte2()},
                {"Byte3", gold.Byte3()}, {"Byte4", gold.Byte4()}, {"Byte5", gold.Byte5()},
                {"Byte6", gold.Byte6()}};
}

// The wrapper's bytes 1 to 4 are the bytes of "Value"; 5 and 6 are the spare ones.
void readGold(const Json& obj, Int32Fog& gold) {
    if (!obj.is_object())
        return;
    // Starting from the present content lets a missing key keep its part: with 500 held and only
    // "Byte5" in the object, the rebuilt wrapper still holds 500.
    int32_t value = gold.Value();
    uint8_t byte5 = gold.Byte5();
    uint8_t byte6 = gold.Byte6();
    json::Read(obj, "Value", value);
    json::Read(obj, "Byte5", byte5);
    json::Read(obj, "Byte6", byte6);
    // "Byte1" to "Byte4" are written but not read back, so only "Value" decides the amount.
    gold = Int32Fog::fromStored(value, byte5, byte6);
}

// An unset list becomes null and an empty one becomes [], a difference that readMedals restores.
Json writeMedals(const std::optional<std::vector<MedalData>>& medals) {
    if (!medals)
        return nullptr;
    Json a = Json::array();
    for (const auto& m : *medals)
        a.push_back(Json{{"ID", m.ID}, {"Medal", m.Medal}});
    return a;
}

void readMedals(const Json& value, std::optional<std::vector<MedalData>>& medals) {
    if (value.is_null()) {
        medals.reset();
        return;
    }
    if (!value.is_array())
        return;
    // The entries are gathered aside, so a bad one leaves medals untouched: for
    // [{"ID":1,"Medal":2}, 5] the first entry is dropped as well.
    std::vector<MedalData> out;
    for (const Json& e : value) {
        MedalData m;
        if (!e.is_object())
            return;
        json::Read(e, "ID", m.ID);
        json::Read(e, "Medal", m.Medal);
        out.push_back(m);
    }
    medals = std::move(out);
}

} // namespace

// The key spellings, such as the capital in "owned_Arrow", must match those in fromJson; a key
// that differs would be passed over on loading and its value lost.
Json LocalUser::toJson() const {
    Json o = Json::object();
    // The hand is stored by its name in kHandNames, so renaming an entry there affects files
    // already saved.
    json::WriteEnum(o, "hand", hand, json::EnumNames<Hand>(kHandNames));
    json::Write(o, "mute", mute);
    json::Write(o, "level", level);
    o["gold"] = writeGold(gold);
    json::Write(o, "cur_bow", cur_bow);
    json::Write(o, "owned_bow", owned_bow);
    json::Write(o, "owned_bow_pieces", owned_bow_pieces);
    json::Write(o, "cur_box_level", cur_box_level);
    json::Write(o, "cur_arrow", cur_arrow);
    json::Write(o, "owned_Arrow", owned_Arrow);
    json::Write(o, "cur_cross_hair", cur_cross_hair);
    json::Write(o, "owned_cross_hair", owned_cross_hair);
    json::Write(o, "cur_arm", cur_arm);
    json::Write(o, "owned_arm", owned_arm);
    o["levelMedal"] = writeMedals(levelMedal);
    json::Write(o, "heartUtcTicks", heartUtcTicks);
    json::Write(o, "RewardBowId", RewardBowId);
    json::Write(o, "RewardCodeCount", RewardCodeCount);
    json::Write(o, "hasRate", hasRate);
    json::Write(o, "luckOutLevel", luckOutLevel);
    return o;
}

bool LocalUser::fromJson(const Json& o) {
    if (!o.is_object())
        return false;
    json::ReadEnum(o, "hand", hand, json::EnumNames<Hand>(kHandNames));
    json::Read(o, "mute", mute);
    json::Read(o, "level", level);
    if (auto it = o.find("gold"); it != o.end())
        readGold(*it, gold);
    json::Read(o, "cur_bow", cur_bow);
    json::Read(o, "owned_bow", owned_bow);
    json::Read(o, "owned_bow_pieces", owned_bow_pieces);
    json::Read(o, "cur_box_level", cur_box_level);
    json::Read(o, "cur_arrow", cur_arrow);
    json::Read(o, "owned_Arrow", owned_Arrow);
    json::Read(o, "cur_cross_hair", cur_cross_hair);
    json::Read(o, "owned_cross_hair", owned_cross_hair);
    json::Read(o, "cur_arm", cur_arm);
    json::Read(o, "owned_arm", owned_arm);
    // The lookup comes first because a missing key must leave the list alone, while a null that is
    // present clears it.
    if (auto it = o.find("levelMedal"); it != o.end())
        readMedals(*it, levelMedal);
    json::Read(o, "heartUtcTicks", heartUtcTicks);
    json::Read(o, "RewardBowId", RewardBowId);
    json::Read(o, "RewardCodeCount", RewardCodeCount);
    json::Read(o, "hasRate", hasRate);
    json::Read(o, "luckOutLevel", luckOutLevel);
    return true;
}

void LocalUserData::writeFields(Json& obj) const {
    obj["user"] = user ? user->toJson() : Json(nullptr);
}

void LocalUserData::readFields(const Json& obj) {
    // An absent user is written as null, which is not an object, so reading it back keeps the
    // current user.
    auto it = obj.find("user");
    if (it == obj.end() || !it->is_object())
        return;
    // Reading into a fresh record gives missing keys their default values instead of those of the
    // user being replaced.
    LocalUser u;
    u.fromJson(*it);
    user = std::move(u);
}

// A partial copy: owned_bow_pieces, cur_box_level, levelMedal, hasRate and luckOutLevel keep their
// defaults in the result, so saving it in place of the original would lose them. A field added to
// LocalUser is left out too until it is copied here.
LocalUser LocalUserCmp::CheapCopy(const LocalUser& a) {
    LocalUser c;
    c.hand = a.hand;
    c.mute = a.mute;
    c.level = a.level;
    c.gold = a.gold;
    c.cur_bow = a.cur_bow;
    c.owned_bow = a.owned_bow;
    c.cur_arm = a.cur_arm;
    c.owned_arm = a.owned_arm;
    c.cur_cross_hair = a.cur_cross_hair;
    c.owned_cross_hair = a.owned_cross_hair;
    c.cur_arrow = a.cur_arrow;
    c.owned_Arrow = a.owned_Arrow;
    c.heartUtcTicks = a.heartUtcTicks;
    c.RewardBowId = a.RewardBowId;
    c.RewardCodeCount = a.RewardCodeCount;
    return c;
}

} // namespace Tarvo::Data
