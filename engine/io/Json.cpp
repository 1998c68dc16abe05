#include "engine/io/Json.h"

#include "engine/base/Log.h"
#include "engine/io/Bytes.h"
#include "engine/io/Files.h"

namespace engine::io::json {

std::optional<Json> Parse(std::string_view text, std::string_view label) {
    text = StripBom(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        log::error("io: invalid JSON" + (label.empty() ? std::string() : " in " + std::string(label)) + ": " +
                   e.what());
        return std::nullopt;
    }
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

std::vector<Json> ParseLines(std::string_view text) {
    std::vector<Json> out;
    for (const std::string& line : SplitLines(text)) {
        Json j = Json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.is_object())
            out.push_back(std::move(j));
    }
    return out;
}

} // namespace engine::io::json
