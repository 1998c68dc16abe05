/*
 * Tells the game which language the user's environment asks for and gives the device a stable
 * identifier where the system has one. Language picks the first locale variable with a value and
 * LanguageFromLocale reduces it to a language code, which is looked up in a table; Chinese is
 * split by region before that. The identifier is worked out once per process and then repeated.
 */
#include "engine/device/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/device/Paths.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

namespace engine::device {

namespace {

// LanguageName indexes this array with the enum's numeric value, so the entries must keep the
// order of SystemLanguage, counted from 0. Inserting a name in the middle shifts all those after
// it.
constexpr const char* kNames[] = {"Afrikaans",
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
                                  "Unknown"};

// ISO 639-1 codes of the listed languages.
constexpr std::pair<const char*, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// The cast to unsigned char matters: tolower is undefined for negative values, which plain char
// can give for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

SystemLanguage SystemInfo::LanguageFromLocale(std::string_view locale) {
    // LANGUAGE may list several, "de:en"; the first one counts.
    locale = locale.substr(0, locale.find(':'));
    // Drops the encoding and the modifier and ignores case: "de_DE.UTF-8:en" has become
    // "de_DE.UTF-8" above and is "de_de" here. When neither mark is present, find_first_of returns
    // npos and the whole text is kept.
    const std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    // "C" and "POSIX" are the locales of an unconfigured system and name no language, so they give
    // English rather than Unknown.
    if (text.empty() || text == "c" || text == "posix")
        return SystemLanguage::English;
    const std::string lang = text.substr(0, text.find_first_of("_-"));
    // The size test covers a locale without a region, such as "fr", where substr would start
    // beyond the end and throw. For "pt-BR" the language is "pt" and the region "br".
    const std::string region = text.size() > lang.size() ? text.substr(lang.size() + 1) : "";
    // Chinese has no entry in kCodes because the code alone cannot tell the scripts apart.
    // "zh_TW.UTF-8" gives Traditional, while "zh_CN" and a bare "zh" give Simplified.
    if (lang == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    // The code must match in full, so a three-letter code such as "fil" is not taken for Finnish
    // and ends as Unknown.
    for (const auto& [code, language] : kCodes)
        if (lang == code)
            return language;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::Language() {
    // The order is the precedence gettext uses, with LANGUAGE ahead of the LC variables and LANG
    // last. The first non-empty value decides, even if it maps to Unknown; later variables are not
    // consulted then.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v)
            return LanguageFromLocale(v);
    }
    return SystemLanguage::English;
}

const char* SystemInfo::LanguageName(SystemLanguage language) {
    // A negative value turns into a very large index in this cast, so the single upper-bound test
    // below covers both ends.
    const auto i = static_cast<std::size_t>(language);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

std::string SystemInfo::DeviceUniqueIdentifier() {
    // The static initializer runs once, even with several threads calling, so all callers in a
    // process get the same text.
    static const std::string id = [] {
        for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            auto text = io::ReadAllText(file);
            // A missing file or one with fewer than 16 characters is passed over, so an empty
            // machine-id does not give many machines the same identifier.
            if (text && text->size() >= 16)
                return io::Md5Hex(std::string(Paths::kAppFolder) + ":" + *text);
        }
        // Without a usable machine id the value is random and is not saved, so it holds for this
        // run only. Sixteen bytes give 32 hex digits, the same length as an MD5 in hex.
        return io::ToHex(io::RandomBytes(16));
    }();
    return id;
}

} // namespace engine::device
