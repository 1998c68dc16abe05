#include "src/screens/PointerOverUI.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "src/core/VexaUtils.h"

namespace Screens {

void installPointerRaycaster() {
    VexaUtils::pointerRaycaster() = [](std::vector<engine::GameObject*>& hits) {
        // Reused from call to call: the queries run every frame of a drag.
        static std::vector<engine::ui::RaycastResult> results;
        results.clear();
        engine::ui::EventSystem::raycastAll(engine::Input::pointerPosition(), results);
        for (const auto& r : results)
            if (engine::GameObject* go = r.gameObject.get())
                hits.push_back(go);
    };
}

} // namespace Screens
