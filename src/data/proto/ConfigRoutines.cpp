/*
 * Turns configuration messages into field-numbered data and back, with one write and one read
 * overload per message class. A row's write puts its fields in ascending number order, and its
 * read loops over field headers and switches on the number, so the two must agree on number and
 * type. Families go through the shared templates below: field 1 repeats once per row, framed as a
 * sub-item, and the row's own overload handles the content. The routines keep no state between
 * calls; the position in the data belongs to the reader or writer passed in.
 */
#include "src/data/proto/ConfigRoutines.h"

#include "src/data/proto/RoutineSupport.h"

namespace Tarvo::Protobuf::routines {

using namespace members;

namespace {

// Passes an existing instance through, so that reading into it overlays the fields the message
// carries and leaves the others alone; a null pointer becomes a new C. Taking v by value lets
// callers write v = orNew(std::move(v)) without copying the pointer.
template <class C> std::shared_ptr<C> orNew(std::shared_ptr<C> v) {
    return v ? std::move(v) : std::make_shared<C>();
}

// Writes the rows in list order. The overload for *row is picked by the static row type, from the
// declarations in ConfigRoutines.h, which therefore have to come before this template.
template <class Family> void writeFamily(ProtoWriter& w, const Family& v) {
    requireExact<Family>(v);
    // An absent F and an empty one both produce no output, so the difference is lost: either one
    // reads back into a new family as absent.
    if (!v.F)
        return;
    // Null slots are left out rather than written as empty items, so later rows move up: a list of
    // A, null, B is written as two items and reads back as A, B. Row positions survive only when
    // the list has no nulls.
    for (const auto& row : *v.F)
        if (row)
            putSub(w, 1, [&] { write(w, *row); });
}

// Appends to the rows the given family already has, so reading a message of 2 rows and then one of
// 3 into the same instance leaves 5. When no item of field 1 arrives, the loop does not touch F,
// and a new family keeps it absent.
template <class Family> std::shared_ptr<Family> readFamily(ProtoReader& r, std::shared_ptr<Family> v) {
    using Row = typename Family::RowType;
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        // Each occurrence of field 1 is one row. readSub frames the nested read, so the row's own
        // loop stops at the end of its item and this loop goes on with the next header. The empty
        // pointer is typed as shared_ptr<Row> to select the row's overload, and being null it
        // makes a separate object for each item.
        if (r.fieldNumber() == 1)
            r.readSub([&] { appendTo(v->F).push_back(read(r, std::shared_ptr<Row>{})); });
        else
            r.skipField();
    }
    return v;
}

} // namespace

// Writes only the base's op, as field 1. Because the parameter is a base reference, a derived
// object without an overload of its own, such as a ProArmCfg, also binds here. That is why the
// exact type is required before any output.
void write(ProtoWriter& w, const ProConfig& v) {
    requireExact<ProConfig>(v);
    putEnum(w, 1, v.op, OP_lo, OP_hi, "OP");
}

std::shared_ptr<ProConfig> read(ProtoReader& r, std::shared_ptr<ProConfig> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        // The limits are the member range 0 to 14, so a kind added after SoundData needs OP_hi
        // raised with it. ArmCfg, 12, lies inside the range although ProConfig::Table has no entry
        // for it.
        if (r.fieldNumber() == 1)
            v->op = takeEnum<OP>(r, OP_lo, OP_hi, "OP");
        else
            r.skipField();
    }
    return v;
}

// Only the row's own fields go out; the inherited op is not among them. The same holds for the
// other row routines, so the kind of a row has to be known from the table it belongs to, not from
// its data.
void write(ProtoWriter& w, const ProFieldDataCfg& v) {
    requireExact<ProFieldDataCfg>(v);
    putInt32(w, 1, v.ID);
    putInt32(w, 2, v.RoundFactorGroupID);
    putInt32(w, 3, v.FieldShapeID);
    putFloat(w, 4, v.PosX);
    putFloat(w, 5, v.PosY);
    putFloat(w, 6, v.PosZ);
    putFloat(w, 7, v.RX);
    putFloat(w, 8, v.RY);
    putFloat(w, 9, v.RZ);
    putString(w, 10, v.Mark);
}

// Fields may arrive in any order, since each is placed by its number. A field missing from the
// message leaves its member as it was, and one that occurs twice keeps the last value: ID 5
// followed by ID 8 ends as 8. The row readers that follow work the same way.
std::shared_ptr<ProFieldDataCfg> read(ProtoReader& r, std::shared_ptr<ProFieldDataCfg> v) {
    v = orNew(std::move(v));
    // A break inside a case leaves only the switch; the loop itself ends when readFieldHeader
    // finds no further field in this message.
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->RoundFactorGroupID = r.readInt32();
            break;
        case 3:
            v->FieldShapeID = r.readInt32();
            break;
        case 4:
            v->PosX = r.readFloat();
            break;
        case 5:
            v->PosY = r.readFloat();
            break;
        case 6:
            v->PosZ = r.readFloat();
            break;
        case 7:
            v->RX = r.readFloat();
            break;
        case 8:
            v->RY = r.readFloat();
            break;
        case 9:
            v->RZ = r.readFloat();
            break;
        case 10:
            v->Mark = r.readString();
            break;
        // An unknown field must still be consumed, or its value would be taken for the next
        // header. A message with an extra field 11 therefore loads here, but that field is dropped
        // and does not come back when the row is written again.
        default:
            r.skipField();
        }
    }
    return v;
}

// GroupID is an integer while TargetGroupID, field 7, is a string, so the two need different put
// and read calls despite their similar names.
void write(ProtoWriter& w, const ProRoundFactorGCfg& v) {
    requireExact<ProRoundFactorGCfg>(v);
    putInt32(w, 1, v.ID);
    putInt32(w, 2, v.GroupID);
    putInt32(w, 3, v.Round);
    putInt32(w, 4, v.WindRate);
    putInt32(w, 5, v.MinWindPower);
    putInt32(w, 6, v.MaxWindPower);
    putString(w, 7, v.TargetGroupID);
}

std::shared_ptr<ProRoundFactorGCfg> read(ProtoReader& r, std::shared_ptr<ProRoundFactorGCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->GroupID = r.readInt32();
            break;
        case 3:
            v->Round = r.readInt32();
            break;
        case 4:
            v->WindRate = r.readInt32();
            break;
        case 5:
            v->MinWindPower = r.readInt32();
            break;
        case 6:
            v->MaxWindPower = r.readInt32();
            break;
        case 7:
            v->TargetGroupID = r.readString();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// LoadMethod is field 6 here and field 10 in ProTargetShapeCfg. Numbers belong to one message
// class, so a case copied from another class's reader has to be renumbered.
void write(ProtoWriter& w, const ProFieldShapeDataCfg& v) {
    requireExact<ProFieldShapeDataCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.ResourceName);
    putString(w, 3, v.EnvSoundName);
    putString(w, 4, v.EnvParticleName);
    putString(w, 5, v.AttendAnim);
    putInt32(w, 6, v.LoadMethod);
}

// Fields 2 to 5 are all strings, so exchanging two of their case labels would still compile and
// load, with the texts in the wrong members.
std::shared_ptr<ProFieldShapeDataCfg> read(ProtoReader& r, std::shared_ptr<ProFieldShapeDataCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->ResourceName = r.readString();
            break;
        case 3:
            v->EnvSoundName = r.readString();
            break;
        case 4:
            v->EnvParticleName = r.readString();
            break;
        case 5:
            v->AttendAnim = r.readString();
            break;
        case 6:
            v->LoadMethod = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// Numbers 1 to 21 are used without a gap, so a further field would take 22; shifting or reusing a
// number would make existing data land in another member. In protobuf encoding a tag is the number
// times 8 plus the wire type, so field 15 gives at most 127 and fits one byte, while field 16
// gives at least 128 and takes two.
void write(ProtoWriter& w, const ProTargetDataCfg& v) {
    requireExact<ProTargetDataCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.ResourceName);
    putInt32(w, 3, v.Life);
    putFloat(w, 4, v.PosX);
    putFloat(w, 5, v.PosY);
    putFloat(w, 6, v.PosZ);
    putFloat(w, 7, v.RX);
    putFloat(w, 8, v.RY);
    putFloat(w, 9, v.RZ);
    putString(w, 10, v.CtrlAniFileName);
    putInt32(w, 11, v.Attrib);
    putFloat(w, 12, v.CtrlAniStartDelay);
    putString(w, 13, v.Child);
    putString(w, 14, v.cNode);
    putInt32(w, 15, v.Material);
    putString(w, 16, v.Hit);
    putString(w, 17, v.Death);
    putFloat(w, 18, v.CtrlAniSpeed);
    putFloat(w, 19, v.Scale);
    putInt32(w, 20, v.DieRule);
    putInt32(w, 21, v.ReID);
}

// The value types change often along the numbers: 3 is an integer, 4 to 9 are floats, 10 is a
// string, 11 an integer and 12 a float again. Each case has to call the read function that mirrors
// the put call with the same number.
std::shared_ptr<ProTargetDataCfg> read(ProtoReader& r, std::shared_ptr<ProTargetDataCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->ResourceName = r.readString();
            break;
        case 3:
            v->Life = r.readInt32();
            break;
        case 4:
            v->PosX = r.readFloat();
            break;
        case 5:
            v->PosY = r.readFloat();
            break;
        case 6:
            v->PosZ = r.readFloat();
            break;
        case 7:
            v->RX = r.readFloat();
            break;
        case 8:
            v->RY = r.readFloat();
            break;
        case 9:
            v->RZ = r.readFloat();
            break;
        case 10:
            v->CtrlAniFileName = r.readString();
            break;
        case 11:
            v->Attrib = r.readInt32();
            break;
        case 12:
            v->CtrlAniStartDelay = r.readFloat();
            break;
        case 13:
            v->Child = r.readString();
            break;
        case 14:
            v->cNode = r.readString();
            break;
        case 15:
            v->Material = r.readInt32();
            break;
        case 16:
            v->Hit = r.readString();
            break;
        case 17:
            v->Death = r.readString();
            break;
        case 18:
            v->CtrlAniSpeed = r.readFloat();
            break;
        case 19:
            v->Scale = r.readFloat();
            break;
        case 20:
            v->DieRule = r.readInt32();
            break;
        case 21:
            v->ReID = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProTargetShapeCfg& v) {
    requireExact<ProTargetShapeCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.ResourceName);
    putString(w, 3, v.ScoreCenterNodeName);
    putString(w, 4, v.EventNodeName);
    putString(w, 5, v.ArrowRootNodeName);
    putFloat(w, 6, v.Width);
    putFloat(w, 7, v.Height);
    putString(w, 8, v.AssetName);
    putString(w, 9, v.HitDeathNode);
    putInt32(w, 10, v.LoadMethod);
}

std::shared_ptr<ProTargetShapeCfg> read(ProtoReader& r, std::shared_ptr<ProTargetShapeCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->ResourceName = r.readString();
            break;
        case 3:
            v->ScoreCenterNodeName = r.readString();
            break;
        case 4:
            v->EventNodeName = r.readString();
            break;
        case 5:
            v->ArrowRootNodeName = r.readString();
            break;
        // Width and Height, fields 6 and 7, interrupt the strings that surround them, so the
        // string cases cannot simply be continued through these numbers.
        case 6:
            v->Width = r.readFloat();
            break;
        case 7:
            v->Height = r.readFloat();
            break;
        case 8:
            v->AssetName = r.readString();
            break;
        case 9:
            v->HitDeathNode = r.readString();
            break;
        case 10:
            v->LoadMethod = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// The hit fields do not follow the effect-then-sound pairs of fields 2 to 5: the two effects take
// 6 and 7, then the two sounds take 8 and 9.
void write(ProtoWriter& w, const ProTargetEffectCfg& v) {
    requireExact<ProTargetEffectCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.ActivateEffName);
    putString(w, 3, v.ActivateSoundName);
    putString(w, 4, v.DeathEffName);
    putString(w, 5, v.DeathSoundName);
    putString(w, 6, v.HitEffRing);
    putString(w, 7, v.HitEffName);
    putString(w, 8, v.HitBaseSoundName);
    putString(w, 9, v.HitSoundName);
}

std::shared_ptr<ProTargetEffectCfg> read(ProtoReader& r, std::shared_ptr<ProTargetEffectCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->ActivateEffName = r.readString();
            break;
        case 3:
            v->ActivateSoundName = r.readString();
            break;
        case 4:
            v->DeathEffName = r.readString();
            break;
        case 5:
            v->DeathSoundName = r.readString();
            break;
        case 6:
            v->HitEffRing = r.readString();
            break;
        case 7:
            v->HitEffName = r.readString();
            break;
        case 8:
            v->HitBaseSoundName = r.readString();
            break;
        case 9:
            v->HitSoundName = r.readString();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// vol travels as a plain float and this pair of routines applies no range to it, so any limit is
// up to the code that uses the row.
void write(ProtoWriter& w, const ProSoundCfg& v) {
    requireExact<ProSoundCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.name);
    putFloat(w, 3, v.vol);
}

std::shared_ptr<ProSoundCfg> read(ProtoReader& r, std::shared_ptr<ProSoundCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->name = r.readString();
            break;
        case 3:
            v->vol = r.readFloat();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProTargetGroupCfg& v) {
    requireExact<ProTargetGroupCfg>(v);
    putInt32(w, 1, v.ID);
    putInt32(w, 2, v.GroupID);
    putInt32(w, 3, v.TargetID);
}

std::shared_ptr<ProTargetGroupCfg> read(ProtoReader& r, std::shared_ptr<ProTargetGroupCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->GroupID = r.readInt32();
            break;
        case 3:
            v->TargetID = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// Has the same layout as ProTargetGroupCfg, three integers in fields 1 to 3, so the data alone
// does not tell the two apart. A group row with TargetID 7, read as a score row, would give Score
// 7; the caller has to choose the right class.
void write(ProtoWriter& w, const ProTargetScore& v) {
    requireExact<ProTargetScore>(v);
    putInt32(w, 1, v.ID);
    putInt32(w, 2, v.GroupID);
    putInt32(w, 3, v.Score);
}

std::shared_ptr<ProTargetScore> read(ProtoReader& r, std::shared_ptr<ProTargetScore> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->GroupID = r.readInt32();
            break;
        case 3:
            v->Score = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProChallengeData& v) {
    requireExact<ProChallengeData>(v);
    putInt32(w, 1, v.ID);
    putInt32(w, 2, v.FieldID);
    // This range is 1 to 3 and has no member for 0, unlike the reward range 0 to 2 below, so a
    // ConstraintType of zero lies outside the limits handed to putEnum.
    putEnum(w, 3, v.ConstraintType, ConstraintType_lo, ConstraintType_hi, "Enum_ConstraintType");
    putInt32(w, 4, v.ConstraintValue);
    putString(w, 5, v.Condition);
    putInt32(w, 6, v.Gold);
    putInt32(w, 7, v.Silver);
    putInt32(w, 8, v.Copper);
    putEnum(w, 9, v.RewardType, RewardType_lo, RewardType_hi, "Enum_RewardType");
    putInt32(w, 10, v.RewardBow);
}

std::shared_ptr<ProChallengeData> read(ProtoReader& r, std::shared_ptr<ProChallengeData> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->FieldID = r.readInt32();
            break;
        // Reading and writing draw on the same constants in members, so raising ConstraintType_hi
        // to 4 for a fourth constraint type covers both directions.
        case 3:
            v->ConstraintType =
                takeEnum<Enum_ConstraintType>(r, ConstraintType_lo, ConstraintType_hi, "Enum_ConstraintType");
            break;
        case 4:
            v->ConstraintValue = r.readInt32();
            break;
        case 5:
            v->Condition = r.readString();
            break;
        case 6:
            v->Gold = r.readInt32();
            break;
        case 7:
            v->Silver = r.readInt32();
            break;
        case 8:
            v->Copper = r.readInt32();
            break;
        case 9:
            v->RewardType = takeEnum<Enum_RewardType>(r, RewardType_lo, RewardType_hi, "Enum_RewardType");
            break;
        case 10:
            v->RewardBow = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// The move limits go out as min X, max X, min Y, max Y in fields 6 to 9. All four are floats, so a
// swapped number would raise no type error, and the reader has to keep the same sequence.
void write(ProtoWriter& w, const ProBowCfg& v) {
    requireExact<ProBowCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.ResourceName);
    putString(w, 3, v.SkinName);
    putString(w, 4, v.CrosshairDummyName);
    putString(w, 5, v.ArrowNodeName);
    putFloat(w, 6, v.MoveMinX);
    putFloat(w, 7, v.MoveMaxX);
    putFloat(w, 8, v.MoveMinY);
    putFloat(w, 9, v.MoveMaxY);
    putInt32(w, 10, v.Buy);
}

std::shared_ptr<ProBowCfg> read(ProtoReader& r, std::shared_ptr<ProBowCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->ResourceName = r.readString();
            break;
        case 3:
            v->SkinName = r.readString();
            break;
        case 4:
            v->CrosshairDummyName = r.readString();
            break;
        case 5:
            v->ArrowNodeName = r.readString();
            break;
        case 6:
            v->MoveMinX = r.readFloat();
            break;
        case 7:
            v->MoveMaxX = r.readFloat();
            break;
        case 8:
            v->MoveMinY = r.readFloat();
            break;
        case 9:
            v->MoveMaxY = r.readFloat();
            break;
        case 10:
            v->Buy = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// Buy is the last field here as number 5, while it is 10 in ProBowCfg and 7 in ProArrowCfg. A
// field added behind it takes the next free number and leaves Buy where it is.
void write(ProtoWriter& w, const ProCrosshairCfg& v) {
    requireExact<ProCrosshairCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.ResourceName);
    putString(w, 3, v.SkinName);
    putString(w, 4, v.AimNodeName);
    putInt32(w, 5, v.Buy);
}

std::shared_ptr<ProCrosshairCfg> read(ProtoReader& r, std::shared_ptr<ProCrosshairCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->ResourceName = r.readString();
            break;
        case 3:
            v->SkinName = r.readString();
            break;
        case 4:
            v->AimNodeName = r.readString();
            break;
        case 5:
            v->Buy = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

void write(ProtoWriter& w, const ProArrowCfg& v) {
    requireExact<ProArrowCfg>(v);
    putInt32(w, 1, v.ID);
    putString(w, 2, v.ResourceName);
    putString(w, 3, v.SkinName);
    putString(w, 4, v.HeadNodeName);
    putString(w, 5, v.HeadTailName);
    putString(w, 6, v.CenterNodeName);
    putInt32(w, 7, v.Buy);
}

// HeadTailName is field 5, between HeadNodeName and CenterNodeName; as all three are strings, only
// the numbers keep them apart.
std::shared_ptr<ProArrowCfg> read(ProtoReader& r, std::shared_ptr<ProArrowCfg> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readInt32();
            break;
        case 2:
            v->ResourceName = r.readString();
            break;
        case 3:
            v->SkinName = r.readString();
            break;
        case 4:
            v->HeadNodeName = r.readString();
            break;
        case 5:
            v->HeadTailName = r.readString();
            break;
        case 6:
            v->CenterNodeName = r.readString();
            break;
        case 7:
            v->Buy = r.readInt32();
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// ID is a string here, while the other row classes in this unit write an integer ID as field 1. A
// case 1 copied from one of their readers would not fit.
void write(ProtoWriter& w, const ProItemEffect& v) {
    requireExact<ProItemEffect>(v);
    putString(w, 1, v.ID);
    // The limits include the Max members, 9 for the effect type and 4 for the duration, so Max
    // itself counts as inside the range in both enumerations.
    putEnum(w, 2, v.EffectType, EffectType_lo, EffectType_hi, "Enum_EffectType");
    putString(w, 3, v.EffectDisplayDesc);
    putInt32(w, 4, v.Value);
    putInt32(w, 5, v.Gauge);
    putEnum(w, 6, v.EffectDuration, EffectDuration_lo, EffectDuration_hi, "Enum_EffectDuration");
}

std::shared_ptr<ProItemEffect> read(ProtoReader& r, std::shared_ptr<ProItemEffect> v) {
    v = orNew(std::move(v));
    while (r.readFieldHeader()) {
        switch (r.fieldNumber()) {
        case 1:
            v->ID = r.readString();
            break;
        case 2:
            v->EffectType = takeEnum<Enum_EffectType>(r, EffectType_lo, EffectType_hi, "Enum_EffectType");
            break;
        case 3:
            v->EffectDisplayDesc = r.readString();
            break;
        case 4:
            v->Value = r.readInt32();
            break;
        case 5:
            v->Gauge = r.readInt32();
            break;
        // Durations start at 1, so a 0 here is outside the limits, although 0 is the member none
        // for the effect type in field 2.
        case 6:
            v->EffectDuration =
                takeEnum<Enum_EffectDuration>(r, EffectDuration_lo, EffectDuration_hi, "Enum_EffectDuration");
            break;
        default:
            r.skipField();
        }
    }
    return v;
}

// The templates above sit in an unnamed namespace and cannot be called from other units, so this
// macro defines the ordinary functions that ConfigRoutines.h declares and forwards to them.
// Without its own overload, a family passed to write would bind to the ProConfig one.
#define TARVO_FAMILY_ROUTINES(Family)                                                                        \
    void write(ProtoWriter& w, const Family& v) {                                                            \
        writeFamily(w, v);                                                                                   \
    }                                                                                                        \
    std::shared_ptr<Family> read(ProtoReader& r, std::shared_ptr<Family> v) {                                \
        return readFamily(r, std::move(v));                                                                  \
    }

// This list has to match the family list in ConfigRoutines.h: a family declared there but not
// defined here fails at link time once it is used. ProArmCfgFamilly is in neither list; its rows
// come from addElement.
TARVO_FAMILY_ROUTINES(ProFieldDataFamliy)
TARVO_FAMILY_ROUTINES(ProRoundFactorGFamliy)
TARVO_FAMILY_ROUTINES(ProFieldShapeFamliy)
TARVO_FAMILY_ROUTINES(ProTargetDataFamily)
TARVO_FAMILY_ROUTINES(ProTargetShapeFamily)
TARVO_FAMILY_ROUTINES(ProTargetEffectFamily)
TARVO_FAMILY_ROUTINES(ProSoundFamily)
TARVO_FAMILY_ROUTINES(ProTarGroupFamily)
TARVO_FAMILY_ROUTINES(ProTargetScoreFamily)
TARVO_FAMILY_ROUTINES(ProChallengeDataFamilly)
TARVO_FAMILY_ROUTINES(ProBowFamilly)
TARVO_FAMILY_ROUTINES(ProCrossFireFamilly)
TARVO_FAMILY_ROUTINES(ProArrowCfgFamilly)
TARVO_FAMILY_ROUTINES(ProItemEffFamilly)

#undef TARVO_FAMILY_ROUTINES

} // namespace Tarvo::Protobuf::routines
