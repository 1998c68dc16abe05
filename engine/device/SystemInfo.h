#pragma once
// What the device tells about itself: the runtime platform code, the system
// language, and the device's unique identifier.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::device {

// The runtime platform codes the game branches on. The desktop build takes
// the Android road and reports Android.
enum class RuntimePlatform : std::int32_t { IPhonePlayer = 8, Android = 11 };

// The system-language codes, with the names used in text file names.
enum class SystemLanguage : std::int32_t {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

class SystemInfo {
public:
    static RuntimePlatform Platform() { return RuntimePlatform::Android; }

    // From LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the first set); the C and
    // POSIX locales count as English, a language not in the list as Unknown.
    static SystemLanguage Language();
    // Parses a locale text such as "de_DE.UTF-8", "pt_BR", "zh_TW" or "C".
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    static const char* LanguageName(SystemLanguage language);

    // A stable identifier of this machine for this game: the MD5 of the
    // system's machine id salted with the game's folder name (never the raw
    // machine id), or a random identifier kept for the run when there is none.
    static std::string DeviceUniqueIdentifier();
};

} // namespace engine::device
