/*
 * Looks a scene name up by its text in the baked-field list.
 */
#include "src/targets/SceneName.h"

bool SceneName::isShootingScene(std::string_view cur) {
    for (const char* f : ShootFields)
        if (cur == f)
            return true;
    return false;
}
