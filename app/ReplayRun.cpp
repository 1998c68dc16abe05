/*
 * Drives one replay as a small state machine, polled once a frame: wait for the player data, start
 * the recording, then watch the shared ReplayReport until it finishes or the start times out. An
 * empty result from update means "keep running"; a number ends the run.
 */
#include "app/ReplayRun.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "src/core/ArchiveLimits.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/ReplayReport.h"
#include "src/screens/ReplayStart.h"
#include "src/services/WatchMatchImporter.h"

namespace app {

namespace {

constexpr int kExitMatches = 0;
constexpr int kExitCannotStart = 1;
constexpr int kExitDiffers = 5;

bool playerRead() {
    Tarvo::Data::DataCore* core = TarvoCore::Core::DCore;
    // The order matters: the pointer is tested before it is used, and the proxy is asked for only
    // once the data is ready.
    return core && core->DataReady() && core->getNetworkProxy<Tarvo::Data::PlayerProxy>();
}

} // namespace

bool ReplayRun::readable(const std::string& file) {
    using Tarvo::Record::WatchMatchImporter;
    const auto bytes = WatchMatchImporter::readWhole(file, Tarvo::Util::ArchiveLimits{});
    return bytes && WatchMatchImporter::decode(*bytes, file);
}

std::optional<int> ReplayRun::update(engine::World& world) {
    const double now = world.time().timeAsDouble();
    if (!started_) {
        if (!playerRead())
            return std::nullopt;
        // Set before the attempt, so the file is started once even if startFile reports an error.
        started_ = true;
        startedAt_ = now;
        if (!Screens::ReplayStart::startFile(file_).empty()) {
            failed_ = true;
            return kExitCannotStart;
        }
        return std::nullopt;
    }
    const Screens::ReplayReport& report = Screens::ReplayReport::Instance();
    // Tested before the timeout, so a replay that ran longer than kStartTimeout still gets its
    // result.
    if (report.finished()) {
        printReport();
        return report.matches() ? kExitMatches : kExitDiffers;
    }
    // Once the report is active there is no time limit. A replay started at 4 s fails in the first
    // frame after 64 s if it is still inactive.
    if (!report.active() && now - startedAt_ > kStartTimeout) {
        engine::log::error("replay: the watched match of '" + file_ + "' did not start");
        failed_ = true;
        return kExitCannotStart;
    }
    return std::nullopt;
}

void ReplayRun::printReport() const {
    for (const std::string& line : Screens::ReplayReport::Instance().lines())
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace app
