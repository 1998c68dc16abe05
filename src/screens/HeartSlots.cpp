/*
 * Sorts each slot of the row by its index against heartCount and leaves the styling to the
 * caller's two callbacks.
 */
#include "src/screens/HeartSlots.h"

#include "engine/scene/GameObject.h"

namespace Screens {

void ShowHeartSlots(const std::vector<engine::Ref<engine::ui::Image>>& hearts, int heartCount,
                    const std::function<void(engine::ui::Image&)>& lost,
                    const std::function<void(engine::ui::Image&)>& moveBreak) {
    for (int i = 0; i < static_cast<int>(hearts.size()); ++i) {
        engine::ui::Image* img = hearts[i].get();
        if (!img)
            continue;
        // With heartCount 3 and five images, slots 0 and 1 stay untouched, 2 is hidden, and 3 and
        // 4 go to `lost`.
        if (i > heartCount - 1) {
            lost(*img);
        } else if (i == heartCount - 1) {
            img->gameObject().setActive(false);
            moveBreak(*img);
        }
    }
}

} // namespace Screens
