// Times a replay as the test option runs it: the game is run headless with
// --replay on a ten-arrow recording, and the wall time from the process start
// to its exit is measured. The recording is made first (not timed): the
// scripted five-arrow match of the first level is played and recorded, then
// its rounds, touches, finger tracks and buttons are played twice over, the
// second time later by the length of the first, with five extra arrows, so
// the watched match looses ten arrows. Prints one line per run and the best.
//
//   bench_replay [runs]      (default 3)

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "src/data/proto/VexaProtobuf.h"
#include "src/services/WatchMatchImporter.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace Tarvo::Protobuf;

int run(const std::string& args) {
    const std::string cmd = std::string("'") + ARCHERY_EXE + "' --headless " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The recording's entries again, `shift` seconds later.
template <class T> void again(std::vector<std::shared_ptr<T>>& list, float shift, auto&& later) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto copy = std::make_shared<T>(*list[i]);
        later(*copy, shift);
        list.push_back(copy);
    }
}

// A ten-arrow recording from the five-arrow one: the same match twice over.
bool doubled(const fs::path& from, const fs::path& to) {
    const auto bytes = Tarvo::Record::WatchMatchImporter::readWhole(from, {});
    auto match = bytes ? Tarvo::Record::WatchMatchImporter::decode(*bytes, from.string()) : nullptr;
    if (!match)
        return false;
    float last = 0.0f;
    for (const auto& r : *match->rec)
        if (auto* t = dynamic_cast<ProTouch*>(r.get()))
            last = std::max(last, t->end.t);
    const float shift = last + 3.0f;
    ProRecordList rounds(match->rec->begin() + 1, match->rec->end());
    for (const auto& r : rounds) {
        std::shared_ptr<ProRecord> copy;
        if (auto* t = dynamic_cast<ProTouch*>(r.get())) {
            auto c = std::make_shared<ProTouch>(*t);
            c->begin.t += shift;
            c->end.t += shift;
            copy = c;
        } else if (auto* b = dynamic_cast<ProRoundBegin*>(r.get())) {
            copy = std::make_shared<ProRoundBegin>(*b);
        }
        if (copy)
            match->rec->push_back(copy);
    }
    again(*match->trec, shift, [](ProTMove& m, float s) { m.t += s; });
    if (match->brec)
        again(*match->brec, shift, [](ProBtnRec& b, float s) { b.t += s; });
    if (auto* begin = dynamic_cast<ProMatchBegin*>(match->rec->front().get()))
        begin->rwd = 5;
    const std::vector<std::uint8_t> out = VexaProtobuf::serialize(*match);
    std::ofstream(to, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const fs::path dir = fs::temp_directory_path() / ("tarvo-replay-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string script = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/level1_match.touch";
    if (run("--offline --data-dir '" + (dir / "play").string() +
            "' --challenge 1 --match-seed 11 --touch-script '" + script + "'") != 0) {
        std::fprintf(stderr, "error: the scripted match did not play\n");
        return 1;
    }
    fs::path recorded;
    for (const auto& e : fs::directory_iterator(dir / "play" / "Rec"))
        recorded = e.path();
    const fs::path ten = dir / "ten.so";
    if (recorded.empty() || !doubled(recorded, ten)) {
        std::fprintf(stderr, "error: no recording to replay\n");
        return 1;
    }
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        fs::remove_all(dir / "watch");
        const auto start = Clock::now();
        const int code = run("--data-dir '" + (dir / "watch").string() + "' --replay '" + ten.string() + "'");
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        std::printf("ten-arrow replay: %6.2f s (exit %d)\n", seconds.back(), code);
        if (code != 0 && code != 5) {
            std::fprintf(stderr, "error: the replay did not end\n");
            return 1;
        }
    }
    fs::remove_all(dir);
    std::printf("best %.2f s (goal < 10 s)\n", *std::min_element(seconds.begin(), seconds.end()));
    return 0;
}
