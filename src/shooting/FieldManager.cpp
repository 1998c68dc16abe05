/*
 * Reports a field's arrival, reactivates equipment objects kept in static slots and holds the
 * single treasure manager.
 */
#include "src/shooting/FieldManager.h"

#include "src/core/Utils.h"

void FieldManager::PlayAttend(JobDone jobdone) {
    // Marked before the report, so a JumpAttend made from inside jobdone does nothing.
    markAttendDone();
    Tarvo::Util::Utils::SafeInvoke(jobdone, Tarvo::Shooting::kAttendAnimBit);
}

void FieldManager::JumpAttend(JobDone jobdone, ButtonRecorder CaptureBtn) {
    if (attendDone_)
        return;
    markAttendDone();
    Tarvo::Util::Utils::SafeInvoke(jobdone, Tarvo::Shooting::kAttendAnimBit);
    Tarvo::Util::Utils::SafeInvoke(CaptureBtn, Tarvo::Protobuf::ProBtnEnum::BTN_JUMPATTEND);
}

// Hands out the address of the static slot itself, so a caller can fill or test it in place.
engine::Ref<engine::GameObject>* StaticObjectManager::slot(Tarvo::EquipType type) {
    switch (type) {
    case Tarvo::EquipType::Arm:
        return &goArm;
    case Tarvo::EquipType::Bow:
        return &goBow;
    case Tarvo::EquipType::Crosshair:
        return &goCrossHair;
    default:
        return nullptr;
    }
}

bool StaticObjectManager::activeReused(Tarvo::EquipType type) {
    auto* kept = slot(type);
    // The first test is for a kind without a slot, the second for a slot that holds no object.
    if (!kept || !*kept)
        return false;
    (*kept)->setActive(true);
    return true;
}

// The field's slot, goField, is not touched here.
void StaticObjectManager::forgetAll() {
    goArm.reset();
    goBow.reset();
    goCrossHair.reset();
}

namespace {
// Returns a reference to the pointer, so the getter and the setter below share one variable.
TreasureControl*& treasureInstance() {
    static TreasureControl* instance = nullptr;
    return instance;
}
} // namespace

TreasureControl* TreasureControl::Instance() {
    return treasureInstance();
}

// Stores the bare pointer without owning it; set null before the manager is destroyed.
void TreasureControl::Instance(TreasureControl* manager) {
    treasureInstance() = manager;
}
