/*
 * Hands development messages to the engine log at info, warning or error level and sends debug
 * lines to a replaceable sink. The shorter DrawLine forms fill in defaults and end in the
 * five-argument one, which alone chooses between sink and log. The sink is shared by the whole
 * process.
 */
#include "src/core/DebugEx.h"

#if TARVO_DEBUGEX_ENABLED

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace Tarvo::Util {

namespace {
// A function-local static is built on first use, so a sink can be set even while other globals are
// being initialised.
DebugEx::LineSink& lineSink() {
    static DebugEx::LineSink sink;
    return sink;
}
}  // namespace

// An empty function detaches the sink, and lines go to the debug log again.
void DebugEx::SetLineSink(LineSink sink) { lineSink() = std::move(sink); }

std::string DebugEx::format(std::string_view message, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, message);
}

void DebugEx::Log(std::string_view message, std::string_view color) {
    engine::log::info(format(message, color));
}

void DebugEx::LogWarning(std::string_view message, std::string_view color) {
    engine::log::warning(format(message, color));
}

void DebugEx::LogError(std::string_view message, std::string_view color) {
    engine::log::error(format(message, color));
}

// Adds no colour tag, unlike the overload with a context, which goes through LogError in red.
void DebugEx::LogException(const std::exception& message) {
    engine::log::error(std::string("exception: ") + message.what());
}

void DebugEx::Break() { engine::log::debug("DebugEx: break requested (no editor to pause)"); }

void DebugEx::DrawLine(const glm::vec3& start, const glm::vec3& end) {
    DrawLine(start, end, glm::vec4(1.0f), 0.0f, true);
}

void DebugEx::DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color) {
    DrawLine(start, end, color, 0.0f, true);
}

void DebugEx::DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color, float duration) {
    DrawLine(start, end, color, duration, true);
}

void DebugEx::DrawLine(const glm::vec3& start, const glm::vec3& end, const glm::vec4& color, float duration,
                       bool depthTest) {
    if (lineSink()) {
        lineSink()(start, end, color, duration, depthTest);
        return;
    }
    // The text holds only the end points; colour, duration and depth test are dropped.
    engine::log::debug(fmt::format("debug line ({}, {}, {}) -> ({}, {}, {})", start.x, start.y, start.z, end.x,
                                   end.y, end.z));
}

}  // namespace Tarvo::Util

#endif
