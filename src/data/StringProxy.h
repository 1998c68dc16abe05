#pragma once
// The texts of the game in the device language. Table file
// "text/text_<language>.cfg", else "text/text_English.cfg"; the choice is made
// once per table object, the first time its file name is asked for.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/device/SystemInfo.h"
#include "src/data/KVConfigBase.h"
#include "src/data/StringConfigData.h"

namespace Tarvo::Data {

// The platform's system-language codes, with the names used in text file names.
using SystemLanguage = engine::device::SystemLanguage;

class StringProxy : public KVConfigBase<int32_t, StringConfigData> {
public:
    enum class StringEnum : int32_t { Login = 1 };

    // The device language; both kinds of Chinese are stored as Chinese.
    static SystemLanguage systemLanguage() { return _systemLanguage; }
    static void systemLanguage(SystemLanguage language);

    // The name a language gives in a text file name ("" for a code outside the list).
    static const char* languageName(SystemLanguage language);
    // The language of that name, or nothing.
    static std::optional<SystemLanguage> languageByName(std::string_view name);

    std::string configFileName() override;

    // The text of the row with that id, or the empty text (one warning per missing id).
    std::string Text(int32_t id) const;
    std::string Text(StringEnum id) const { return Text(static_cast<int32_t>(id)); }

private:
    static inline SystemLanguage _systemLanguage = SystemLanguage::English;
    mutable std::set<int32_t> warnedMissing_;
    std::string _configFileName;
};

} // namespace Tarvo::Data
