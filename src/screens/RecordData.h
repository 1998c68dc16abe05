#pragma once
// A shared record file: JSON with "group", "fps", "version" and "content".
// From version 21 on the content is the compressed form (base64 of a gzip
// stream) of the inner text; the inner text is the recording's file name
// ("<ticks>#<level>.so") followed directly by the base64 of the match.

#include <cstdint>
#include <string>
#include <vector>

class RecordData {
public:
    static constexpr int32_t kCompressedFrom = 21;

    int32_t group = 0;
    int32_t fps = 0;
    int32_t version = 0;
    std::string content;

    // Throws std::runtime_error when the text is no such JSON object.
    static RecordData parse(const std::string& text);
};
