/*
 * Hands a world's application the two folders and the language name as read at the time of the
 * call; nothing here follows later changes.
 */
#include "engine/device/Device.h"

#include "engine/device/Paths.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/World.h"

namespace engine::device {

void Device::Attach(World& world) {
    Application& app = world.application();
    app.persistentDataPath(Paths::PersistentDataPath());
    app.streamingAssetsPath(Paths::StreamingAssetsPath());
    app.language(SystemInfo::LanguageName(SystemInfo::Language()));
}

}  // namespace engine::device
