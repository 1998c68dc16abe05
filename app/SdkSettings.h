#pragma once
// Test aids for the publisher SDK's desktop stand-in: its settings from a
// JSON object keyed by their names (keys left out keep their defaults), and
// the offline switch (the network reads unreachable, no page or video is
// ready).

#include <optional>
#include <string>

#include "engine/device/PublisherSdkStub.h"

namespace app {

// Reads the settings file over `settings`; the error text (naming the file
// and, for a bad entry, the key) when it is missing, not a JSON object, or
// has an unknown key or a value of the wrong type.
std::optional<std::string> readSdkSettings(const std::string& file,
                                           engine::device::PublisherSdkStub::Settings& settings);

// Configures the stand-in (and, offline, the network state).
void applySdkSettings(engine::device::PublisherSdkStub::Settings settings, bool offline);

} // namespace app
