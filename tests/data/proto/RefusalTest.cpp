// Malformed and out-of-range input: every refusal gives nothing and exactly
// one error log entry through the facade, and a ProtoError below it.

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "src/data/proto/VexaProtobuf.h"
#include "tests/data/proto/TestSupport.h"

using namespace Tarvo::Protobuf;
using proto_test::Bytes;
using proto_test::bytes;

namespace {

// A malformed recording with a piece of the expected log text. The fragment ties each input to its
// own reason, so a case that fails for another cause does not pass unnoticed.
struct Refusal {
    const char* what;
    Bytes input;
    const char* logFragment;
};

// The list is built on the first call and kept, so the returned reference stays valid. Some inputs
// are worth decoding: the wrapping length is 2^32 + 2, which cut to 32 bits would be 2 and would
// fit the two bytes that follow; 0x80 0x80 0x02 is 2 * 16384 = 32768, one above the 16-bit
// maximum; and an empty trec entry is refused because an envelope without a nested field yields a
// plain record.
const std::vector<Refusal>& recordingRefusals() {
    static const std::vector<Refusal> cases = {
        {"varint cut off", bytes({0x30}), "truncated varint"},
        {"message ends inside a rec entry", bytes({0x12, 0x05, 0x52, 0x00}), "exceeds"},
        {"float cut off", bytes({0x22, 0x03, 0x15, 0x00, 0x00}), "truncated fixed32"},
        {"field number 0 first", bytes({0x00}), "field number 0"},
        {"field number 0 in the middle", bytes({0x30, 0x01, 0x00, 0x28, 0x01}), "field number 0"},
        {"field number 0 with a wire type", bytes({0x02, 0x00}), "field number 0"},
        {"start group", bytes({0x0B}), "group wire type 3"},
        {"end group", bytes({0x0C}), "group wire type 4"},
        {"group inside an entry", bytes({0x12, 0x01, 0x0B}), "group wire type"},
        {"wire type 6", bytes({0x0E}), "unknown wire type"},
        {"wire type 7", bytes({0x7F}), "unknown wire type"},
        {"fr as fixed32", bytes({0x2D, 0x00, 0x00, 0x00, 0x00}), "does not fit"},
        {"rec as varint", bytes({0x10, 0x01}), "does not fit"},
        {"length past the end", bytes({0x12, 0x7F}), "exceeds"},
        {"length of 2^64-1", bytes({0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
         "exceeds"},
        {"length that wraps to 2 in 32 bits", bytes({0x12, 0x82, 0x80, 0x80, 0x80, 0x10, 0x08, 0x00}),
         "exceeds"},
        {"unknown field too long", bytes({0x7A, 0x05, 0x01}), "exceeds"},
        {"varint of eleven bytes",
         bytes({0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), "truncated varint"},
        {"Operator 4", bytes({0x12, 0x02, 0x08, 0x04}), "not a member of Operator"},
        {"Operator -1", bytes({0x12, 0x0B, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
         "not a member of Operator"},
        {"ProBtnEnum 5", bytes({0x22, 0x02, 0x18, 0x05}), "not a member of ProBtnEnum"},
        {"trec holding a match begin", bytes({0x1A, 0x02, 0x52, 0x00}), "not a ProTMove"},
        {"trec holding a plain record", bytes({0x1A, 0x00}), "not a ProTMove"},
        {"round index 32768", bytes({0x12, 0x06, 0x5A, 0x04, 0x10, 0x80, 0x80, 0x02}), "16-bit"},
        {"round score -32769",
         bytes({0x12, 0x0D, 0x5A, 0x0B, 0x20, 0xFF, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}),
         "16-bit"},
    };
    return cases;
}

} // namespace

TEST(Refusal, MalformedRecordingsGiveNoneAndOneError) {
    for (const Refusal& c : recordingRefusals()) {
        // A fresh capture for each case makes the count of one entry apply to this input alone, so
        // a refusal logged twice, at two levels, would show up.
        engine::log::Capture log;
        EXPECT_EQ(VexaProtobuf::deserialize(&c.input), nullptr) << c.what;
        ASSERT_EQ(log.entries().size(), 1u) << c.what;
        EXPECT_EQ(log.entries()[0].level, engine::log::Level::Error) << c.what;
        EXPECT_TRUE(log.contains(c.logFragment)) << c.what << ": " << log.entries()[0].text;
    }
}

TEST(Refusal, ConfigurationFilesWithBadValuesThrow) {
    struct Case {
        const char* what;
        Bytes input;
        // A plain function pointer is enough because the lambdas below capture nothing. They
        // return the common base ProConfig so that three family types fit into one table.
        std::shared_ptr<ProConfig> (*read)(const Bytes&);
        ProtoError::Kind kind;
    };
    auto challenges = [](const Bytes& b) -> std::shared_ptr<ProConfig> {
        return VexaProtobuf::deserializeProtoObj<ProChallengeDataFamilly>(b);
    };
    auto effects = [](const Bytes& b) -> std::shared_ptr<ProConfig> {
        return VexaProtobuf::deserializeProtoObj<ProItemEffFamilly>(b);
    };
    auto bows = [](const Bytes& b) -> std::shared_ptr<ProConfig> {
        return VexaProtobuf::deserializeProtoObj<ProBowFamilly>(b);
    };
    // Each input starts with 0x0A and a length, so the bad value sits inside a row and the error
    // has to travel out through the family. A written 0 is refused for ConstraintType and
    // EffectDuration although an absent field reads as 0: the member check applies to values that
    // are on the wire.
    const Case cases[] = {
        {"ConstraintType 0 written", bytes({0x0A, 0x02, 0x18, 0x00}), challenges,
         ProtoError::Kind::Enumeration},
        {"ConstraintType 4", bytes({0x0A, 0x02, 0x18, 0x04}), challenges, ProtoError::Kind::Enumeration},
        {"RewardType 3", bytes({0x0A, 0x02, 0x48, 0x03}), challenges, ProtoError::Kind::Enumeration},
        {"EffectDuration 0 written", bytes({0x0A, 0x02, 0x30, 0x00}), effects, ProtoError::Kind::Enumeration},
        {"EffectType 10", bytes({0x0A, 0x02, 0x10, 0x0A}), effects, ProtoError::Kind::Enumeration},
        {"string field as varint", bytes({0x0A, 0x02, 0x12, 0x01}), bows, ProtoError::Kind::Malformed},
        {"row cut off", bytes({0x0A, 0x04, 0x08, 0x01}), bows, ProtoError::Kind::Malformed},
        {"float as varint", bytes({0x0A, 0x02, 0x30, 0x01}), bows, ProtoError::Kind::Malformed},
    };
    for (const Case& c : cases) {
        try {
            // The result is dropped on purpose; getting past this call at all is the failure.
            c.read(c.input);
            ADD_FAILURE() << c.what;
        } catch (const ProtoError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.what << ": " << e.what();
        }
    }
    // The same values inside their range are read.
    EXPECT_EQ(std::dynamic_pointer_cast<ProChallengeDataFamilly>(challenges(bytes({0x0A, 0x02, 0x18, 0x03})))
                  ->F->at(0)
                  ->ConstraintType,
              Enum_ConstraintType::TimeRound);
}

TEST(Refusal, NestingIsCappedAt32) {
    // 40 nested length-delimited fields, read through sub-items as deep as they go.
    Bytes input;
    // Builds from the inside out: every pass puts a tag and the current size in front of what is
    // already there. The sizes run 0, 2, 4 up to 78, so each length fits in one byte and the
    // finished input is 80 bytes.
    for (int i = 0; i < 40; ++i)
        input.insert(input.begin(), {0x0A, static_cast<std::uint8_t>(input.size())});
    ProtoReader r(input);
    int depth = 0;
    // A std::function, because the lambda has to call itself through readSub, and a lambda held by
    // auto cannot name itself in its own initializer.
    std::function<void()> descend = [&] {
        while (r.readFieldHeader()) {
            // Counted before readSub enters the field, so the header whose content is refused is
            // included. This is why the final depth is kMaxDepth + 1 and not kMaxDepth.
            ++depth;
            r.readSub(descend);
        }
    };
    try {
        descend();
        ADD_FAILURE();
    } catch (const ProtoError& e) {
        EXPECT_EQ(e.kind(), ProtoError::Kind::Malformed);
        EXPECT_EQ(depth, ProtoReader::kMaxDepth + 1);
    }
}
