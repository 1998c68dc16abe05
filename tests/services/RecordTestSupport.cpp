/*
 * Implements the helpers behind the recording tests: hand-stepped job queues, a fake publisher
 * SDK, a sample player and a text dump of a match. Jobs given to the queues wait until a test
 * drains them, which makes the hand-over between worker and main thread visible. The fake SDK is
 * installed in place of the real library while its object lives, and its entry points append to
 * one shared list that tests read. The dump turns a match into text so that two matches can be
 * compared with a readable difference.
 */
#include "RecordTestSupport.h"

#include "engine/device/NativeLibrary.h"
#include "engine/device/PublisherSdkStub.h"
#include "src/services/BrindelSdk.h"

namespace recordtest {

// The returned callbacks capture this, so the object must stay in place and outlive whatever holds
// the tasks; the fixture declares it ahead of its recorder for that reason.
Tarvo::Record::RecordTasks SteppedTasks::tasks() {
    Tarvo::Record::RecordTasks t;
    t.worker = [this](Tarvo::Record::Job job) {
        // With workerTakes off, the job is dropped and the caller gets false, as from a worker
        // that refuses work.
        if (!workerTakes)
            return false;
        worker.push_back(std::move(job));
        return true;
    };
    t.mainThread = [this](Tarvo::Record::Job job) { main.push_back(std::move(job)); };
    t.folder = [this] { return folder_.string(); };
    return t;
}

namespace {
// Runs until the queue is empty, including jobs added by the jobs themselves. Each one is moved
// out and popped before it runs, so a nested drain cannot meet it again.
void drain(std::deque<Tarvo::Record::Job>& jobs) {
    while (!jobs.empty()) {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        job();
    }
}
} // namespace

void SteppedTasks::runWorker() {
    drain(worker);
}
// A worker job queued from here waits for the next runWorker, since runAll does not go back to the
// worker.
void SteppedTasks::runMain() {
    drain(main);
}

// One list shared by all instances, because the entry points are plain functions without an object
// to write to. It is cleared when a fake is built, not when it goes.
std::vector<SdkCall>& FakeSdk::calls() {
    static std::vector<SdkCall> list;
    return list;
}

namespace {
// A null text is stored as "(null)", which keeps it apart from an empty one and avoids building a
// string from a null pointer.
void record(std::string entry, std::vector<int> ints, const char* text = "") {
    FakeSdk::calls().push_back({std::move(entry), std::move(ints), text ? text : "(null)"});
}
} // namespace

FakeSdk::FakeSdk() {
    calls().clear();
    auto library = std::make_shared<engine::device::FunctionTable>();
    // The plus turns a captureless lambda into an ordinary function pointer, the form a library's
    // entry point has.
    library->Add(
        "brnLevelStart", +[](int level) { record("brnLevelStart", {level}); });
    // Integers keep their call order and the text is stored apart: (3, 5, 120, 2, 1, 8, "x")
    // becomes ints {3, 5, 120, 2, 1, 8} and text "x".
    library->Add(
        "brnLevelFinish", +[](int level, int moves, int score, int star, int cur, int lv, const char* s) {
            record("brnLevelFinish", {level, moves, score, star, cur, lv}, s);
        });
    library->Add(
        "brnLevelFail", +[](int level, int cur, int lv, const char* s) {
            record("brnLevelFail", {level, cur, lv}, s);
        });
    library->Add(
        "brnLevelQuit", +[](int level, int cur, int lv, const char* s) {
            record("brnLevelQuit", {level, cur, lv}, s);
        });
    library->Add(
        "brnLevelReplay", +[](int level, int cur, int lv, const char* s) {
            record("brnLevelReplay", {level, cur, lv}, s);
        });
    engine::device::NativeLibrary::Provide(engine::device::PublisherSdkStub::kLibraryName, library);
    BrindelSdk::resetForTests(); // the bridge opens the fake on its next call
}

// The library is withdrawn first and the bridge reset after it, so the bridge's next call cannot
// find the fake again.
FakeSdk::~FakeSdk() {
    engine::device::NativeLibrary::Provide(engine::device::PublisherSdkStub::kLibraryName, nullptr);
    BrindelSdk::resetForTests();
}

// The mode has to be Play, since a match in Watch mode is not recorded.
PlayerInfo player(std::int32_t challenge) {
    PlayerInfo pi;
    pi.arm_id = 11;
    pi.bow_id = 502;
    pi.crosshair_id = 31;
    pi.arrow_id = 502;
    pi.choosenFieldID = challenge;
    pi.mode = Tarvo::Data::GameMode::Play;
    return pi;
}

} // namespace recordtest

#include <algorithm>
#include <sstream>

namespace recordtest {

using namespace Tarvo::Protobuf;

namespace {
void vecs(std::ostream& out, const std::optional<std::vector<ProVec2>>& list) {
    out << '[';
    if (list)
        for (const auto& v : *list)
            out << v.x << ',' << v.y << ' ';
    out << ']';
}
} // namespace

std::string dump(const ProMatch& match) {
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart, so equal text means equal
    // values and not merely close ones.
    out.precision(9);
    out << "match s=" << match.s << " fr=" << match.fr << '\n';
    if (match.rec)
        for (const auto& r : *match.rec) {
            // The kind is written before the casts, so an entry of a type not handled below still
            // leaves a line.
            out << "rec op=" << int(r->Op);
            if (auto b = std::dynamic_pointer_cast<ProMatchBegin>(r))
                out << " begin " << b->aid << ' ' << b->bid << ' ' << b->cid << ' ' << b->arid << ' '
                    << b->fid << ' ' << b->rwd;
            else if (auto rb = std::dynamic_pointer_cast<ProRoundBegin>(r))
                out << " round " << rb->r << ' ' << rb->w.x << ',' << rb->w.y << ' ' << rb->s;
            else if (auto t = std::dynamic_pointer_cast<ProTouch>(r)) {
                out << " touch " << t->begin.t << ' ' << t->begin.pos.x << ',' << t->begin.pos.y << ' '
                    << t->begin.ti << " end " << t->end.t << ' ' << t->end.pos.x << ',' << t->end.pos.y
                    << " inv " << t->move.frameInv << ' ';
                vecs(out, t->move.v1);
                vecs(out, t->move.v2);
            }
            out << '\n';
        }
    if (match.trec)
        for (const auto& m : *match.trec) {
            out << "trec " << m->t << ' ';
            vecs(out, m->m);
            out << '\n';
        }
    if (match.brec)
        for (const auto& b : *match.brec)
            out << "brec " << b->t << ' ' << int(b->b) << '\n';
    return out.str();
}

std::vector<std::filesystem::path> recordings(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // With an error code a missing folder yields an empty list instead of an exception, which
    // callers use to check that nothing was written.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the first and last file predictable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace recordtest
