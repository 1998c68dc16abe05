#pragma once
// Helpers for the recording tests: a worker and a main-thread queue the test
// steps by hand, a recorder on a scripted physics-step clock, and a fake
// publisher SDK that records every level call.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "src/services/RecordTasks.h"
#include "src/services/WatchMatchExporter.h"
#include "src/shooting/PlayerInfo.h"

namespace recordtest {

// Jobs are held until the test runs them.
class SteppedTasks {
public:
    explicit SteppedTasks(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Tarvo::Record::RecordTasks tasks();
    // Runs the jobs the worker holds (also those queued meanwhile).
    void runWorker();
    void runMain();
    void runAll() {
        runWorker();
        runMain();
    }

    bool workerTakes = true;
    std::deque<Tarvo::Record::Job> worker;
    std::deque<Tarvo::Record::Job> main;

private:
    std::filesystem::path folder_;
};

// One call the fake SDK received: its entry point and its arguments.
struct SdkCall {
    std::string entry;
    std::vector<int> ints;
    std::string text;
    friend bool operator==(const SdkCall&, const SdkCall&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SdkCall& call) {
        out << call.entry << '(';
        for (int v : call.ints)
            out << v << ',';
        return out << " \"" << call.text << "\")";
    }
};

// Provides a fake "brindelsdk" while it lives and records its level calls.
class FakeSdk {
public:
    FakeSdk();
    ~FakeSdk();
    FakeSdk(const FakeSdk&) = delete;
    FakeSdk& operator=(const FakeSdk&) = delete;

    static std::vector<SdkCall>& calls();
};

// A played match's player with distinct equipment ids.
PlayerInfo player(std::int32_t challenge = 7);

} // namespace recordtest

namespace recordtest {

// Every field of the match as text, one entry a line; an absent array reads
// as an empty one, so two matches are equal field by field when their texts are.
std::string dump(const Tarvo::Protobuf::ProMatch& match);

// The recording files of the folder, by name.
std::vector<std::filesystem::path> recordings(const std::filesystem::path& folder);

} // namespace recordtest
