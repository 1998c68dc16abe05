/*
 * Strips a UTF-8 byte-order mark by narrowing the view, so the caller's text must outlive the
 * result.
 */
#include "engine/io/Bytes.h"

namespace engine::io {

std::string_view StripBom(std::string_view text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    return text;
}

} // namespace engine::io
