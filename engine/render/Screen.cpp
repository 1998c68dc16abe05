/*
 * Holds the screen state in statics; negative sizes are stored as 0.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

int Screen::width_ = 0;
int Screen::height_ = 0;
float Screen::dpi_ = 96.0f;
int Screen::sleepTimeout_ = Screen::systemSetting;

void Screen::size(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

} // namespace engine
