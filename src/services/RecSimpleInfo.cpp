/*
 * Splits a recording's file name at "#" into a moment and a challenge number, and keeps the full
 * path beside them.
 */
#include "src/services/RecSimpleInfo.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include "engine/device/Clock.h"

namespace {

constexpr int kShownZoneHours = 8;

// True only if the number fills the whole text; "12a" fails, yet out already holds 12 by then.
template <class T> bool parseWhole(std::string_view text, T& out) {
    if (text.empty())
        return false;
    const auto* end = text.data() + text.size();
    const auto [last, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && last == end;
}

} // namespace

RecSimpleInfo::RecSimpleInfo(const std::string& FullPath) : file_name(FullPath) {
    // The name without its last extension (".so" alone leaves nothing).
    std::string base = std::filesystem::path(FullPath).filename().string();
    if (const auto dot = base.rfind('.'); dot != std::string::npos)
        base.erase(dot);
    const std::string_view view(base);
    const auto hash = view.find('#');
    const std::string_view first = view.substr(0, hash);
    if (hash != std::string_view::npos) {
        std::string_view second = view.substr(hash + 1);
        // A further "#" ends the number: "5#7#x.so" gives 7.
        second = second.substr(0, second.find('#'));
        // Clears what a partly numeric text has left behind.
        if (!parseWhole(second, field_ID))
            field_ID = 0;
    }
    // This stays the shown name if the ticks cannot be parsed or formatted.
    name = std::string(first);
    std::int64_t ticks = 0;
    if (parseWhole(first, ticks)) {
        if (auto shown = engine::device::Clock::FormatTicks(ticks, kShownZoneHours))
            name = *shown;
    }
}
