#pragma once
// The device's paths as the game uses them. The desktop build takes the
// Android road: the persistent root is the platform's persistent-data folder
// and persistent files are joined to it. Each value is worked out on first
// use and kept for the rest of the run.

#include <string>

class DeviceInfo {
public:
    // The device identity kept in "id.bin" (UniqueGUID).
    static std::string GUID();
    // The engine's device identifier.
    static std::string GetDeviceUniqueID();
    // The root of the game's persistent storage.
    static const std::string& PersistRootPath();
    // The streaming-assets folder: the read-only data shipped with the game.
    static const std::string& StreamingPath();
    // The persistent root joined with `name`.
    static std::string PersisitFullPath(const std::string& name);
    static std::string GetDocumentsPath();
    static std::string GetWPDocumentsPath() { return {}; }
};
