#pragma once
// Hands the interface's raycast to the core's pointer-over-interface queries
// (VexaUtils::IsPointerOverUIObject, IsTouchTaggedUI): the elements under the
// pointer, topmost first. The pointer keeps its last position after the
// finger lifts, so a touch end still sees what it was lifted over.

namespace Screens {

void installPointerRaycaster();

} // namespace Screens
