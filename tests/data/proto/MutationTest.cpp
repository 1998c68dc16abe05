// Seeded random mutations of a real recording fed to the facade: nothing may
// crash; a refusal gives none and one error entry, and whatever is accepted
// can be written again and reads back to the same bytes.

#include <gtest/gtest.h>

#include <random>

#include "engine/base/Log.h"
#include "src/data/proto/VexaProtobuf.h"
#include "tests/data/proto/TestSupport.h"

using namespace Tarvo::Protobuf;
using proto_test::Bytes;

namespace {

void mutate(Bytes& b, std::mt19937& rng) {
    auto pick = [&](std::size_t n) {
        return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng) : 0;
    };
    auto byte = [&] { return static_cast<std::uint8_t>(rng()); };
    switch (rng() % 7) {
    case 0:
        if (!b.empty())
            b[pick(b.size())] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
    case 1:
        if (!b.empty())
            b[pick(b.size())] = byte();
        break;
    case 2: {
        const std::size_t at = pick(b.size() + 1);
        const std::size_t n = 1 + rng() % 8;
        for (std::size_t i = 0; i < n; ++i)
            b.insert(b.begin() + static_cast<long>(at), byte());
        break;
    }
    case 3: {
        const std::size_t at = pick(b.size());
        const std::size_t n = std::min(b.size() - at, std::size_t{1} + rng() % 16);
        b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        break;
    }
    case 4:
        b.resize(pick(b.size() + 1));
        break;
    case 5: { // copy a stretch elsewhere, as a duplicated or displaced field would be
        if (b.size() < 2)
            break;
        const std::size_t from = pick(b.size());
        const std::size_t n = std::min(b.size() - from, std::size_t{1} + rng() % 32);
        const Bytes piece(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
        b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), piece.begin(), piece.end());
        break;
    }
    default: { // a boundary byte where a length or tag may sit
        static const std::uint8_t special[] = {0x00, 0x7F, 0x80, 0xFF, 0x0B, 0x0C, 0x0F, 0x12, 0x1A};
        if (!b.empty())
            b[pick(b.size())] = special[rng() % sizeof special];
    }
    }
}

} // namespace

TEST(Mutation, MutatedRecordingsNeverCrash) {
    const Bytes original = VexaProtobuf::serialize(proto_test::sampleMatch(3, 3, 6));
    std::mt19937 rng(20240601);
    int accepted = 0;
    int refused = 0;
    engine::log::Capture log;
    for (int i = 0; i < 6000; ++i) {
        Bytes b = original;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < edits; ++k)
            mutate(b, rng);
        log.clear();
        auto match = VexaProtobuf::deserialize(&b);
        if (!match) {
            ++refused;
            ASSERT_EQ(log.count(engine::log::Level::Error), 1) << "input " << i;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(log.entries().empty()) << "input " << i;
        Bytes again;
        ASSERT_NO_THROW(again = VexaProtobuf::serialize(*match)) << "input " << i;
        auto reread = VexaProtobuf::deserialize(&again);
        ASSERT_TRUE(reread) << "input " << i;
        ASSERT_EQ(VexaProtobuf::serialize(*reread), again) << "input " << i;
    }
    // Both outcomes must be well represented for the test to mean anything.
    EXPECT_GT(accepted, 300);
    EXPECT_GT(refused, 300);
}
