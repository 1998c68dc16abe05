#include "src/shooting/WindManager.h"

namespace {
WindManager*& chosen() {
    static WindManager* wind = nullptr;
    return wind;
}
} // namespace

WindManager& WindManager::Instance() {
    static WindManager calm;
    if (!chosen()) {
        calm = WindManager();
        chosen() = &calm;
    }
    return *chosen();
}

void WindManager::Instance(WindManager* wind) {
    chosen() = wind;
}
