// The wire form of the match record, and the facade's handling of recordings.

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "src/data/proto/VexaProtobuf.h"
#include "tests/data/proto/TestSupport.h"

using namespace Tarvo::Protobuf;
using proto_test::Bytes;
using proto_test::bytes;
using proto_test::concat;

namespace {

// Goes below the facade, straight to the serializer, so a test can choose the key itself. An any
// gives its content back only as the exact type stored, which is why callers cast a touch to const
// ProRecord* first.
Bytes writeWithKey(std::int32_t key, const std::any& value) {
    ProtoWriter w;
    VexaProtobuf::mSerialize().Serialize(key, value, w);
    return w.finish();
}

// Reads without the facade's error logging: a refusal arrives here as a ProtoError, not as a null
// result.
std::shared_ptr<ProMatch> readMatch(const Bytes& b) {
    return VexaProtobuf::deserializeProtoObj<ProMatch>(b);
}

} // namespace

TEST(RecordWire, EmptyMatchIsZeroBytesAndReadsBackWithAbsentArrays) {
    EXPECT_TRUE(VexaProtobuf::serialize(ProMatch{}).empty());
    auto m = readMatch({});
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->rec);
    EXPECT_FALSE(m->trec);
    EXPECT_FALSE(m->brec);
    // Op comes from the constructor, since there were no bytes to read it from.
    EXPECT_EQ(m->Op, Operator::OP_Match);
}

TEST(RecordWire, ExactBytesOfTheDocumentedEntries) {
    ProMatch seedOnly;
    seedOnly.s = 1;
    EXPECT_EQ(VexaProtobuf::serialize(seedOnly), bytes({0x30, 0x01}));

    // Nested messages are written even when they have no content, unlike zero numbers. Field 1 is
    // a two-byte message holding an empty field 2, field 2 is the same again, and field 3 is
    // empty: 4 + 4 + 2 = 10 bytes, the 0x0A that the envelope below gives as its length.
    const Bytes touchAtZero = bytes({0x0A, 0x02, 0x12, 0x00, 0x12, 0x02, 0x12, 0x00, 0x1A, 0x00});
    const ProTouch touch;
    EXPECT_EQ(writeWithKey(0, static_cast<const ProRecord*>(&touch)), touchAtZero);
    // At the root the touch goes through the envelope: field 12, no Op.
    EXPECT_EQ(VexaProtobuf::serializeProtoObject(touch), concat({bytes({0x62, 0x0A}), touchAtZero}));

    ProMatch withBegin;
    auto begin = std::make_shared<ProMatchBegin>();
    begin->aid = 1, begin->bid = 2, begin->cid = 3, begin->arid = 4, begin->fid = 5, begin->rwd = 0;
    withBegin.rec.emplace().push_back(begin);
    // The entry is 14 bytes: 0x52 0x0A opens the match begin in field 10, five tag and value pairs
    // follow for fields 2 to 6, and rwd is left out because it is 0. The envelope's Op (0x08 0x02)
    // comes after the nested message, not before it.
    EXPECT_EQ(VexaProtobuf::serialize(withBegin), bytes({0x12, 0x0E, 0x52, 0x0A, 0x10, 0x01, 0x18, 0x02, 0x20,
                                                         0x03, 0x28, 0x04, 0x30, 0x05, 0x08, 0x02}));

    const ProRoundBegin round;
    // Field 11 carries the round begin. Its numbers are 0 and omitted, its vector is an empty
    // message (0x1A 0x00), and Op 3 closes the envelope.
    EXPECT_EQ(VexaProtobuf::serializeProtoObject(round), bytes({0x5A, 0x02, 0x1A, 0x00, 0x08, 0x03}));
}

TEST(RecordWire, ValuesRoundTrip) {
    ProMatch match;
    auto round = std::make_shared<ProRoundBegin>();
    // The two values test the sign and the lower limit of the 16-bit range. Negative numbers are
    // sign-extended to 64 bits before encoding, so even -1 costs ten bytes after its tag.
    round->s = -1;
    round->r = -32768;
    auto cancel = std::make_shared<ProBtnRec>();
    cancel->t = 1.5f;
    cancel->b = ProBtnEnum::BTN_CANCEL;
    match.rec.emplace().push_back(round);
    match.brec.emplace().push_back(cancel);
    const Bytes out = VexaProtobuf::serialize(match);
    // -1 as a ten-byte varint inside the round-begin message.
    const Bytes minusOne = bytes({0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
    EXPECT_NE(std::search(out.begin(), out.end(), minusOne.begin(), minusOne.end()), out.end());
    // BTN_CANCEL is the default: only the time is written.
    const Bytes btn = bytes({0x22, 0x05, 0x15, 0x00, 0x00, 0xC0, 0x3F});
    // The button entry can be compared with the tail of the output because the match's fields 5
    // and 6 are still 0 and add nothing after it.
    EXPECT_TRUE(std::equal(btn.begin(), btn.end(), out.end() - static_cast<long>(btn.size())));

    auto back = readMatch(out);
    ASSERT_TRUE(back && back->rec && back->brec);
    auto r = std::dynamic_pointer_cast<ProRoundBegin>(back->rec->at(0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->s, -1);
    EXPECT_EQ(r->r, -32768);
    EXPECT_EQ(r->Op, Operator::OP_Round);
    EXPECT_EQ(back->brec->at(0)->b, ProBtnEnum::BTN_CANCEL);
    EXPECT_EQ(back->brec->at(0)->Op, Operator::OP_BTN);
    EXPECT_EQ(back->brec->at(0)->t, 1.5f);
}

TEST(RecordWire, FloatZeroOfEitherSignIsOmittedOtherValuesAreWritten) {
    // Negative zero compares equal to zero, so it is dropped too and its sign is lost in a round
    // trip.
    const ProVec2 zeros{-0.0f, 0.0f};
    EXPECT_TRUE(writeWithKey(50, zeros).empty());
    // 1e-45f rounds to the smallest denormal, which is not zero. Each component then takes one tag
    // byte and four value bytes, ten in all.
    const ProVec2 tiny{1e-45f, -1e-45f};
    EXPECT_EQ(writeWithKey(50, tiny).size(), 10u);
}

TEST(RecordWire, SplitRunsAndAbsentElements) {
    auto mb = std::make_shared<ProMatchBegin>();
    mb->fid = 9;
    auto rb = std::make_shared<ProRoundBegin>();
    rb->r = 4;
    ProMatch match;
    // Null elements are skipped, not written as empty entries, so rec shrinks from 3 to 2 and the
    // round begin moves from index 2 to index 1. Code must not rely on positions surviving a round
    // trip when a list has gaps.
    match.rec = ProRecordList{mb, nullptr, rb};
    match.trec.emplace() = {nullptr, std::make_shared<ProTMove>()};
    match.brec.emplace() = {nullptr};
    auto back = readMatch(VexaProtobuf::serialize(match));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->rec->size(), 2u);
    EXPECT_EQ(back->trec->size(), 1u);
    EXPECT_FALSE(back->brec); // no element written at all

    // rec, brec, rec: the second run is appended to the first, in wire order.
    const Bytes split = bytes({0x12, 0x04, 0x52, 0x02, 0x30, 0x09,   // rec: match begin, fid 9
                               0x22, 0x02, 0x18, 0x02,               // brec: pause
                               0x12, 0x04, 0x5A, 0x02, 0x10, 0x04}); // rec: round begin, r 4
    back = readMatch(split);
    ASSERT_TRUE(back && back->rec);
    ASSERT_EQ(back->rec->size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<ProMatchBegin>(back->rec->at(0))->fid, 9);
    EXPECT_EQ(std::dynamic_pointer_cast<ProRoundBegin>(back->rec->at(1))->r, 4);
    EXPECT_EQ(back->brec->at(0)->b, ProBtnEnum::BTN_PAUSE);
}

TEST(RecordWire, EnvelopeReadingRules) {
    // One envelope payload, with the runtime class and the Op that reading it must produce.
    struct Case {
        Bytes rec;
        const std::type_info& type;
        Operator op;
    };
    // The nested field decides the class, and Op may come before or after it. With 0x08 0x00 0x52
    // 0x00, Op 0 is read into a plain record first; when field 10 then turns the entry into a
    // match begin, that 0 replaces the constructor's OP_Match. Without any Op field the
    // constructor's value stays.
    const Case cases[] = {
        {bytes({}), typeid(ProRecord), Operator::OP_TOUCH},                           // empty envelope
        {bytes({0x08, 0x01}), typeid(ProRecord), Operator::OP_BTN},                   // Op alone
        {bytes({0x52, 0x00}), typeid(ProMatchBegin), Operator::OP_Match},             // constructor's Op
        {bytes({0x08, 0x00, 0x52, 0x00}), typeid(ProMatchBegin), Operator::OP_TOUCH}, // Op read first is kept
        {bytes({0x5A, 0x00, 0x08, 0x01}), typeid(ProRoundBegin), Operator::OP_BTN},   // Op read last wins
        {bytes({0x62, 0x00}), typeid(ProTouch), Operator::OP_TOUCH},
        {bytes({0x6A, 0x00}), typeid(ProTMove), Operator::OP_TOUCH},
        {bytes({0x72, 0x01, 0x07, 0x52, 0x00}), typeid(ProMatchBegin),
         Operator::OP_Match}, // unknown field skipped
    };
    for (const Case& c : cases) {
        // The length is written as a single byte, which is a valid varint only below 128, so
        // payloads added to the table must stay shorter than that.
        Bytes match = bytes({0x12, static_cast<int>(c.rec.size())});
        match.insert(match.end(), c.rec.begin(), c.rec.end());
        auto m = readMatch(match);
        ASSERT_TRUE(m && m->rec) << ::testing::PrintToString(c.rec);
        const ProRecord& e = *m->rec->at(0);
        // typeid on a reference to a polymorphic class gives the runtime class, so this tells a
        // plain ProRecord from a derived entry.
        EXPECT_EQ(typeid(e), c.type) << ::testing::PrintToString(c.rec);
        EXPECT_EQ(e.Op, c.op) << ::testing::PrintToString(c.rec);
    }
}

TEST(RecordWire, RepeatedOccurrencesOfANestedFieldMerge) {
    // A touch whose begin comes twice: first with the time, then with ti.
    const Bytes touch = bytes({0x62, 0x0B, 0x0A, 0x05, 0x0D, 0x00, 0x00, 0x80, 0x3F, 0x0A, 0x02, 0x18, 0x01});
    // The touch is 11 bytes: seven for the first begin with 1.0f in field 1, four for the second
    // with field 3 set to true. If the second occurrence replaced the first, the time would fall
    // back to 0.
    Bytes match = bytes({0x12, static_cast<int>(touch.size())});
    match.insert(match.end(), touch.begin(), touch.end());
    auto m = readMatch(match);
    ASSERT_TRUE(m);
    auto t = std::dynamic_pointer_cast<ProTouch>(m->rec->at(0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->begin.t, 1.0f);
    EXPECT_TRUE(t->begin.ti);
}

TEST(RecordWire, EntriesTheEnvelopeDoesNotCarryAreRefused) {
    // Derives from a class the envelope does carry, to show that being a kind of touch is not
    // enough: the class must match exactly, or the extra type would be lost on reading.
    struct SpecialTouch : ProTouch {};
    const std::shared_ptr<ProRecord> wrong[] = {std::make_shared<ProBtnRec>(), std::make_shared<ProMatch>(),
                                                std::make_shared<ProTMove_Half>(),
                                                std::make_shared<SpecialTouch>()};
    for (const auto& entry : wrong) {
        ProMatch match;
        // A valid entry goes first, so the refusal must also come when part of the match has
        // already been handled. No partial result is returned; the exception ends the whole call.
        match.rec = ProRecordList{std::make_shared<ProMatchBegin>(), entry};
        try {
            VexaProtobuf::serialize(match);
            ADD_FAILURE() << "written: " << typeid(*entry).name();
        } catch (const ProtoError& e) {
            EXPECT_EQ(e.kind(), ProtoError::Kind::UnexpectedSubtype);
        }
    }
}

TEST(RecordWire, EnumerationValuesOutsideTheMembersAreNotWritten) {
    ProMatch match;
    auto press = std::make_shared<ProBtnRec>();
    // sampleMatch uses the button values 0 to 4, so 5 is the first one past them. Writing it would
    // produce a recording that the reader itself refuses.
    press->b = static_cast<ProBtnEnum>(5);
    match.brec.emplace().push_back(press);
    try {
        VexaProtobuf::serialize(match);
        ADD_FAILURE();
    } catch (const ProtoError& e) {
        EXPECT_EQ(e.kind(), ProtoError::Kind::Enumeration);
    }
    ProRecord plain;
    plain.Op = static_cast<Operator>(4);
    EXPECT_THROW(VexaProtobuf::serializeProtoObject(plain), ProtoError);
}

TEST(RecordWire, RoundScoreSaturatesToSixteenBits) {
    // A plain cast to 16 bits would wrap 40000 to -25536 and turn a high score into a negative
    // one; saturating keeps the sign and stops at the limit.
    EXPECT_EQ(ProRoundBegin::saturate(40000), 32767);
    EXPECT_EQ(ProRoundBegin::saturate(-40000), -32768);
    EXPECT_EQ(ProRoundBegin::saturate(-1), -1);
    EXPECT_EQ(ProRoundBegin::saturate(32767), 32767);
}

TEST(Facade, DeserializeOfNoStreamGivesNoneQuietly) {
    engine::log::Capture log;
    // A null stream counts as having no recording, not as a damaged one, so the result is null
    // without a log entry.
    EXPECT_EQ(VexaProtobuf::deserialize(static_cast<const std::vector<std::uint8_t>*>(nullptr)), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST(Facade, DeserializeOfATruncatedRecordingGivesNoneAndOneError) {
    Bytes full = VexaProtobuf::serialize(proto_test::sampleMatch(2, 2, 3));
    // Dropping the last three bytes makes the data end in the middle of a value. The caller gets
    // null instead of a match that lacks its tail.
    full.resize(full.size() - 3);
    engine::log::Capture log;
    EXPECT_EQ(VexaProtobuf::deserialize(&full), nullptr);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
}

TEST(Facade, RecordingRoundTripsThroughTheFacade) {
    const ProMatch match = proto_test::sampleMatch(3, 4, 5);
    const Bytes out = VexaProtobuf::serialize(match);
    auto back = VexaProtobuf::deserialize(&out);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rec->size(), match.rec->size());
    EXPECT_EQ(back->trec->size(), match.trec->size());
    EXPECT_EQ(back->s, match.s);
    // Comparing the bytes of a second write covers every written field, including those the checks
    // above do not name. Here rec holds 1 + 3 * (1 + 4) = 16 entries.
    EXPECT_EQ(VexaProtobuf::serialize(*back), out);
}

TEST(Facade, KeysOutsideTheTableWriteAndReadNothing) {
    const ProMatch match;
    // The table's 54 keys run from 0 to 53, so 54 is the first one past the end. An unknown key is
    // no error at this level: writing adds no bytes, and reading returns an any without a value
    // even though the input is well formed.
    for (std::int32_t key : {54, -1, 1000}) {
        EXPECT_TRUE(writeWithKey(key, static_cast<const ProRecord*>(&match)).empty());
        const Bytes b = bytes({0x30, 0x01});
        ProtoReader r(b);
        EXPECT_FALSE(VexaProtobuf::mSerialize().Deserialize(key, {}, r).has_value());
    }
}

TEST(Facade, KeyTable) {
    const auto& known = VexaSerialize::knownTypes();
    EXPECT_EQ(known.size(), 54u);
    const VexaSerialize& s = VexaProtobuf::mSerialize();
    // The entry classes share the key of their base ProRecord. That is why a touch written on its
    // own still gets the envelope, which then records the actual class.
    for (const std::type_info* t : {&typeid(ProTouch), &typeid(ProTMove), &typeid(ProRoundBegin),
                                    &typeid(ProMatchBegin), &typeid(ProRecord)})
        EXPECT_EQ(s.GetKeyImpl(*t), 33);
    EXPECT_EQ(s.GetKeyImpl(typeid(ProMatch)), 35);
    EXPECT_EQ(s.GetKeyImpl(typeid(ABOperator)), 53);
    EXPECT_EQ(s.GetKeyImpl(typeid(int)), -1);
}

TEST(Facade, ReadingAsAnotherEntryClassIsACastError) {
    const ProTMove move;
    const Bytes b = VexaProtobuf::serializeProtoObject(move);
    EXPECT_TRUE(VexaProtobuf::deserializeProtoObj<ProTMove>(b));
    try {
        // The bytes are well formed and name a ProTMove, so the failure is reported as Cast and
        // not as Malformed: the data is fine, the requested class is not.
        VexaProtobuf::deserializeProtoObj<ProTouch>(b);
        ADD_FAILURE();
    } catch (const ProtoError& e) {
        EXPECT_EQ(e.kind(), ProtoError::Kind::Cast);
    }
}

TEST(Facade, CallsOnSeveralThreadsAtOnceAgree) {
    const ProMatch match = proto_test::sampleMatch(4, 3, 6);
    const Bytes expected = VexaProtobuf::serialize(match);
    std::vector<std::thread> threads;
    // Each thread counts in its own element, and distinct elements of a vector of int may be
    // written at the same time without a lock. A vector of bool would not allow this.
    std::vector<int> good(4, 0);
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 50; ++k) {
                auto back = VexaProtobuf::deserialize(&expected);
                // Mismatches are counted, not asserted inside the thread; the main thread checks
                // the totals after joining, when the counters are no longer being written.
                if (back && VexaProtobuf::serialize(*back) == expected)
                    ++good[static_cast<std::size_t>(i)];
            }
        });
    for (auto& t : threads)
        t.join();
    for (int g : good)
        EXPECT_EQ(g, 50);
}
