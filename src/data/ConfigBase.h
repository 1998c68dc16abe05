#pragma once
// The base of every configuration table. A table knows the name of its file
// (relative to the configuration folder) and reads it when the data core calls
// loadFromConfig; the generic bases (KVProtoBase, ArrayProtoBase, KVConfigBase,
// ArraryConfigBase) carry the reading logic.
//
// Paths: a table's file is "ReadWritePath/Config/<configFileName>". Reading
// looks under the persistent root first on the Android and iPhone roads (the
// installed copy, with the A/B overlay laid over it), else under the
// streaming-assets folder. A name that would leave its root (a ".." that climbs
// out, an absolute path) is refused with a log line and resolves to nothing.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tarvo::Data {

class ConfigBase {
public:
    static constexpr const char* kConfigFolder = "ReadWritePath/Config/";

    // The A/B variant number, set once by the data core when it takes the
    // engine config.
    static inline int32_t curVersion = 0;

    ConfigBase() = default;
    virtual ~ConfigBase() = default;
    ConfigBase(const ConfigBase&) = delete;
    ConfigBase& operator=(const ConfigBase&) = delete;

    // The table's file name relative to the configuration folder. The base
    // throws std::logic_error: every table overrides it.
    virtual std::string configFileName();
    // "ReadWritePath/Config/" + configFileName, whatever the variant.
    virtual std::string configPath();
    // Reads the table's file. The base throws std::logic_error.
    virtual bool loadFromConfig();
    // The rows held now (0 for a table that keeps none).
    virtual std::size_t rowCount() const { return 0; }

    // "ReadWritePath/Config/" for variant 0, else "ReadWritePath/v<N>/".
    static std::string versionPath();

    // Where to read fName (a path relative to the data roots): the persistent
    // copy when the platform reads it first and the file is there, else the
    // streaming-assets path (not tested for existence). Empty when fName would
    // leave its root.
    static std::string getBasePath(const std::string& fName);
    // The root the JSON writers join with configPath.
    static std::string getBasePath();
    // getBasePath(fName) when a file exists there, else empty.
    static std::string existingBasePath(const std::string& fName);

protected:
    // Whether the run-time platform looks in persistent storage first (the
    // Android and iPhone players; the desktop takes the Android road).
    static bool readsPersistentFirst();
    // root joined with a relative name, or empty (logged) when it leaves root.
    static std::string joinInside(const std::string& root, const std::string& name);
};

} // namespace Tarvo::Data
