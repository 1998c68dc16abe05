/*
 * Builds the byte strings and the sample recording that the wire tests compare, cut short or
 * mutate. The byte helpers spell out expected output by hand, while sampleMatch fills a whole
 * match from a seeded generator, so the same arguments give the same recording within a build.
 * Tests should compare it with its own serialized bytes, not with fixed ones, since the float
 * distributions may give other values under another standard library.
 */
#pragma once
// Small helpers shared by the serializer tests.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include "src/data/proto/ProRecords.h"

namespace proto_test {

using Bytes = std::vector<std::uint8_t>;

// Takes int so that computed lengths can stand in the braces next to literals. Values are cut to
// their low eight bits, so a length above 255 would be changed without notice.
inline Bytes bytes(std::initializer_list<int> list) {
    Bytes out;
    for (int b : list)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A recording shaped like a real match: a match begin, then per round a
// round begin and a few touches with their aim samples, screen tracks and
// some button presses.
inline Tarvo::Protobuf::ProMatch sampleMatch(int rounds, int touchesPerRound, int samplesPerTouch,
                                             std::uint32_t seed = 7) {
    using namespace Tarvo::Protobuf;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> angle(-30.0f, 30.0f);

    ProMatch match;
    // The product wraps in unsigned arithmetic, where overflow is defined, before it becomes
    // signed. The default seed 7 gives 1401181143, large enough to need a five-byte varint.
    match.s = static_cast<std::int32_t>(seed * 2654435761u);
    match.fr = 58;
    auto& rec = match.rec.emplace();
    auto& trec = match.trec.emplace();
    auto& brec = match.brec.emplace();
    auto begin = std::make_shared<ProMatchBegin>();
    begin->aid = 1001;
    begin->bid = 2003;
    begin->cid = 3002;
    begin->arid = 4005;
    begin->fid = 17;
    begin->rwd = 3;
    rec.push_back(begin);
    float time = 0.5f;
    for (int r = 0; r < rounds; ++r) {
        auto round = std::make_shared<ProRoundBegin>();
        round->r = static_cast<std::int16_t>(r);
        round->w = {angle(rng) / 10, angle(rng) / 10};
        round->s = static_cast<std::int16_t>(r * 7 % 11);
        rec.push_back(round);
        for (int t = 0; t < touchesPerRound; ++t) {
            auto touch = std::make_shared<ProTouch>();
            // The flag is set on every ninth touch of a round, so samples with fewer than nine
            // touches per round do not contain it.
            touch->begin = {time, {unit(rng), unit(rng)}, (t % 9) == 8};
            auto move = std::make_shared<ProTMove>();
            move->t = time;
            auto& track = move->m.emplace();
            touch->move.frameInv = 10;
            auto& v1 = touch->move.v1.emplace();
            auto& v2 = touch->move.v2.emplace();
            // One pass adds an element to each of the three lists, so they keep equal lengths, and
            // time advances by 0.02 per sample.
            for (int k = 0; k < samplesPerTouch; ++k) {
                v1.push_back({angle(rng), angle(rng)});
                v2.push_back({angle(rng), angle(rng)});
                track.push_back({unit(rng), unit(rng)});
                time += 0.02f;
            }
            touch->end = {time, {unit(rng), unit(rng)}};
            rec.push_back(touch);
            trec.push_back(move);
            time += 1.5f;
        }
        auto press = std::make_shared<ProBtnRec>();
        press->t = time;
        // Cycles through the five button values; five rounds are needed to cover them all.
        press->b = static_cast<ProBtnEnum>(r % 5);
        brec.push_back(press);
    }
    return match;
}

} // namespace proto_test
