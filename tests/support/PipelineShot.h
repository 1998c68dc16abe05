#pragma once
// A picture of the next frames drawn by a render pipeline: asks for a
// screenshot two frames on, runs three frames through `step` (the test's own
// frame stepper), and reads the PNG written to `path` back into `out`.
// False when no picture was taken or it cannot be read.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"

namespace testsupport {

template <typename Step>
bool shootPipeline(engine::RenderPipeline& pipeline, std::int64_t frameNow, Step step,
                   const std::string& path, engine::Image& out) {
    std::filesystem::remove(path);
    pipeline.screenshotAt(frameNow + 2, path);
    step(3);
    return pipeline.screenshotTaken() && engine::Image::loadPng(path, out);
}

} // namespace testsupport
