// Writes and reads a full match record (30 rounds, 60 shots with their
// touch, aim and screen samples) with VexaSerialize and with protoc's code
// of the same schema, on the same values, then prints the time ratios.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "src/data/proto/VexaProtobuf.h"
#include "vexa_check.pb.h"

namespace tp = Tarvo::Protobuf;
namespace pb = vexacheck;

namespace {

// Both encoders get equal values: buildMatch fills one set of types, toPb copies them into the
// generated ones, and each result is built once and kept. Before timing anything, main checks that
// both write the same bytes, so the four benchmarks compare equal work. RatioReporter notes their
// times as it prints them, and main then looks these up by function name for the ratios.
constexpr int kRounds = 30;
constexpr int kShotsPerRound = 2;
constexpr int kSamplesPerShot = 40;

// The seed is fixed, so a build makes the same match each time. The main list gets 1 + 30 + 60 =
// 91 entries, the finger tracks 60 and the buttons 30. One clock runs through all of them: a shot
// takes 40 · 0.02 = 0.8 s plus a 2 s pause, so the first button press falls at 0.25 + 2 · 2.8 =
// 5.85 s.
tp::ProMatch buildMatch() {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> angle(-30.0f, 30.0f);
    tp::ProMatch match;
    match.s = 123456789;
    match.fr = 59;
    // The three lists are optional and are created here even before they have entries, because
    // toPb dereferences them without a check.
    auto& rec = match.rec.emplace();
    auto& trec = match.trec.emplace();
    auto& brec = match.brec.emplace();
    auto begin = std::make_shared<tp::ProMatchBegin>();
    begin->aid = 1001, begin->bid = 2002, begin->cid = 3003, begin->arid = 4004, begin->fid = 12,
    begin->rwd = 2;
    rec.push_back(begin);
    float time = 0.25f;
    for (int r = 0; r < kRounds; ++r) {
        auto round = std::make_shared<tp::ProRoundBegin>();
        round->r = static_cast<std::int16_t>(r);
        round->w = {angle(rng) / 10, angle(rng) / 10};
        // Cycles through 0 to 10, so round 12 gets 1.
        round->s = static_cast<std::int16_t>(r % 11);
        rec.push_back(round);
        for (int s = 0; s < kShotsPerRound; ++s) {
            auto touch = std::make_shared<tp::ProTouch>();
            auto move = std::make_shared<tp::ProTMove>();
            // The begin takes the clock before the sample loop and the end takes it after, which
            // puts them 0.8 s apart.
            touch->begin = {time, {unit(rng), unit(rng)}, false};
            touch->move.frameInv = 10;
            move->t = time;
            auto& v1 = touch->move.v1.emplace();
            auto& v2 = touch->move.v2.emplace();
            auto& m = move->m.emplace();
            for (int k = 0; k < kSamplesPerShot; ++k) {
                v1.push_back({angle(rng), angle(rng)});
                v2.push_back({angle(rng), angle(rng)});
                m.push_back({unit(rng), unit(rng)});
                time += 0.02f;
            }
            touch->end = {time, {unit(rng), unit(rng)}};
            rec.push_back(touch);
            trec.push_back(move);
            time += 2.0f;
        }
        auto press = std::make_shared<tp::ProBtnRec>();
        press->t = time;
        press->b = tp::ProBtnEnum::BTN_HAND;
        brec.push_back(press);
    }
    return match;
}

void toPb(const tp::ProVec2& v, pb::ProVec2* out) {
    out->set_x(v.x);
    out->set_y(v.y);
}

// The entry's runtime type decides which sub-message is filled. A type not named here would carry
// over nothing but its operator.
void toPb(const tp::ProRecord& e, pb::ProRecord* out) {
    if (auto* mb = dynamic_cast<const tp::ProMatchBegin*>(&e)) {
        auto* o = out->mutable_match_begin();
        o->set_aid(mb->aid), o->set_bid(mb->bid), o->set_cid(mb->cid);
        o->set_arid(mb->arid), o->set_fid(mb->fid), o->set_rwd(mb->rwd);
    } else if (auto* rb = dynamic_cast<const tp::ProRoundBegin*>(&e)) {
        auto* o = out->mutable_round_begin();
        o->set_r(rb->r);
        toPb(rb->w, o->mutable_w());
        o->set_s(rb->s);
    } else if (auto* t = dynamic_cast<const tp::ProTouch*>(&e)) {
        auto* o = out->mutable_touch();
        o->mutable_begin()->set_t(t->begin.t);
        toPb(t->begin.pos, o->mutable_begin()->mutable_pos());
        o->mutable_begin()->set_ti(t->begin.ti);
        o->mutable_end()->set_t(t->end.t);
        toPb(t->end.pos, o->mutable_end()->mutable_pos());
        o->mutable_move()->set_frameinv(t->move.frameInv);
        // Both sample lists must be present, as buildMatch makes them.
        for (const auto& v : *t->move.v1)
            toPb(v, o->mutable_move()->add_v1());
        for (const auto& v : *t->move.v2)
            toPb(v, o->mutable_move()->add_v2());
    } else if (auto* tm = dynamic_cast<const tp::ProTMove*>(&e)) {
        auto* o = out->mutable_tmove();
        o->set_t(tm->t);
        for (const auto& v : *tm->m)
            toPb(v, o->add_m());
    }
    // The operator goes in as an unknown varint with field number 1. Protobuf writes unknown
    // fields after the known ones, so it follows the sub-message in the bytes. OP_TOUCH adds no
    // field, and the comparison in main holds only as long as the other encoder leaves it out too.
    if (e.Op != tp::Operator::OP_TOUCH)
        out->GetReflection()->MutableUnknownFields(out)->AddVarint(1, static_cast<std::uint64_t>(e.Op));
}

pb::ProMatch toPb(const tp::ProMatch& match) {
    pb::ProMatch out;
    for (const auto& e : *match.rec)
        toPb(*e, out.add_rec());
    for (const auto& e : *match.trec)
        toPb(*e, out.add_trec());
    for (const auto& e : *match.brec) {
        auto* b = out.add_brec();
        b->set_t(e->t);
        // The cast carries the number over, so both enums must give a button the same value.
        b->set_b(static_cast<pb::ProBtnEnum>(e->b));
    }
    out.set_fr(match.fr);
    out.set_s(match.s);
    return out;
}

const tp::ProMatch& ourMatch() {
    static const tp::ProMatch match = buildMatch();
    return match;
}

const pb::ProMatch& generatedMatch() {
    // Converted from ourMatch, which is built first if nothing has asked for it yet, so the two
    // can't drift apart.
    static const pb::ProMatch match = toPb(ourMatch());
    return match;
}

// Input of both readers, and the byte count behind all four rates. It can stand for the generated
// encoder as well because main has checked that the bytes are equal.
const std::vector<std::uint8_t>& recording() {
    static const std::vector<std::uint8_t> bytes = tp::VexaProtobuf::serialize(ourMatch());
    return bytes;
}

void BM_Write_Vexa(benchmark::State& state) {
    for (auto _ : state) {
        // A new buffer is made in each iteration, as in the generated writer, so both times
        // include the allocation.
        auto bytes = tp::VexaProtobuf::serialize(ourMatch());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(recording().size()));
}

void BM_Write_Generated(benchmark::State& state) {
    for (auto _ : state) {
        std::string bytes = generatedMatch().SerializeAsString();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(recording().size()));
}

void BM_Read_Vexa(benchmark::State& state) {
    for (auto _ : state) {
        auto match = tp::VexaProtobuf::deserialize(&recording());
        benchmark::DoNotOptimize(match.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(recording().size()));
}

void BM_Read_Generated(benchmark::State& state) {
    for (auto _ : state) {
        // Declared inside the loop, so building and freeing the message is timed, as it is for the
        // match returned by the other reader.
        pb::ProMatch match;
        bool ok = match.ParseFromArray(recording().data(), static_cast<int>(recording().size()));
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(recording().size()));
}

BENCHMARK(BM_Write_Vexa);
BENCHMARK(BM_Write_Generated);
BENCHMARK(BM_Read_Vexa);
BENCHMARK(BM_Read_Generated);

// Console output plus the real time of every benchmark (the median when
// repetitions are asked for), for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With repetitions, the single runs overwrite one another in times_ and the last one stays,
    // while the median goes into its own map. The base class is called at the end, so the console
    // still shows everything.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The bare function name, without arguments or repetition suffixes, which is what main
            // asks for.
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians_[name] = run.GetAdjustedRealTime();
            } else {
                // Given in the run's own time unit. The four benchmarks are registered without one
                // and share the default, so the unit cancels out in a ratio.
                times_[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // 300 ns against 200 ns gives 1.50, and a value below 1 means the first is faster. If either
    // benchmark did not run, for example because of a filter, the result is 0 rather than a
    // division by zero.
    double ratio(const std::string& ours, const std::string& theirs) const {
        const double a = time(ours);
        const double b = time(theirs);
        return b > 0 ? a / b : 0.0;
    }

private:
    double time(const std::string& name) const {
        // The median wins over the last single run, since it is steadier.
        if (auto it = medians_.find(name); it != medians_.end())
            return it->second;
        auto it = times_.find(name);
        return it == times_.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so whatever is left for the next check is unknown
    // and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const std::string generated = generatedMatch().SerializeAsString();
    // Stops before any timing if a single byte differs, since a ratio between different outputs
    // would mean nothing.
    if (std::string(recording().begin(), recording().end()) != generated) {
        std::fprintf(stderr, "the two encoders disagree on the match record\n");
        return 1;
    }
    std::printf("match record: %zu bytes, %zu rec entries, %d samples per shot\n", recording().size(),
                ourMatch().rec->size(), kSamplesPerShot);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("write ratio (VexaSerialize / generated): %.2f\n",
                reporter.ratio("BM_Write_Vexa", "BM_Write_Generated"));
    std::printf("read ratio  (VexaSerialize / generated): %.2f\n",
                reporter.ratio("BM_Read_Vexa", "BM_Read_Generated"));
    benchmark::Shutdown();
    return 0;
}
