#pragma once
// The level editor's data: scene objects that stand for a level's rows (a
// challenge, its field, the field's shape, the targets) show the rows'
// values as editable fields under the labels level designers read, and
// write the edits back. EditorBattleLevelProxy names the challenge to try
// out. ReadJsonConfig holds the editor's help texts, read from a file of
// JSON lines {"ID", "text"}.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "src/core/Singleton.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/targets/TargetEnums.h"

namespace Tarvo::Editor {

using RowPtr = std::shared_ptr<Protobuf::ProConfig>;

// The base of the row components. Its own operations are not implemented:
// each logs an error and changes nothing.
class ArcheryScene : public engine::Behaviour {
public:
    virtual int32_t ID() const;
    virtual void ID(int32_t value);
    virtual RowPtr proCfg() const;
    virtual void proCfg(const RowPtr& value);

    // The help text of this kind of component.
    std::string InstructionInspector() const;

protected:
    // The class name without the namespace, the key of its help text.
    virtual const char* kind() const { return "ArcheryScene"; }
    void notImplemented(const char* operation) const;
};

class Challenge : public ArcheryScene {
public:
    int32_t 关卡ID = 0;
    int32_t 箭数 = 0;
    std::array<int32_t, 3> 分数{0, 0, 0};
    engine::vec3 人位置{0.0f};
    std::string 距离标;

    const std::shared_ptr<Protobuf::ProChallengeData>& challenge() const { return _challenge; }
    // Shows the row: id, arrows and the first three thresholds of its
    // Condition (a missing or bad part reads 0, logged).
    void challenge(std::shared_ptr<Protobuf::ProChallengeData> value);
    const std::shared_ptr<Protobuf::ProFieldDataCfg>& field() const { return _field; }
    void field(std::shared_ptr<Protobuf::ProFieldDataCfg> value);
    const std::shared_ptr<Protobuf::ProFieldShapeDataCfg>& fieldShape() const { return _fieldShape; }
    void fieldShape(std::shared_ptr<Protobuf::ProFieldShapeDataCfg> v) { _fieldShape = std::move(v); }
    const std::shared_ptr<Protobuf::ProRoundFactorGCfg>& roundFactorG() const { return _roundFactorG; }
    void roundFactorG(std::shared_ptr<Protobuf::ProRoundFactorGCfg> v) { _roundFactorG = std::move(v); }

    // Writes the edits back into the bound rows; the Condition's first three
    // thresholds are replaced and any further ones (the crown's) kept.
    void generatePropertyCfg();
    // The bound challenge exists and has the edited id.
    bool canSave() const;

    int32_t ID() const override { return 关卡ID; }
    void ID(int32_t value) override;
    RowPtr proCfg() const override { return _challenge; }
    void proCfg(const RowPtr& value) override;

    void serialize(engine::FieldArchive& ar) override;

protected:
    const char* kind() const override { return "Challenge"; }

private:
    std::shared_ptr<Protobuf::ProChallengeData> _challenge;
    std::shared_ptr<Protobuf::ProFieldDataCfg> _field;
    std::shared_ptr<Protobuf::ProFieldShapeDataCfg> _fieldShape;
    std::shared_ptr<Protobuf::ProRoundFactorGCfg> _roundFactorG;
};

class Field : public ArcheryScene {
public:
    std::shared_ptr<Protobuf::ProFieldDataCfg> FieldConfigure;
    engine::vec3 ShooterPos{0.0f};
    std::function<void(const std::shared_ptr<Protobuf::ProFieldDataCfg>&)> UpdateValue;

    using ArcheryScene::ID;
    int32_t ID() const override { return FieldConfigure ? FieldConfigure->ID : 0; }
    RowPtr proCfg() const override { return FieldConfigure; }
    void proCfg(const RowPtr& value) override;

    // The shape row of that id; none (the "INVALIDATE_ID" text logged) for a negative id.
    static std::shared_ptr<Protobuf::ProFieldShapeDataCfg> loadFieldShape(int32_t fieldShapeID);
    // Binds that shape row to the FieldShape component beside this one.
    void LoadFieldShape(int32_t fieldShapeID);
    // One empty child "Round-<n>" per row of that round-factor group.
    void LoadRound(int32_t round);

    void serialize(engine::FieldArchive& ar) override;

protected:
    const char* kind() const override { return "Field"; }
};

class FieldShape : public ArcheryScene {
public:
    std::shared_ptr<Protobuf::ProFieldShapeDataCfg> FieldShapeConfigure;

    using ArcheryScene::ID;
    int32_t ID() const override { return FieldShapeConfigure ? FieldShapeConfigure->ID : 0; }
    RowPtr proCfg() const override { return FieldShapeConfigure; }
    void proCfg(const RowPtr& value) override;

protected:
    const char* kind() const override { return "FieldShape"; }
};

class Target : public ArcheryScene {
public:
    // Editor-side paths of a target's template and of a clip, by name.
    static constexpr const char* TargetPathFormat = "Assets/Resources/Prefabs/Targets/{0}.template";
    static constexpr const char* AniPathFormat = "Assets/Resources/Prefabs/AnimationClips/{0}.anim";

    TargetAttribs 类型 = TargetAttribs{0};
    int32_t 生命 = 0;
    float 延时 = 0.0f;
    float 速度 = 0.0f;
    std::shared_ptr<engine::AnimationClip> 动画;
    std::shared_ptr<engine::AnimationClip> 击中;
    std::shared_ptr<engine::AnimationClip> 死亡;
    std::shared_ptr<Protobuf::ProTargetDataCfg> TargetConfgure;

    int32_t ID() const override { return TargetConfgure ? TargetConfgure->ID : 0; }
    void ID(int32_t value) override;
    RowPtr proCfg() const override { return TargetConfgure; }
    void proCfg(const RowPtr& value) override;

    void serialize(engine::FieldArchive& ar) override;

protected:
    const char* kind() const override { return "Target"; }
};

class EditorBattleLevelProxy : public engine::Behaviour {
public:
    int32_t targetChallengeId = 0;
    int32_t targetRoundFactorGroupId = 0;
    int32_t targetFieldShapeId = 0;
    std::shared_ptr<Protobuf::ProChallengeData> challengeCfg;
    std::shared_ptr<Protobuf::ProFieldDataCfg> fieldCfg;

    void serialize(engine::FieldArchive& ar) override;
};

} // namespace Tarvo::Editor

struct InstructionText {
    std::string ID;
    std::string text;
};

class ReadJsonConfig {
public:
    static constexpr const char* kFile = "Assets/ThirdParty/SceneMaker/String.cfg";

    static ReadJsonConfig* getInstance() { return Singleton<ReadJsonConfig>::Instance(); }

    // Reads the help texts once: lines up to the first empty one, a later
    // line replacing an earlier one of the same ID, a bad line logged and
    // skipped. A file that cannot be opened is logged and read again next time.
    void ReadConfigFile();
    // The text of `key`, "" when there is none.
    std::string getInstruction(const std::string& key) const;

    bool inited = false;
    std::map<std::string, InstructionText> cfg;

private:
    friend class ::Singleton<ReadJsonConfig>;
    ReadJsonConfig() = default;
};
