/*
 * Looks up the tagged root on awake; when none is found the parent stays unchanged.
 */
#include "src/core/CoroutineProvider.h"

namespace Tarvo::Util {

void CoroutineProvider::OnAwake() {
    if (engine::GameObject* global = engine::GameObject::findWithTag("Global"))
        gameObject().setParent(global, engine::Reparent::KeepLocal);
}

}  // namespace Tarvo::Util
