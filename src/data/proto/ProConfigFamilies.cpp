/*
 * Fills the arm table slot by slot; newContainer must run before addElement.
 */
#include "src/data/proto/ProConfigFamilies.h"

#include <string>

#include "engine/base/Log.h"

namespace Tarvo::Protobuf {

void ProArmCfgFamilly::newContainer(std::int32_t capacity) {
    // A capacity of 3 gives three null slots; zero or less gives an empty list. Slots not filled
    // later stay null.
    F.emplace(capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
    idx = 0;
}

void ProArmCfgFamilly::addElement(const std::shared_ptr<ProConfig>& one) {
    auto arm = std::dynamic_pointer_cast<ProArmCfg>(one);
    if (!arm)
        return;
    // Without newContainer, F is absent and the row is dropped too.
    if (!F || idx < 0 || static_cast<std::size_t>(idx) >= F->size()) {
        // More rows than newContainer made room for: keep what is there.
        engine::log::warning("ProArmCfgFamilly: no free slot for arm row " + std::to_string(arm->ID));
        return;
    }
    (*F)[static_cast<std::size_t>(idx)] = std::move(arm);
    ++idx;
}

} // namespace Tarvo::Protobuf
