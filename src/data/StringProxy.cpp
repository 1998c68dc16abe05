#include "src/data/StringProxy.h"

#include <array>

#include "engine/io/Files.h"

namespace Tarvo::Data {

namespace {

constexpr std::array<const char*, 43> kLanguageNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

constexpr const char* kFallbackFile = "text/text_English.cfg";

} // namespace

void StringProxy::systemLanguage(SystemLanguage language) {
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        language = SystemLanguage::Chinese;
    _systemLanguage = language;
}

const char* StringProxy::languageName(SystemLanguage language) {
    const auto i = static_cast<int32_t>(language);
    return i >= 0 && i < static_cast<int32_t>(kLanguageNames.size()) ? kLanguageNames[i] : "";
}

std::optional<SystemLanguage> StringProxy::languageByName(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
        if (name == kLanguageNames[i])
            return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

std::string StringProxy::configFileName() {
    if (!_configFileName.empty())
        return _configFileName;
    std::string name = std::string("text/text_") + languageName(_systemLanguage) + ".cfg";
    const std::string resolved = getBasePath(std::string(kConfigFolder) + name);
    if (resolved.empty() || !engine::io::FileExists(resolved))
        name = kFallbackFile;
    _configFileName = name;
    return _configFileName;
}

std::string StringProxy::Text(int32_t id) const {
    auto row = get(id);
    return row ? row->text : std::string();
}

} // namespace Tarvo::Data
