/*
 * Wires a replay driver to a live shooter. Recorded touches and buttons become callbacks that
 * convert screen fractions to pixels and call the shooter's own input methods. Everything is
 * registered before the driver starts, and starting and stepping read the same fixed-step clock,
 * so the two times can be compared. The callbacks hold the shooter by a checked reference, but the
 * driver and the field by plain pointers, which must stay valid while callbacks can run.
 */
#include "src/shooting/WatchInput.h"

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "src/shooting/AimController.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/FieldManager.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/SimulateTouchInput.h"

namespace {

using Tarvo::Data::Hand;
using Tarvo::Protobuf::ProBtnEnum;

engine::vec3 pixels(const engine::vec3& fraction) {
    return SimulateTouchInput::screenPixels(engine::vec2(fraction));
}

// The shooter's aim controller takes the samples, with the finger where the
// recorded track has it in this frame (for the assistant's cover test).
SimulateTouchInput::TouchIng recordedAim(engine::Ref<Shooter> self, const SimulateTouchInput& driver) {
    // The finger position is read from the driver when the sample is applied, not when the
    // callback is built.
    return [self, d = &driver](Tarvo::Protobuf::ProVec2 v1, Tarvo::Protobuf::ProVec2 v2) {
        if (self && self->aimCtrl)
            self->aimCtrl->ApplyRecordedAim({v1.x, v1.y}, {v2.x, v2.y},
                                            SimulateTouchInput::screenPixels(d->curPoint()));
    };
}

double physicsClock() {
    return engine::World::current().time().fixedTimeAsDouble();
}

} // namespace

void WatchInput::connect(SimulateTouchInput& driver, Shooter& shooter,
                         std::shared_ptr<Tarvo::Protobuf::ProMatch> match, Hooks hooks) {
    engine::Ref<Shooter> self(&shooter);
    driver.RegisterAim(
        std::move(match),
        [self](engine::vec3 at) {
            if (self)
                self->OnInput(pixels(at));
        },
        [self](engine::vec3 at) {
            // Without a shooter the end of a drag reports None to the driver.
            return self ? self->OnInputEnd(pixels(at)) : Tarvo::Util::MoveEndStatus::None;
        },
        hooks.applyAim ? std::move(hooks.applyAim) : recordedAim(self, driver));
    driver.RegisterBtnCallBack(ProBtnEnum::BTN_CANCEL, [self] {
        if (!self)
            return false;
        // The status is read before and after the cancel, so the button reports success only if
        // aiming really ended; a press outside aiming returns false.
        const bool aiming = self->Status() == Shooter::Shoot_Status::Aiming;
        self->UICancelAiming();
        return aiming && self->Status() != Shooter::Shoot_Status::Aiming;
    });
    driver.RegisterBtnCallBack(ProBtnEnum::BTN_HAND, [self, mirror = hooks.mirrorView] {
        if (!self || !self->mCurPlayer)
            return false;
        // The match's hand only; the player's saved hand stays as it is.
        const Hand other = self->mCurPlayer->curHand == Hand::LeftHand ? Hand::RightHand : Hand::LeftHand;
        self->switchHand(other);
        // The mirror gets the hand the player holds after the switch rather than the one
        // requested.
        if (mirror)
            mirror(self->mCurPlayer->curHand);
        return true;
    });
    driver.RegisterBtnCallBack(ProBtnEnum::BTN_JUMPATTEND, [self, field = hooks.field] {
        if (!self || !field)
            return false;
        field->JumpAttend(
            [self](int32_t bit) {
                // Checked again because the field calls this with its own timing, separately from
                // the button press.
                if (self)
                    self->JumpFieldAttendAnim(bit);
            },
            {});
        return true;
    });
    driver.doQuitWork = std::move(hooks.doQuitWork);
    driver.StartSimulate(physicsClock());
}

void WatchInput::step(SimulateTouchInput& driver) {
    // Done before the update, so the driver already knows in this frame that touches are accepted.
    if (Tarvo::Util::DragProcessor::IsActivated)
        driver.RoundEndAnim(true);
    driver.Update(physicsClock());
}
