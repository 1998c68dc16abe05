// Costs of the match recording: MatchEnd on the main thread for a long match
// (it moves the lists and touches no file; goal under 0.2 ms), the worker's
// flush of that match (serialise, record text, atomic write; under 50 ms),
// and listing a folder of 1,000 recordings (under 100 ms).

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "src/services/WatchMatchExporter.h"
#include "src/services/WatchMatchImporter.h"
#include "src/shooting/PlayerInfo.h"

namespace {

using Tarvo::Record::Job;
using Tarvo::Record::RecordTasks;
using Tarvo::Record::WatchMatchExporter;

constexpr int kRounds = 30;
// Two touches fall in each round (60 / 30). playLongMatch also halves the touch index to number
// its rounds, so changing either count means changing that division too.
constexpr int kTouches = 60;
constexpr int kSamples = 300;

// Returns an empty folder. The process id keeps parallel runs apart, the name keeps the benchmarks
// of one run apart, and anything left under the same path is deleted first.
std::filesystem::path benchFolder(const std::string& name) {
    auto path =
        std::filesystem::temp_directory_path() / ("bench_rec_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// Stands in for the worker thread by storing its jobs instead of running them, so a caller decides
// if and when a flush happens. The worker callback captures this object's address, so it must stay
// in place for as long as the recorder may post jobs.
struct Held {
    std::vector<Job> worker;
    RecordTasks tasks(const std::filesystem::path& folder) {
        RecordTasks t;
        t.worker = [this](Job job) {
            worker.push_back(std::move(job));
            return true;
        };
        t.mainThread = [](Job) {};
        t.folder = [folder] { return folder.string(); };
        return t;
    }
};

// Plays a long match into the recorder: 30 rounds, 60 touches of 300 aim
// pairs and 300 track points each.
void playLongMatch(WatchMatchExporter& rec, double& now) {
    PlayerInfo pi;
    pi.mode = Tarvo::Data::GameMode::Play;
    pi.choosenFieldID = 7;
    rec.MatchBegin(pi, 1);
    for (int touch = 0; touch < kTouches; ++touch) {
        if (touch % (kTouches / kRounds) == 0)
            rec.RoundBegin(touch / 2, {0.1f, 0.2f, 0});
        rec.TouchBegin({0.5f, 0.5f, 0}, false);
        for (int i = 0; i < kSamples; ++i) {
            // The recorder's clock reads this same variable, so recorded time moves only here: 300
            // samples of 0.02 make 6 seconds a touch and 360 a match.
            now += 0.02;
            rec.TouchMove({float(i), 0.25f}, {float(i), 0.75f});
            rec.ScreenMove({0.5f + i / 1000.0f, 0.5f, 0});
        }
        rec.TouchEnd({0.6f, 0.6f, 0});
        rec.RoundEnd(10);
    }
    rec.BtnRecord(Tarvo::Protobuf::ProBtnEnum::BTN_PAUSE);
}

// The clock callback keeps a reference to the caller's variable, which must therefore outlive the
// recorder.
WatchMatchExporter::Sources sources(double& now) {
    WatchMatchExporter::Sources s;
    s.fixedClock = [&now] { return now; };
    s.frameRate = [] { return 60; };
    s.result = [] { return UploadToServer::LevelResult{Tarvo::Data::ShootPhase::Gold, 300, 59, 7}; };
    return s;
}

void BM_MatchEndLongMatch(benchmark::State& state) {
    const auto folder = benchFolder("end");
    Held held;
    double now = 0;
    WatchMatchExporter rec(held.tasks(folder), sources(now));
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the job queued by the previous iteration without running it. No match is ever
        // written here, and freeing its data stays outside the timing.
        held.worker.clear();
        playLongMatch(rec, now);
        state.ResumeTiming();
        rec.MatchEnd();
    }
    held.worker.clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MatchEndLongMatch)->Unit(benchmark::kMillisecond);

void BM_FlushLongMatch(benchmark::State& state) {
    const auto folder = benchFolder("flush");
    Held held;
    double now = 0;
    WatchMatchExporter rec(held.tasks(folder), sources(now));
    playLongMatch(rec, now);
    rec.MatchEnd();
    // Copied out of the queue so that it can be run repeatedly; at() throws if MatchEnd queued
    // nothing.
    const Job flush = held.worker.at(0);
    for (auto _ : state)
        flush(); // the same tick count: each run replaces the one file
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushLongMatch)->Unit(benchmark::kMillisecond);

void BM_ListThousandRecordings(benchmark::State& state) {
    const auto folder = benchFolder("list");
    // Names are a rising number, '#', and a number from 0 to 89: i = 95 gives
    // 638712864950000000#5.so. Each stream is a temporary, so its file is closed before the next
    // is made.
    for (int i = 0; i < 1000; ++i)
        std::ofstream(folder / (std::to_string(638712864000000000 + i * 10000000ll) + "#" +
                                std::to_string(i % 90) + ".so"))
            << "x";
    RecordTasks tasks;
    // Both callbacks run their job on the spot, so whatever the importer posts through them is
    // finished, and timed, before its call returns.
    tasks.worker = [](Job job) {
        job();
        return true;
    };
    tasks.mainThread = [](Job job) { job(); };
    tasks.folder = [folder] { return folder.string(); };
    Tarvo::Record::WatchMatchImporter importer(tasks);
    for (auto _ : state) {
        importer.loadAsyncRecSample();
        benchmark::DoNotOptimize(importer.allSnap().size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListThousandRecordings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
