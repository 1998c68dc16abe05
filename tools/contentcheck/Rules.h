#pragma once
// The rules of the content check, by family. Each adds what it finds to the report.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentcheck/Content.h"
#include "tools/contentcheck/Report.h"

namespace tools::contentcheck {

// Rows and the links between tables.
void checkTables(const Content& c, Report& report);
// Names in the tables that must name resources.
void checkNames(const Content& c, Report& report);
// Templates, scenes, materials and controllers: their resource paths and parts.
void checkTemplates(const Content& c, Report& report);
// Reborn chains, unsafe names and effect names that prefix one another.
void checkSafety(const Content& c, Report& report);

// The text ids the game's code shows (the login text, the draw tip, the
// quit-match, rating, quit-game and network questions).
const std::vector<int32_t>& usedTextIds();

// Pieces of a list text split at `sep` (empty pieces kept).
std::vector<std::string> split(std::string_view text, char sep);
// A whole number, or nothing.
std::optional<int32_t> whole(std::string_view text);
// No value, the empty text or "none": the tables' way to say nothing.
bool unset(const std::optional<std::string>& text);

} // namespace tools::contentcheck
