#pragma once
// What the shooter asks of the field it stands in: the field's arrival
// animation and the equipment objects kept from one match to the next. The
// fields library stands on this one; its field manager and preload complete
// these classes (override the arrival operations, fill the kept slots).

#include <cstdint>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/core/EquipType.h"
#include "src/data/proto/ProRecords.h"

namespace Tarvo::Shooting {
// The loading bit a finished or skipped arrival reports.
inline constexpr int32_t kAttendAnimBit = 16;
} // namespace Tarvo::Shooting

class IBaseField;

class FieldManager {
public:
    // Receives the loading bit of the arrival (AttendAnim).
    using JobDone = std::function<void(int32_t)>;
    using ButtonRecorder = std::function<void(Tarvo::Protobuf::ProBtnEnum)>;

    virtual ~FieldManager() = default;

    // Plays the arrival animation and reports when it ended. A field without
    // one (this base) reports at once.
    virtual void PlayAttend(JobDone jobdone);
    // Skips the arrival when it is not done yet: reports, then records the
    // skip as BTN_JUMPATTEND; each only when given. Nothing once done.
    virtual void JumpAttend(JobDone jobdone, ButtonRecorder CaptureBtn);

    bool attendDone() const { return attendDone_; }

    // The field's lighting plug-in (sun and shadow colours) for the
    // equipment's material; none in this base.
    virtual IBaseField* baseField() const { return nullptr; }

protected:
    void markAttendDone() { attendDone_ = true; }

private:
    bool attendDone_ = false;
};

// The objects kept alive across matches: the field preloaded last (its child
// "ground" takes stuck arrows) and the arm, bow and crosshair. A slot whose
// object was destroyed reads empty. The fields library fills them.
class StaticObjectManager {
public:
    static inline engine::Ref<engine::GameObject> goArm;
    static inline engine::Ref<engine::GameObject> goBow;
    static inline engine::Ref<engine::GameObject> goCrossHair;
    // The loaded field's root object (none while no field is loaded); arrows
    // that come down in the field go under its child "ground".
    static inline engine::Ref<engine::GameObject> goField;

    // For the arm, bow and crosshair: activates the kept object of that kind
    // and answers true when there is one; false otherwise, always for arrows.
    static bool activeReused(Tarvo::EquipType type);
    // The kept slot of a kind (none for arrows).
    static engine::Ref<engine::GameObject>* slot(Tarvo::EquipType type);
    // Empties the equipment slots (the objects are left alone).
    static void forgetAll();
};

// The moving treasures of a match.
class TreasureControl {
public:
    virtual ~TreasureControl() = default;
    virtual void pauseTreasure() {}
    virtual void resumeTreasure() {}
    // Parks the treasure objects for the next match (called as a match is left).
    virtual void saveCache() {}

    // The single treasure manager, or none; a test or the treasure layer sets it.
    static TreasureControl* Instance();
    static void Instance(TreasureControl* manager);
};
