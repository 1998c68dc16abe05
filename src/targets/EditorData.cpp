/*
 * Carries table rows into editable components and back. A row arrives through proCfg or a typed
 * setter and is held by shared pointer; Challenge unpacks its rows into plain fields, and
 * generatePropertyCfg writes the edited fields back into those same rows. ArcheryScene gives the
 * fallbacks that log an error, Field fetches shape and round rows from the local tables, and
 * ReadJsonConfig serves texts by key once its file has been read.
 */
#include "src/targets/EditorData.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/data/DataCore.h"
#include "src/data/FieldShapeProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/services/DeviceInfo.h"

namespace Tarvo::Editor {

namespace {

// Without a data core the answer is nullptr, and Instance() is not called; the callers treat that
// like a missing row.
template <typename T> T* localTable() {
    if (!Singleton<Data::DataCore>::HasInstance())
        return nullptr;
    return Data::DataCore::Instance()->getConfigProxy<T>(Data::DataSource::FromLocal);
}

// A decimal integer, or none.
std::optional<int32_t> parseInt(const std::string& s) {
    int32_t v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // The whole text must be a number: "12a", " 5", an empty string and a value too large for 32
    // bits all give none, while "-3" is accepted.
    if (ec != std::errc() || p != end || s.empty())
        return std::nullopt;
    return v;
}

// Empty parts are kept, so "10##30" gives "10", "" and "30". An empty string gives one empty part,
// so the result holds at least one element.
std::vector<std::string> splitHash(const std::string& s) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = s.find('#', from);
        parts.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 1;
    }
}

// A row of another type gives null, which is how the proCfg setters ignore rows that are not their
// own.
template <typename Row> std::shared_ptr<Row> rowOf(const RowPtr& value) {
    return std::dynamic_pointer_cast<Row>(value);
}

} // namespace

// ---- ArcheryScene ----

void ArcheryScene::notImplemented(const char* operation) const {
    engine::log::error(std::string("editor: ") + kind() + "." + operation + " is not implemented");
}

int32_t ArcheryScene::ID() const {
    notImplemented("ID");
    return 0;
}

void ArcheryScene::ID(int32_t) {
    notImplemented("ID");
}

RowPtr ArcheryScene::proCfg() const {
    notImplemented("proCfg");
    return nullptr;
}

void ArcheryScene::proCfg(const RowPtr&) {
    notImplemented("proCfg");
}

std::string ArcheryScene::InstructionInspector() const {
    // The text stays empty until ReadConfigFile has run; this call does not read the file.
    return ReadJsonConfig::getInstance()->getInstruction(kind());
}

// ---- Challenge ----

void Challenge::serialize(engine::FieldArchive& ar) {
    ar("关卡ID", 关卡ID)("箭数", 箭数)("分数", 分数)("人位置", 人位置)("距离标", 距离标);
}

void Challenge::challenge(std::shared_ptr<Protobuf::ProChallengeData> value) {
    // A null row is stored too, but the fields keep the values of the row before it.
    _challenge = std::move(value);
    if (!_challenge)
        return;
    关卡ID = _challenge->ID;
    箭数 = _challenge->ConstraintValue;
    const std::string condition = _challenge->Condition.value_or("");
    const std::vector<std::string> parts = splitHash(condition);
    // Parts beyond the third are not an error and are left unread. "10#x#30" gives 10, 0 and 30
    // with one error line.
    bool bad = parts.size() < 3;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int32_t> v = i < parts.size() ? parseInt(parts[i]) : std::nullopt;
        bad = bad || !v;
        分数[i] = v.value_or(0);
    }
    if (bad)
        engine::log::error("editor: challenge " + std::to_string(关卡ID) + ": Condition \"" + condition +
                           "\" does not hold three thresholds; a missing or bad one reads 0");
}

void Challenge::field(std::shared_ptr<Protobuf::ProFieldDataCfg> value) {
    _field = std::move(value);
    if (!_field)
        return;
    人位置 = engine::vec3(_field->PosX, _field->PosY, _field->PosZ);
    距离标 = _field->Mark.value_or("");
}

void Challenge::generatePropertyCfg() {
    if (_challenge) {
        _challenge->ConstraintValue = 箭数;
        // The old condition is split again so that parts after the third survive: "10#20#30#7"
        // with the values 15, 25 and 35 becomes "15#25#35#7". A shorter one is padded to three.
        std::vector<std::string> parts = splitHash(_challenge->Condition.value_or(""));
        if (parts.size() < 3)
            parts.resize(3);
        for (std::size_t i = 0; i < 3; ++i)
            parts[i] = std::to_string(分数[i]);
        std::string condition = parts[0];
        for (std::size_t i = 1; i < parts.size(); ++i)
            condition += "#" + parts[i];
        _challenge->Condition = condition;
    }
    if (_field) {
        _field->PosX = 人位置.x;
        _field->PosY = 人位置.y;
        _field->PosZ = 人位置.z;
        _field->Mark = 距离标;
    }
}

bool Challenge::canSave() const {
    // False without a row, or once the field has been edited away from the row's ID. The ID setter
    // changes both together and so keeps them equal.
    return _challenge && _challenge->ID == 关卡ID;
}

void Challenge::ID(int32_t value) {
    if (_challenge)
        _challenge->ID = value;
    关卡ID = value;
}

void Challenge::proCfg(const RowPtr& value) {
    if (auto row = rowOf<Protobuf::ProChallengeData>(value))
        challenge(std::move(row));
}

// ---- Field ----

void Field::serialize(engine::FieldArchive& ar) {
    ar("ShooterPos", ShooterPos);
}

void Field::proCfg(const RowPtr& value) {
    auto row = rowOf<Protobuf::ProFieldDataCfg>(value);
    if (!row)
        return;
    // Stored before the callback runs, so a listener that reads FieldConfigure already sees the
    // new row.
    FieldConfigure = row;
    if (UpdateValue)
        UpdateValue(row);
}

std::shared_ptr<Protobuf::ProFieldShapeDataCfg> Field::loadFieldShape(int32_t fieldShapeID) {
    if (fieldShapeID < 0) {
        // Has to come before getInstruction, which finds the message only after the file has been
        // read.
        ReadJsonConfig::getInstance()->ReadConfigFile();
        engine::log::error(ReadJsonConfig::getInstance()->getInstruction("INVALIDATE_ID"));
        return nullptr;
    }
    auto* shapes = localTable<Data::FieldShapeProxy>();
    return shapes ? shapes->get(fieldShapeID) : nullptr;
}

void Field::LoadFieldShape(int32_t fieldShapeID) {
    auto row = loadFieldShape(fieldShapeID);
    if (!row)
        return;
    // The row goes to the FieldShape on the same object; without that component it is dropped.
    if (auto* shape = gameObject().get<FieldShape>())
        shape->FieldShapeConfigure = std::move(row);
}

void Field::LoadRound(int32_t round) {
    auto* factors = localTable<Data::RoundFactorProxy>();
    const Data::RoundFactorProxy::Group* group = factors ? factors->getGroup(round) : nullptr;
    if (!group)
        return;
    // Adds one child per row, named after its round: rows for rounds 1 and 2 give "Round-1" and
    // "Round-2".
    for (const auto& row : *group)
        if (row)
            engine::GameObject::create("Round-" + std::to_string(row->Round), &gameObject());
}

// ---- FieldShape, Target, EditorBattleLevelProxy ----

void FieldShape::proCfg(const RowPtr& value) {
    if (auto row = rowOf<Protobuf::ProFieldShapeDataCfg>(value))
        FieldShapeConfigure = std::move(row);
}

void Target::ID(int32_t value) {
    // Writes into the shared row itself, so other holders of that row see the new ID. Without a
    // row the value is dropped.
    if (TargetConfgure)
        TargetConfgure->ID = value;
}

void Target::proCfg(const RowPtr& value) {
    if (auto row = rowOf<Protobuf::ProTargetDataCfg>(value))
        TargetConfgure = std::move(row);
}

void Target::serialize(engine::FieldArchive& ar) {
    ar("类型", 类型)("生命", 生命)("延时", 延时)("速度", 速度)("动画", 动画)("击中", 击中)("死亡", 死亡);
}

void EditorBattleLevelProxy::serialize(engine::FieldArchive& ar) {
    ar("targetChallengeId", targetChallengeId)("targetRoundFactorGroupId", targetRoundFactorGroupId)(
        "targetFieldShapeId", targetFieldShapeId);
}

} // namespace Tarvo::Editor

// ---- ReadJsonConfig ----

void ReadJsonConfig::ReadConfigFile() {
    // The flag is set only after the file could be opened, so a failed attempt is repeated on the
    // next call.
    if (inited)
        return;
    const std::string path = DeviceInfo::PersisitFullPath(kFile);
    std::ifstream in(path);
    if (!in) {
        engine::log::error("editor: cannot open the instruction file \"" + path + "\"");
        return;
    }
    std::string line;
    // Each line holds one JSON object. Reading ends at the first empty line, including one with
    // just the carriage return of a CRLF ending, and nothing below it is read.
    for (int n = 1; std::getline(in, line) && !line.empty() && line != "\r"; ++n) {
        // The try covers a single line, so a malformed one is logged with its number and the lines
        // after it still load.
        try {
            const nlohmann::json j = nlohmann::json::parse(line);
            InstructionText t{j.at("ID").get<std::string>(), j.at("text").get<std::string>()};
            // A repeated ID replaces the earlier text. The contents of t move only in the
            // assignment, after t.ID has selected the entry.
            cfg[t.ID] = std::move(t);
        } catch (const std::exception& e) {
            engine::log::error("editor: \"" + path + "\" line " + std::to_string(n) + ": " + e.what());
        }
    }
    inited = true;
}

std::string ReadJsonConfig::getInstruction(const std::string& key) const {
    auto it = cfg.find(key);
    return it == cfg.end() ? std::string() : it->second.text;
}
