#pragma once
// Base64 with the standard alphabet, '=' padding and no line breaks.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine::io {

std::string Base64Encode(const Bytes& data);
std::string Base64Encode(std::string_view data);
// White space (space, tab, CR, LF) is ignored; any other character outside the
// alphabet, a wrong length or misplaced padding gives nullopt.
std::optional<Bytes> Base64Decode(std::string_view text);

} // namespace engine::io
