/*
 * Enters the shooting scene's component types into the registry the caller hands over, each under
 * a text name. The names are the bare class names, so Tarvo::Util::DragProcessor is entered as
 * "DragProcessor". One function does all the work and keeps no state of its own.
 */
#include "src/shooting/ShootingComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/shooting/AimController.h"
#include "src/shooting/ArrowFxDelay.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/ArrowScar.h"
#include "src/shooting/Bow.h"
#include "src/shooting/CameraOrbit.h"
#include "src/shooting/CrosshairObject.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/FingerControlTarget.h"
#include "src/shooting/Follower.h"
#include "src/shooting/GLDrawLines.h"
#include "src/shooting/InputManager.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/Shield.h"
#include "src/shooting/Shoot.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/TouchLineCamera.h"
#include "src/shooting/WindEffect.h"

namespace Shooting {

// Must run before a template that uses one of these names is built. The strings are data keys:
// renaming a class leaves them valid, while changing a string breaks the templates that use it.
void registerShootingComponents(engine::ComponentRegistry& registry) {
    registry.add<Shooter>("Shooter");
    registry.add<Tarvo::Util::DragProcessor>("DragProcessor");
    registry.add<Tarvo::Util::InputManager>("InputManager");
    registry.add<Bow>("Bow");
    registry.add<CrosshairObject>("CrosshairObject");
    registry.add<DelayDisable>("DelayDisable");
    registry.add<ArrowObject>("ArrowObject");
    registry.add<AimController>("AimController");
    registry.add<LocalMoveCamera>("LocalMoveCamera");
    // ShadowProjector has no include of its own here; its declaration arrives through one of the
    // other headers.
    registry.add<ShadowProjector>("ShadowProjector");
    registry.add<ArrowScar>("ArrowScar");
    registry.add<ArrowFxDelay>("ArrowFxDelay");
    registry.add<Shoot>("Shoot");
    registry.add<Shield>("Shield");
    registry.add<FingerControlTarget>("FingerControlTarget");
    registry.add<WindEffect>("WindEffect");
    registry.add<CameraOrbit>("CameraOrbit");
    registry.add<Follower>("Follower");
    registry.add<TouchLineCamera>("TouchLineCamera");
    registry.add<GLDrawLines>("GLDrawLines");
}

} // namespace Shooting
