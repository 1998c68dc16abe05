/*
 * Reads publisher SDK settings through a table that maps each JSON key to a setter, which checks
 * the value's type before storing it. The reader works on a copy and hands it back only when every
 * entry was accepted. Applying the settings is a separate step, where the offline switch has the
 * last word over the file.
 */
#include "app/SdkSettings.h"

#include <functional>
#include <map>

#include "engine/device/Network.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace app {

using engine::device::PublisherSdkStub;
using engine::io::json::Json;

namespace {

using Setter = std::function<bool(const Json&, PublisherSdkStub::Settings&)>;

// Takes a pointer to a member, so one function serves all the boolean settings. The setter returns
// false and leaves the settings alone for anything but a JSON boolean; 1 and "true" are refused.
Setter flag(bool PublisherSdkStub::Settings::*field) {
    return [field](const Json& v, PublisherSdkStub::Settings& s) {
        if (!v.is_boolean())
            return false;
        s.*field = v.get<bool>();
        return true;
    };
}
Setter seconds(float PublisherSdkStub::Settings::*field) {
    return [field](const Json& v, PublisherSdkStub::Settings& s) {
        // Zero is allowed. A negative number is refused in the same way as a non-number, so both
        // give the caller's "wrong type" message.
        if (!v.is_number() || v.get<double>() < 0)
            return false;
        s.*field = v.get<float>();
        return true;
    };
}
Setter text(std::string PublisherSdkStub::Settings::*field) {
    return [field](const Json& v, PublisherSdkStub::Settings& s) {
        if (!v.is_string())
            return false;
        s.*field = v.get<std::string>();
        return true;
    };
}

const std::map<std::string, Setter>& setters() {
    using S = PublisherSdkStub::Settings;
    // Built once, on first use. A new setting needs an entry here, or its key is refused as
    // unknown.
    static const std::map<std::string, Setter> table{
        {"adsReady", flag(&S::adsReady)},
        {"videosReady", flag(&S::videosReady)},
        {"videoRewards", flag(&S::videoRewards)},
        {"interstitialSeconds", seconds(&S::interstitialSeconds)},
        {"videoSeconds", seconds(&S::videoSeconds)},
        {"uuid", text(&S::uuid)},
        {"privacyPromptNeeded", flag(&S::privacyPromptNeeded)},
        {"privacyDesc", text(&S::privacyDesc)},
        {"privacyLink", text(&S::privacyLink)},
        {"privacyButton", text(&S::privacyButton)},
    };
    return table;
}

} // namespace

std::optional<std::string> readSdkSettings(const std::string& file, PublisherSdkStub::Settings& settings) {
    const auto content = engine::io::ReadAllText(file);
    if (!content)
        return "the SDK settings file '" + file + "' cannot be read";
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception.
    const Json parsed = Json::parse(*content, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return "the SDK settings file '" + file + "' is not a JSON object";
    // With {"adsReady": false, "videoSeconds": -1} the second entry is refused, and the caller's
    // adsReady stays as it was.
    PublisherSdkStub::Settings result = settings;
    for (const auto& [key, value] : parsed.items()) {
        const auto it = setters().find(key);
        if (it == setters().end())
            return "the SDK settings file '" + file + "' has an unknown key '" + key + "'";
        if (!it->second(value, result))
            return "the SDK settings file '" + file + "' has a value of the wrong type for '" + key + "'";
    }
    settings = std::move(result);
    return std::nullopt;
}

void applySdkSettings(PublisherSdkStub::Settings settings, bool offline) {
    if (offline) {
        // Overrides whatever the file said about readiness.
        settings.adsReady = false;
        settings.videosReady = false;
        engine::device::Network::OverrideReachability(engine::device::NetworkReachability::NotReachable);
    }
    PublisherSdkStub::Configure(std::move(settings));
}

} // namespace app
