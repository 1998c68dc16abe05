#pragma once
// A recorder on a scripted physics-step clock, its worker and main-thread
// queue stepped by the test, writing into a temporary data folder.

#include <gtest/gtest.h>

#include <optional>

#include "../support/TempDir.h"
#include "RecordTestSupport.h"
#include "engine/device/Clock.h"
#include "src/services/WatchMatchExporter.h"
#include "src/services/WatchMatchImporter.h"

namespace recordtest {

class RecorderFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;                      // one physics step
    static constexpr std::int64_t kTicks = 638712345678901234; // the UTC clock of the flush

    RecorderFixture() : steps(dir / "Rec"), rec(steps.tasks(), sources()) {
        engine::device::Clock::SetUtcNowSource([] { return kTicks; });
        PlayerInfo::rewardArrowCnt = 0;
    }
    ~RecorderFixture() override { engine::device::Clock::SetUtcNowSource({}); }

    Tarvo::Record::WatchMatchExporter::Sources sources() {
        Tarvo::Record::WatchMatchExporter::Sources s;
        s.fixedClock = [this] { return now; };
        s.frameRate = [this] { return fps; };
        s.result = [this] { return result; };
        return s;
    }
    void step(int frames = 1) { now += frames * kStep; }

    // Ends the match, runs the worker and reads back what it wrote (none
    // when it wrote nothing).
    std::shared_ptr<Tarvo::Protobuf::ProMatch> endAndRead() {
        rec.MatchEnd();
        steps.runWorker();
        const auto files = recordings(dir / "Rec");
        if (files.empty())
            return nullptr;
        auto bytes = Tarvo::Record::WatchMatchImporter::readWhole(files.back(), {});
        return bytes ? Tarvo::Record::WatchMatchImporter::decode(*bytes, files.back().string()) : nullptr;
    }

    TempDir dir;
    double now = 1000.0;
    std::int32_t fps = 58;
    std::optional<UploadToServer::LevelResult> result =
        UploadToServer::LevelResult{Tarvo::Data::ShootPhase::Gold, 120, 9, 7};
    SteppedTasks steps;
    Tarvo::Record::WatchMatchExporter rec;
};

} // namespace recordtest
