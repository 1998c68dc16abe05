/*
 * Chooses the text file from the device language and looks texts up by id. The language must be
 * set before the file name is first asked for, because the object keeps that name from then on.
 */
#include "src/data/StringProxy.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tarvo::Data {

namespace {

// Unknown is taken as the last code, so valid codes run from 0 to Unknown inclusive.
constexpr int32_t kLanguageCount = static_cast<int32_t>(SystemLanguage::Unknown) + 1;

constexpr const char* kFallbackFile = "text/text_English.cfg";

} // namespace

void StringProxy::systemLanguage(SystemLanguage language) {
    // Both variants become Chinese, so they share one text file.
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        language = SystemLanguage::Chinese;
    _systemLanguage = language;
}

const char* StringProxy::languageName(SystemLanguage language) {
    const auto i = static_cast<int32_t>(language);
    // The range test comes first, so a code such as -1 gives "" and never reaches LanguageName.
    return i >= 0 && i < kLanguageCount ? engine::device::SystemInfo::LanguageName(language) : "";
}

std::optional<SystemLanguage> StringProxy::languageByName(std::string_view name) {
    for (int32_t i = 0; i < kLanguageCount; ++i)
        if (name == engine::device::SystemInfo::LanguageName(static_cast<SystemLanguage>(i)))
            return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

std::string StringProxy::configFileName() {
    if (!_configFileName.empty())
        return _configFileName;
    std::string name = std::string("text/text_") + languageName(_systemLanguage) + ".cfg";
    // The folder prefix serves only this test; the name that is kept and returned goes without it.
    if (existingBasePath(std::string(kConfigFolder) + name).empty())
        name = kFallbackFile;
    _configFileName = name;
    return _configFileName;
}

std::string StringProxy::Text(int32_t id) const {
    auto row = get(id);
    // The insert runs only for a missing row, and its second is true only the first time, so
    // repeated requests for one id log once.
    if (!row && warnedMissing_.insert(id).second)
        engine::log::warning("data: the text table has no text " + std::to_string(id));
    return row ? row->text : std::string();
}

} // namespace Tarvo::Data
