/*
 * Holds the schema of each table family: a list of fields, and two functions made from it that
 * convert a JSON array of rows to serialized bytes and back. The helpers i32, f32, text and
 * enumeration tie a JSON name to a member of a row type. buildAll passes lists of them to schema,
 * whose compile function fills rows through readRow and whose dump function calls the write half
 * of the fields. The finished list is built once and shared; byFamily and byFileName return
 * pointers into it.
 */
#include "tools/tablec/TableSchema.h"

#include <charconv>
#include <memory>
#include <utility>

#include "src/data/proto/ProConfigFamilies.h"
#include "src/data/proto/VexaProtobuf.h"

namespace tools::tablec {

namespace {

using namespace Tarvo::Protobuf;

// One field of a row type: how its JSON member is read and written.
template <class Row> struct Field {
    // Kept as a plain pointer and captured by the read and write functions, which live as long as
    // the schema, so it must be a string literal or last as long as one.
    const char* name;
    std::function<void(const Json&, Row&)> read; // throws TableError on a value of the wrong kind
    // Adds the member only when the field is not zero or none; a member left out stands for that
    // default when the dump is compiled again.
    std::function<void(const Row&, Json&)> write;
};

[[noreturn]] void wrongKind(const char* field, const char* expected) {
    throw TableError(std::string("\"") + field + "\" must be " + expected);
}

// The shortest decimal that reads back as the same float.
Json floatJson(float v) {
    // to_chars adds no terminating zero, so res.ptr marks the end of the text. Going through text
    // matters because Json stores a double: 0.1f put in directly would print as
    // 0.10000000149011612, while this gives 0.1. A whole value such as 2.0f comes out as the
    // integer 2, which f32 accepts when reading.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return Json::parse(std::string(buf, res.ptr));
}

template <class Row> Field<Row> i32(const char* name, std::int32_t Row::*m) {
    return {name,
            [name, m](const Json& j, Row& r) {
                // The type test comes first, because get on a text would throw a Json exception
                // instead of a TableError, and on 1.5 would quietly cut it to 1. The limits are
                // compared in 64 bits, since a direct get<std::int32_t> would narrow without
                // notice: 2147483648 is refused here rather than turned into -2147483648.
                if (!j.is_number_integer() || j.get<std::int64_t>() < INT32_MIN ||
                    j.get<std::int64_t>() > INT32_MAX)
                    wrongKind(name, "a 32-bit integer");
                r.*m = j.get<std::int32_t>();
            },
            [name, m](const Row& r, Json& j) {
                if (r.*m != 0)
                    j[name] = r.*m;
            }};
}

template <class Row> Field<Row> f32(const char* name, float Row::*m) {
    return {name,
            [name, m](const Json& j, Row& r) {
                if (!j.is_number())
                    wrongKind(name, "a number");
                r.*m = j.get<float>();
            },
            [name, m](const Row& r, Json& j) {
                if (r.*m != 0.0f)
                    j[name] = floatJson(r.*m);
            }};
}

template <class Row> Field<Row> text(const char* name, OptString Row::*m) {
    return {name,
            [name, m](const Json& j, Row& r) {
                if (j.is_null())
                    (r.*m).reset();
                else if (j.is_string())
                    r.*m = j.get<std::string>();
                else
                    wrongKind(name, "a text or null");
            },
            [name, m](const Row& r, Json& j) {
                // Tests whether a text is present, not its length, so a present but empty text is
                // still written and stays distinct from none.
                if (r.*m)
                    j[name] = *(r.*m);
            }};
}

template <class E> using Names = std::vector<std::pair<E, const char*>>;

template <class Row, class E> Field<Row> enumeration(const char* name, E Row::*m, Names<E> names) {
    return {name,
            [name, m, names](const Json& j, Row& r) {
                if (j.is_string()) {
                    // Matching is exact, including case: "Turn" is found in kDuration, "turn" is
                    // not. A text that matches nothing ends in wrongKind, which does not return,
                    // so it does not reach the number test below.
                    for (const auto& [value, n] : names)
                        if (j.get<std::string>() == n) {
                            r.*m = value;
                            return;
                        }
                    wrongKind(name, "one of the enumeration's names");
                }
                if (!j.is_number_integer())
                    wrongKind(name, "an enumeration name or number");
                r.*m = static_cast<E>(j.get<std::int32_t>());
            },
            [name, m, names](const Row& r, Json& j) {
                if (static_cast<std::int32_t>(r.*m) == 0)
                    return;
                for (const auto& [value, n] : names)
                    if (value == r.*m) {
                        j[name] = n;
                        return;
                    }
                // A value without a name is written as its number, which the read half accepts, so
                // an unnamed 42 survives a dump and a recompile.
                j[name] = static_cast<std::int32_t>(r.*m);
            }};
}

// The name tables below serve both directions. Their texts are part of the source format, so
// renaming one makes the sources that use it fail to compile.
const Names<Enum_ConstraintType> kConstraint{{Enum_ConstraintType::Time, "Time"},
                                             {Enum_ConstraintType::Count, "Count"},
                                             {Enum_ConstraintType::TimeRound, "TimeRound"}};
const Names<Enum_RewardType> kReward{
    {Enum_RewardType::None, "None"}, {Enum_RewardType::GiftBox, "GiftBox"}, {Enum_RewardType::Code, "Code"}};
const Names<Enum_EffectType> kEffect{{Enum_EffectType::none, "none"},
                                     {Enum_EffectType::ReduceWind, "ReduceWind"},
                                     {Enum_EffectType::Zoom, "Zoom"},
                                     {Enum_EffectType::WinnerBonus, "WinnerBonus"},
                                     {Enum_EffectType::CheerUpBonus, "CheerUpBonus"},
                                     {Enum_EffectType::WindBreak, "WindBreak"},
                                     {Enum_EffectType::BringTargetClose, "BringTargetClose"},
                                     {Enum_EffectType::Power, "Power"},
                                     {Enum_EffectType::AimingSpeed, "AimingSpeed"},
                                     {Enum_EffectType::Max, "Max"}};
const Names<Enum_EffectDuration> kDuration{{Enum_EffectDuration::Play, "Play"},
                                           {Enum_EffectDuration::Turn, "Turn"},
                                           {Enum_EffectDuration::Result, "Result"},
                                           {Enum_EffectDuration::Max, "Max"}};

template <class Row> std::shared_ptr<Row> readRow(const Json& j, const std::vector<Field<Row>>& fields) {
    if (!j.is_object())
        throw TableError("a row must be a JSON object");
    auto row = std::make_shared<Row>();
    // Walks the members of the JSON rather than the field list, so that a misspelled name such as
    // "Buyy" is reported instead of silently leaving Buy at its default.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Field<Row>* field = nullptr;
        for (const auto& f : fields)
            if (it.key() == f.name)
                field = &f;
        if (!field)
            throw TableError("unknown member \"" + it.key() + "\"");
        field->read(it.value(), *row);
    }
    return row;
}

template <class Family>
TableSchema schema(const char* family, const char* fileName,
                   std::vector<Field<typename Family::RowType>> fields) {
    using Row = typename Family::RowType;
    // Both functions below outlive this call, so they hold the field list through a shared
    // pointer; copying a TableSchema then copies the pointer, not the list. It is const because
    // the copies share it.
    auto shared = std::make_shared<const std::vector<Field<Row>>>(std::move(fields));
    TableSchema s;
    s.family = family;
    s.fileName = fileName;
    s.compile = [shared](const Json& rows) {
        if (!rows.is_array())
            throw TableError("\"rows\" must be an array");
        Family f;
        // The list has to exist before push_back can use it, and an empty "rows" array thus
        // serializes a list that is present but empty.
        f.F.emplace();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            try {
                f.F->push_back(readRow<Row>(rows[i], *shared));
            } catch (const TableError& e) {
                throw TableError("row " + std::to_string(i + 1) + ": " + e.what());
            }
        }
        try {
            return VexaProtobuf::serializeProtoObject(f);
        } catch (const std::exception& e) {
            // Serializer exceptions are turned into TableError because run catches that type
            // alone; another type would pass through it and end the program without the file and
            // the reason.
            throw TableError(std::string("cannot serialize: ") + e.what());
        }
    };
    s.dump = [shared](std::span<const std::uint8_t> bytes) {
        std::shared_ptr<Family> f;
        try {
            f = VexaProtobuf::deserializeProtoObj<Family>(bytes);
        } catch (const std::exception& e) {
            throw TableError(std::string("the bytes do not decode: ") + e.what());
        }
        Json rows = Json::array();
        // A null result or an absent list gives an empty array, not an error, so the dump still
        // has the "rows" member that compile requires.
        if (f && f->F)
            for (const auto& row : *f->F) {
                Json j = Json::object();
                // Members appear in the order of the field list, because Json is an ordered_json
                // and keeps insertion order.
                for (const auto& field : *shared)
                    field.write(*row, j);
                rows.push_back(std::move(j));
            }
        return rows;
    };
    return s;
}

// Each entry ties a family class to its name, its file name and its fields. A row member not
// listed here is refused in a source and left out of a dump without notice, so a field added to a
// row type must be listed too. The order of the fields sets the member order in dumps but has no
// effect on reading. The member pointer fixes the type, so i32 on a float member does not compile.
std::vector<TableSchema> buildAll() {
    using FD = ProFieldDataCfg;
    using RF = ProRoundFactorGCfg;
    using FS = ProFieldShapeDataCfg;
    using TD = ProTargetDataCfg;
    using TS = ProTargetShapeCfg;
    using TE = ProTargetEffectCfg;
    using SC = ProSoundCfg;
    using TG = ProTargetGroupCfg;
    using SR = ProTargetScore;
    using CD = ProChallengeData;
    using BW = ProBowCfg;
    using CH = ProCrosshairCfg;
    using AR = ProArrowCfg;
    using IE = ProItemEffect;
    std::vector<TableSchema> list;
    list.push_back(schema<ProArrowCfgFamilly>(
        "ProArrowCfgFamilly", "Arrow.cfg",
        {i32("ID", &AR::ID), text("ResourceName", &AR::ResourceName), text("SkinName", &AR::SkinName),
         text("HeadNodeName", &AR::HeadNodeName), text("HeadTailName", &AR::HeadTailName),
         text("CenterNodeName", &AR::CenterNodeName), i32("Buy", &AR::Buy)}));
    list.push_back(schema<ProBowFamilly>(
        "ProBowFamilly", "Bow.cfg",
        {i32("ID", &BW::ID), text("ResourceName", &BW::ResourceName), text("SkinName", &BW::SkinName),
         text("CrosshairDummyName", &BW::CrosshairDummyName), text("ArrowNodeName", &BW::ArrowNodeName),
         f32("MoveMinX", &BW::MoveMinX), f32("MoveMaxX", &BW::MoveMaxX), f32("MoveMinY", &BW::MoveMinY),
         f32("MoveMaxY", &BW::MoveMaxY), i32("Buy", &BW::Buy)}));
    // The member pointer and the name table must agree on the enumeration, so passing kReward for
    // ConstraintType does not compile.
    list.push_back(schema<ProChallengeDataFamilly>(
        "ProChallengeDataFamilly", "ChallengeData.cfg",
        {i32("ID", &CD::ID), i32("FieldID", &CD::FieldID),
         enumeration("ConstraintType", &CD::ConstraintType, kConstraint),
         i32("ConstraintValue", &CD::ConstraintValue), text("Condition", &CD::Condition),
         i32("Gold", &CD::Gold), i32("Silver", &CD::Silver), i32("Copper", &CD::Copper),
         enumeration("RewardType", &CD::RewardType, kReward), i32("RewardBow", &CD::RewardBow)}));
    // The family says CrossFire while the file says Crosshair; both strings are lookup keys, and
    // neither can be derived from the other.
    list.push_back(schema<ProCrossFireFamilly>(
        "ProCrossFireFamilly", "Crosshair.cfg",
        {i32("ID", &CH::ID), text("ResourceName", &CH::ResourceName), text("SkinName", &CH::SkinName),
         text("AimNodeName", &CH::AimNodeName), i32("Buy", &CH::Buy)}));
    list.push_back(
        schema<ProFieldDataFamliy>("ProFieldDataFamliy", "FieldData.cfg",
                                   {i32("ID", &FD::ID), i32("RoundFactorGroupID", &FD::RoundFactorGroupID),
                                    i32("FieldShapeID", &FD::FieldShapeID), f32("PosX", &FD::PosX),
                                    f32("PosY", &FD::PosY), f32("PosZ", &FD::PosZ), f32("RX", &FD::RX),
                                    f32("RY", &FD::RY), f32("RZ", &FD::RZ), text("Mark", &FD::Mark)}));
    list.push_back(schema<ProFieldShapeFamliy>(
        "ProFieldShapeFamliy", "FieldShapeData.cfg",
        {i32("ID", &FS::ID), text("ResourceName", &FS::ResourceName), text("EnvSoundName", &FS::EnvSoundName),
         text("EnvParticleName", &FS::EnvParticleName), text("AttendAnim", &FS::AttendAnim),
         i32("LoadMethod", &FS::LoadMethod)}));
    // ID is a text in this table, unlike in the others here, so a source must write it in quotes:
    // a bare 5 is refused.
    list.push_back(schema<ProItemEffFamilly>(
        "ProItemEffFamilly", "ItemEffect.cfg",
        {text("ID", &IE::ID), enumeration("EffectType", &IE::EffectType, kEffect),
         text("EffectDisplayDesc", &IE::EffectDisplayDesc), i32("Value", &IE::Value),
         i32("Gauge", &IE::Gauge), enumeration("EffectDuration", &IE::EffectDuration, kDuration)}));
    list.push_back(schema<ProRoundFactorGFamliy>(
        "ProRoundFactorGFamliy", "RoundFactorGroup.cfg",
        {i32("ID", &RF::ID), i32("GroupID", &RF::GroupID), i32("Round", &RF::Round),
         i32("WindRate", &RF::WindRate), i32("MinWindPower", &RF::MinWindPower),
         i32("MaxWindPower", &RF::MaxWindPower), text("TargetGroupID", &RF::TargetGroupID)}));
    // The key match in readRow is exact, so "Vol" for the lower-case vol is an unknown member.
    list.push_back(schema<ProSoundFamily>(
        "ProSoundFamily", "Sound.cfg", {i32("ID", &SC::ID), text("name", &SC::name), f32("vol", &SC::vol)}));
    // Attrib, Material and DieRule are plain integers here, so a source must give numbers; names
    // work just for fields made with enumeration.
    list.push_back(schema<ProTargetDataFamily>("ProTargetDataFamily", "TargetData.cfg",
                                               {i32("ID", &TD::ID),
                                                text("ResourceName", &TD::ResourceName),
                                                i32("Life", &TD::Life),
                                                f32("PosX", &TD::PosX),
                                                f32("PosY", &TD::PosY),
                                                f32("PosZ", &TD::PosZ),
                                                f32("RX", &TD::RX),
                                                f32("RY", &TD::RY),
                                                f32("RZ", &TD::RZ),
                                                text("CtrlAniFileName", &TD::CtrlAniFileName),
                                                i32("Attrib", &TD::Attrib),
                                                f32("CtrlAniStartDelay", &TD::CtrlAniStartDelay),
                                                text("Child", &TD::Child),
                                                text("cNode", &TD::cNode),
                                                i32("Material", &TD::Material),
                                                text("Hit", &TD::Hit),
                                                text("Death", &TD::Death),
                                                f32("CtrlAniSpeed", &TD::CtrlAniSpeed),
                                                f32("Scale", &TD::Scale),
                                                i32("DieRule", &TD::DieRule),
                                                i32("ReID", &TD::ReID)}));
    list.push_back(schema<ProTargetEffectFamily>(
        "ProTargetEffectFamily", "TargetEffectData.cfg",
        {i32("ID", &TE::ID), text("ActivateEffName", &TE::ActivateEffName),
         text("ActivateSoundName", &TE::ActivateSoundName), text("DeathEffName", &TE::DeathEffName),
         text("DeathSoundName", &TE::DeathSoundName), text("HitEffRing", &TE::HitEffRing),
         text("HitEffName", &TE::HitEffName), text("HitBaseSoundName", &TE::HitBaseSoundName),
         text("HitSoundName", &TE::HitSoundName)}));
    list.push_back(schema<ProTarGroupFamily>(
        "ProTarGroupFamily", "TargetGroup.cfg",
        {i32("ID", &TG::ID), i32("GroupID", &TG::GroupID), i32("TargetID", &TG::TargetID)}));
    list.push_back(schema<ProTargetScoreFamily>(
        "ProTargetScoreFamily", "TargetScore.cfg",
        {i32("ID", &SR::ID), i32("GroupID", &SR::GroupID), i32("Score", &SR::Score)}));
    list.push_back(schema<ProTargetShapeFamily>(
        "ProTargetShapeFamily", "TargetShapeData.cfg",
        {i32("ID", &TS::ID), text("ResourceName", &TS::ResourceName),
         text("ScoreCenterNodeName", &TS::ScoreCenterNodeName), text("EventNodeName", &TS::EventNodeName),
         text("ArrowRootNodeName", &TS::ArrowRootNodeName), f32("Width", &TS::Width),
         f32("Height", &TS::Height), text("AssetName", &TS::AssetName),
         text("HitDeathNode", &TS::HitDeathNode), i32("LoadMethod", &TS::LoadMethod)}));
    return list;
}

} // namespace

const std::vector<TableSchema>& TableSchema::all() {
    // Built on the first call and kept until the program ends, so the pointers and references
    // handed out stay valid. The first call must come after the name tables above are initialised,
    // as it does when made from main; a static initialiser in another file could run earlier and
    // copy empty tables.
    static const std::vector<TableSchema> list = buildAll();
    return list;
}

const TableSchema* TableSchema::byFamily(std::string_view family) {
    for (const auto& s : all())
        if (s.family == family)
            return &s;
    return nullptr;
}

const TableSchema* TableSchema::byFileName(std::string_view fileName) {
    // The caller must pass just the last path component: "Bow.cfg" matches, "out/Bow.cfg" gives
    // null.
    for (const auto& s : all())
        if (s.fileName == fileName)
            return &s;
    return nullptr;
}

} // namespace tools::tablec
