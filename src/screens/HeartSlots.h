#pragma once
// The row of heart images the quit confirmation and the failure screen
// share: the slot of the heart about to go (h - 1) is hidden and the
// breaking-heart object moves there; the slots beyond are shown as lost.

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
}

namespace Screens {

// `lost` styles a slot beyond the hearts left; `moveBreak` places the breaking
// heart on the hidden slot. Covers the images there are.
void ShowHeartSlots(const std::vector<engine::Ref<engine::ui::Image>>& hearts, int heartCount,
                    const std::function<void(engine::ui::Image&)>& lost,
                    const std::function<void(engine::ui::Image&)>& moveBreak);

} // namespace Screens
