#include "src/services/WatchMatchExporter.h"

#include <exception>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/data/proto/VexaProtobuf.h"
#include "src/services/Vec3Extend.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootFps.h"

namespace Tarvo::Record {

using namespace Protobuf;

namespace {

std::optional<UploadToServer::LevelResult> playerResult() {
    auto* core = TarvoCore::Core::DCore;
    auto* player = core ? core->getNetworkProxy<Data::PlayerProxy>() : nullptr;
    if (!player)
        return std::nullopt;
    const auto& shot = player->shootParam();
    return UploadToServer::LevelResult{shot.phase, shot.score, shot.arrowed, player->param().choosenFieldID};
}

bool touchOpen(TouchStatus status) {
    return status == TouchStatus::TouchBegin || status == TouchStatus::TouchMove;
}

// Writes the recording; a failure is logged by the file layer and the match
// goes on without its file.
bool writeRecording(const std::filesystem::path& folder, const std::string& name,
                    const std::vector<std::uint8_t>& bytes) {
    if (engine::io::CreateDirectories(folder) && engine::io::WriteFileAtomic(folder / name, bytes))
        return true;
    engine::log::warning("WatchMatchExporter: the recording " + name + " is not kept");
    return false;
}

// "match recorded: level 1, 2113 bytes, 5 rounds, 5 touches"
std::string recordedLine(const Protobuf::ProMatch& match, std::int32_t fid, std::size_t bytes) {
    std::size_t rounds = 0, touches = 0;
    if (match.rec)
        for (const auto& r : *match.rec) {
            rounds += r && r->Op == Protobuf::Operator::OP_Round;
            touches += r && r->Op == Protobuf::Operator::OP_TOUCH;
        }
    return "match recorded: level " + std::to_string(fid) + ", " + std::to_string(bytes) + " bytes, " +
           std::to_string(rounds) + " rounds, " + std::to_string(touches) + " touches";
}

} // namespace

WatchMatchExporter::Sources WatchMatchExporter::Sources::game() {
    Sources sources;
    sources.fixedClock = [] {
        auto* world = engine::World::currentOrNull();
        return world ? world->time().fixedTimeAsDouble() : 0.0;
    };
    sources.frameRate = [] { return ShootFps::Instance().End(); };
    sources.result = playerResult;
    return sources;
}

WatchMatchExporter* WatchMatchExporter::getInstance() {
    static WatchMatchExporter instance(RecordTasks::game(), Sources::game());
    return &instance;
}

WatchMatchExporter::WatchMatchExporter(RecordTasks tasks, Sources sources)
    : tasks_(std::move(tasks)), sources_(std::move(sources)) {}

float WatchMatchExporter::elapsed() const {
    return static_cast<float>(sources_.fixedClock() - tMatchBegin);
}

void WatchMatchExporter::MatchBegin(const PlayerInfo& pi, int seed) {
    if (pi.mode != Data::GameMode::Play) {
        engine::log::debug("WatchMatchExporter: a watched match is not recorded");
        mStatus = MatchStatus::Match_Flush_Record;
        return;
    }
    tMatchBegin = sources_.fixedClock();
    mStatus = MatchStatus::Match_Start_Record;
    sampleSequenceCon.clear();
    sampleScreenMove.clear();
    sampleBtnCon.clear();
    move.Clear();
    OneMatch = std::make_shared<ProMatch>();
    OneMatch->s = seed;
    sample_match = std::make_shared<ProMatchBegin>();
    sample_match->aid = pi.arm_id;
    sample_match->bid = pi.bow_id;
    sample_match->cid = pi.crosshair_id;
    sample_match->arid = pi.arrow_id;
    sample_match->fid = pi.choosenFieldID;
    sample_match->rwd = PlayerInfo::rewardArrowCnt;
    sample_round.reset();
    sampleSequenceCon.push_back(sample_match);
}

void WatchMatchExporter::RoundBegin(int roundindex, const glm::vec3& wind) {
    curStatus_ = TouchStatus::None;
    sample_round = std::make_shared<ProRoundBegin>();
    sample_round->r = ProRoundBegin::saturate(roundindex);
    sample_round->w = Vec3Extend::toProVec2(wind);
    sampleSequenceCon.push_back(sample_round);
}

void WatchMatchExporter::RoundEnd(std::int32_t score) {
    if (sample_round)
        sample_round->s = ProRoundBegin::saturate(score);
}

void WatchMatchExporter::TouchBegin(const glm::vec3& v3, bool touchUI) {
    if (curStatus_ != TouchStatus::None && curStatus_ != TouchStatus::TouchEnd)
        return;
    curStatus_ = TouchStatus::TouchBegin;
    move.Clear();
    const float t = elapsed();
    begin.sample(t, v3);
    begin.TouchUI = touchUI;
    ptMove = std::make_shared<ProTMove>();
    ptMove->t = t;
}

void WatchMatchExporter::TouchMove(const ProVec2& r, const ProVec2& pr) {
    if (!touchOpen(curStatus_))
        return;
    curStatus_ = TouchStatus::TouchMove;
    move.sample2(r, pr);
}

void WatchMatchExporter::ScreenMove(const glm::vec3& v) {
    if (touchOpen(curStatus_))
        move.sample(elapsed(), v);
}

void WatchMatchExporter::TouchEnd(const glm::vec3& v3) {
    if (!touchOpen(curStatus_))
        return;
    curStatus_ = TouchStatus::TouchEnd;
    end.sample(elapsed(), v3);
    auto touch = std::make_shared<ProTouch>();
    touch->begin = begin.toProto();
    touch->end = end.toProto();
    touch->move = move.toProto();
    sampleSequenceCon.push_back(std::move(touch));
    ptMove->m = move.screenMove;
    sampleScreenMove.push_back(ptMove);
}

void WatchMatchExporter::BtnRecord(ProBtnEnum btn) {
    auto press = std::make_shared<ProBtnRec>();
    press->t = elapsed();
    press->b = btn;
    sampleBtnCon.push_back(std::move(press));
}

void WatchMatchExporter::MatchEnd() {
    if (mStatus == MatchStatus::Match_Flush_Record)
        return;
    mStatus = MatchStatus::Match_Flush_Record;

    Flush done;
    done.match = std::move(OneMatch);
    done.match->rec = std::exchange(sampleSequenceCon, {});
    done.match->trec = std::exchange(sampleScreenMove, {});
    done.match->brec = std::exchange(sampleBtnCon, {});
    done.match->fr = sources_.frameRate();
    done.fid = sample_match ? sample_match->fid : 0;
    done.result = sources_.result();
    // Nothing of the recorder points into the handed message any more.
    sample_round.reset();
    OneMatch = std::make_shared<ProMatch>();

    const std::string folder = tasks_.folder();
    Job job = [done, folder, mainThread = tasks_.mainThread] { flush(done, folder, mainThread); };
    if (tasks_.worker(job))
        return;
    engine::log::warning("WatchMatchExporter: the worker takes no more work; the recording is written here "
                         "and its level event is dropped");
    flush(done, folder, [](Job) { engine::log::warning("WatchMatchExporter: level event dropped"); });
}

std::string WatchMatchExporter::fileName(std::int64_t ticks, std::int32_t fid) {
    return std::to_string(ticks) + "#" + std::to_string(fid) + ".so";
}

void WatchMatchExporter::flush(const Flush& done, const std::string& folder,
                               const std::function<void(Job)>& mainThread) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = VexaProtobuf::serialize(*done.match);
    } catch (const std::exception& e) {
        engine::log::error(std::string("WatchMatchExporter: the match cannot be written: ") + e.what());
    }
    const std::string name = fileName(engine::device::Clock::UtcNowTicks(), done.fid);
    if (bytes && writeRecording(folder, name, *bytes))
        engine::log::info(recordedLine(*done.match, done.fid, bytes->size()));
    UploadToServer::upload(bytes ? &*bytes : nullptr, done.match->fr, name, done.result, mainThread);
}

} // namespace Tarvo::Record
