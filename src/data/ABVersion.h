#pragma once
// The A/B test variant of this player, fixed once per run from the publisher
// SDK's user id and the number of variants in the engine config. Variant N's
// configuration files ("ReadWritePath/v<N>") and asset bundles ("<D>/v<N>" for
// every folder D of the persistent root) are laid over the defaults, so the
// tables, always read from the default folder, hold the variant's rows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/data/AimConfigData.h"
#include "src/data/EngineCfg.h"

namespace Tarvo::Data {

class ABVersion {
public:
    ABVersion(std::string uuid, const EngineCfg& cfg);

    int32_t kindOfVersion() const { return _myVer; }
    void kindOfVersion(int32_t version) { _myVer = version; }

    // The gold economy is on (the CapitalSys flag of the default aim row);
    // false while the tables are not read.
    bool Capital();
    // Targets may shatter (ShatterSys of the default aim row); false while
    // the tables are not read.
    bool Shatter();

    // The persistent root's default configuration folder.
    static std::string defaultCfgPath();
    // The variant configuration folder of variant N is this followed by N.
    static std::string verCfgPath();
    // The persistent root, whose direct folders hold the bundle folders.
    static std::string streamingPath();

    bool needOverwrite(int32_t ver) const;
    std::string abVerCfgPath(int32_t ver) const;
    static bool existABVersionDir(const std::string& abDirPath, int32_t ver);
    static std::optional<std::string> abVerPath(const std::string& abDirPath, int32_t ver);

    // Copies the variant's "*.ab" files over the bundles of every folder of
    // the persistent root. Throws std::runtime_error when a copy fails.
    void overWriteAB();
    // overWriteAB, then the variant's "*.cfg" files over the default
    // configuration folder. Nothing for variant 0. Throws on a failed copy.
    void overWriteCfg();
    void prepareConfig() { overWriteCfg(); }

    // Switches to the variant a recording was played in (its header's group
    // and version), lays it over the defaults and has the data core read
    // every table again on this thread.
    void prepareCurrentVideo(int32_t group, int32_t version);

private:
    void calculate();
    std::shared_ptr<AimConfigData> aimConfig();

    std::string _uuid;
    int32_t _numOfVerKinds = 0;
    int32_t _myVer = 0;
    std::shared_ptr<AimConfigData> aimCfg;
};

} // namespace Tarvo::Data
