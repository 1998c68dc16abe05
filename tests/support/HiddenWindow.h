#pragma once
// A hidden, unsynchronised window for the tests that draw real frames
// (offscreen with SDL_VIDEODRIVER=offscreen); none, with the reason in
// `error`, when no OpenGL window can be opened (the test then skips).

#include <memory>
#include <string>

#include "engine/render/Display.h"

namespace testsupport {

inline std::unique_ptr<engine::Display> openHiddenWindow(int width, int height, std::string& error) {
    engine::DisplayOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.hidden = true;
    o.window.vsync = false;
    return engine::Display::open(o, &error);
}

} // namespace testsupport
