/*
 * Checks how recordings on disk are listed and loaded back: what is parsed from a file name, which
 * files a listing takes and in what order, and what a good, missing, damaged or oversized file
 * leaves behind. The fixture gives the importer a worker queue and a main-thread queue stepped by
 * hand, so a test can look between the background half of a request and its delivery. A delivery
 * shows as a notification caught by the listener and as new state in the importer. Sample
 * recordings come from a recorder on a scripted clock, so loaded data can be compared with what
 * went in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RecorderFixture.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/mvc/Mediator.h"
#include "src/core/VexaFacade.h"
#include "src/data/proto/VexaProtobuf.h"

using namespace Tarvo::Protobuf;
using Tarvo::Record::WatchMatchImporter;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Counts the importer's notifications.
class Listener : public engine::mvc::Mediator {
public:
    Listener() : Mediator("RecordingsListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"reca", "reco"}; }
    void HandleNotification(const engine::mvc::Notification& n) override { heard.push_back(n.Name()); }
    std::vector<std::string> heard;
};

constexpr std::int64_t k2025 = 638712864000000000; // 2025-01-01 00:00:00 UTC

// Registers a listener for the length of one test and can record a sample match. The task queues
// live in the base fixture, so they exist before the importer takes its tasks from them. The Rec
// folder is made up front because a listing of a missing folder sends no notification.
class Importer : public recordtest::RecorderFixture {
protected:
    Importer() : importer(steps.tasks()) {
        VexaFacade::Instance()->RegisterMediator(listener);
        std::filesystem::create_directories(dir / "Rec");
    }
    // The facade is a singleton that outlives the test, so the listener has to be taken out by
    // name before the next test registers its own under the same one.
    ~Importer() override { VexaFacade::Instance()->RemoveMediator(listener->MediatorName()); }

    // Opening truncates, so touching the same name again replaces the content. Without bytes the
    // file is created empty.
    void touch(const std::string& name, const Bytes& bytes = {}) {
        std::ofstream out(dir / "Rec" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A recorded and flushed two-round match; its file.
    std::filesystem::path recordMatch() {
        // Set before MatchBegin, which puts the count into the begin entry; it is read back later
        // as rwd.
        PlayerInfo::rewardArrowCnt = 1;
        rec.MatchBegin(recordtest::player(3), 99);
        for (int round = 0; round < 2; ++round) {
            rec.RoundBegin(round, {0.25f, -0.5f, 0});
            step();
            rec.TouchBegin({0.4f, 0.6f, 0}, false);
            for (int i = 0; i < 3; ++i) {
                step();
                rec.TouchMove({float(i), 1}, {float(i), 2});
                rec.ScreenMove({0.4f, 0.6f + i / 32.0f, 0});
            }
            rec.TouchEnd({0.5f, 0.5f, 0});
            rec.RoundEnd(8 + round);
        }
        step();
        rec.BtnRecord(ProBtnEnum::BTN_PAUSE);
        // The expected match is put together while the recording is still open, because MatchEnd
        // hands it over. Frame rate and seed are filled in by hand from the values the recorder
        // was given, 58 and 99.
        recorded = std::make_shared<ProMatch>();
        recorded->rec = rec.sequence();
        recorded->trec = rec.screenMoves();
        recorded->brec = rec.buttons();
        recorded->fr = fps;
        recorded->s = 99;
        rec.MatchEnd();
        steps.runAll();
        return recordtest::recordings(dir / "Rec").at(0);
    }
    // Takes the names out as it returns them, so each check sees just what arrived since the
    // previous call. A bare call discards earlier notifications.
    std::vector<std::string> heard() { return std::exchange(listener->heard, {}); }
    std::vector<std::pair<std::string, int>> listed() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& e : importer.allSnap())
            out.emplace_back(e->name, e->field_ID);
        return out;
    }

    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<ProMatch> recorded;
    WatchMatchImporter importer;
};

} // namespace

TEST(RecSimpleInfo, NamesAndChallengesFromTheFileName) {
    struct Case {
        const char* file;
        const char* name;
        int challenge;
    };
    // One tick below the end of the calendar: adding the eight hours would overflow it, so the
    // name must fall back to the digits from the file name.
    const std::string shifted = std::to_string(engine::device::Clock::kMaxTicks - 1);
    // Ticks are 100 ns units shown eight hours ahead of UTC, so 638712864000000123 reads 08:00:00
    // and the odd 123 ticks vanish below the second. A first part that is no valid tick count,
    // such as abc or -5, stays as plain text. In 12#x#4 the name ends at the first #, and what
    // follows gives no number, hence 0. 99999999999 does not fit an int and also gives 0, while -1
    // is kept.
    const Case cases[] = {
        {"/r/638712864000000123#3.so", "2025-01-01 08:00:00", 3},
        {"/r/638712864000000000.so", "2025-01-01 08:00:00", 0},
        {"/r/abc#def.so", "abc", 0},
        {"/r/-5#2.so", "-5", 2},
        {"/r/12#x#4.so", "0001-01-01 08:00:00", 0},
        {"/r/7#-1.so", "0001-01-01 08:00:00", -1},
        {"/r/7#99999999999.so", "0001-01-01 08:00:00", 0},
        {"/r/.so", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        RecSimpleInfo info(c.file);
        EXPECT_EQ(info.file_name, c.file);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.field_ID, c.challenge);
    }
    RecSimpleInfo late("/r/" + shifted + "#5.so"); // eight hours later leaves the calendar
    EXPECT_EQ(late.name, shifted);
    EXPECT_EQ(late.field_ID, 5);
}

TEST_F(Importer, TheListingTakesRecordingFilesInNameOrder) {
    // Four of these entries must be left out: the wrong extension, the upper-case one, the
    // directory whose name looks like a recording, and the file inside it.
    touch("notes.txt");
    touch(std::to_string(k2025) + "#3.so");
    touch("abc#def.so");
    touch(std::to_string(k2025) + ".so");
    touch("-5#2.so");
    touch("upper#1.SO");
    std::filesystem::create_directories(dir / "Rec" / "folder#1.so");
    touch("folder#1.so/inner#2.so");

    importer.loadAsyncRecSample();
    steps.runWorker();
    EXPECT_TRUE(heard().empty()); // "reca" only on the main thread
    EXPECT_TRUE(importer.allSnap().empty());
    steps.runMain();
    EXPECT_EQ(heard(), std::vector<std::string>{"reca"});
    // The order is that of the file names, not of the displayed ones: '-' sorts before digits and
    // digits before letters. The two files with equal ticks differ first at '#' against '.', and
    // '#' is the smaller character, so challenge 3 precedes 0.
    const std::vector<std::pair<std::string, int>> expected = {
        {"-5", 2}, {"2025-01-01 08:00:00", 3}, {"2025-01-01 08:00:00", 0}, {"abc", 0}};
    EXPECT_EQ(listed(), expected);
    EXPECT_EQ(importer.allSnap()[3]->file_name, (dir / "Rec" / "abc#def.so").string());
}

TEST_F(Importer, AnEmptyFolderListsNothingAndNoFolderSendsNothing) {
    // An empty file is enough here, since a listing goes by the name and does not decode the
    // content.
    touch("1#1.so");
    importer.loadAsyncRecSample();
    steps.runAll();
    ASSERT_EQ(importer.allSnap().size(), 1u);
    heard();

    // A second listing replaces the list only when it is done.
    std::filesystem::remove(dir / "Rec" / "1#1.so");
    importer.loadAsyncRecSample();
    steps.runWorker();
    EXPECT_EQ(importer.allSnap().size(), 1u);
    steps.runMain();
    EXPECT_TRUE(importer.allSnap().empty());
    EXPECT_EQ(heard(), std::vector<std::string>{"reca"});

    touch("2#2.so");
    importer.loadAsyncRecSample();
    steps.runAll();
    std::filesystem::remove_all(dir / "Rec");
    importer.loadAsyncRecSample();
    steps.runAll();
    EXPECT_TRUE(steps.worker.empty());
    // The one notification belongs to the listing made while the folder still existed. The later
    // request sends nothing and leaves the old list standing, unlike an empty folder, which clears
    // it.
    EXPECT_EQ(heard(), std::vector<std::string>{"reca"});
    EXPECT_EQ(listed(), (std::vector<std::pair<std::string, int>>{{"0001-01-01 08:00:00", 2}}));
}

TEST_F(Importer, ARecordedMatchIsFoundAndReadBack) {
    const auto file = recordMatch();
    importer.loadAsyncRecSample();
    steps.runAll();
    ASSERT_EQ(importer.allSnap().size(), 1u);
    const auto entry = importer.allSnap()[0];
    EXPECT_EQ(entry->field_ID, 3);
    // The recorder names the file after the clock at the flush, which the fixture pins to kTicks,
    // so the listed name is predictable.
    EXPECT_EQ(entry->name, *engine::device::Clock::FormatTicks(kTicks, 8));
    heard();

    importer.loadOneRec(entry);
    steps.runWorker();
    EXPECT_FALSE(importer.match());
    EXPECT_TRUE(heard().empty());
    steps.runMain();
    EXPECT_EQ(heard(), std::vector<std::string>{"reco"});
    ASSERT_TRUE(importer.match());
    EXPECT_EQ(recordtest::dump(*importer.match()), recordtest::dump(*recorded));
    ASSERT_TRUE(importer.matchBegin());
    EXPECT_EQ(importer.matchBegin()->fid, 3);
    EXPECT_EQ(importer.matchBegin()->rwd, 1);

    // The same bytes given directly decode at once.
    const auto bytes = engine::io::ReadAllBytes(file);
    // A bare nullptr selects the overload taking a pointer to bytes, because that conversion ranks
    // above building a shared_ptr. Null bytes send no notification.
    importer.loadOneRec(nullptr);
    EXPECT_TRUE(heard().empty());
    WatchMatchImporter other(steps.tasks());
    other.loadOneRec(&*bytes);
    // No queue has been stepped since the call, so the notification must have been sent from
    // within it.
    EXPECT_EQ(heard(), std::vector<std::string>{"reco"});
    ASSERT_TRUE(other.match());
    EXPECT_EQ(recordtest::dump(*other.match()), recordtest::dump(*recorded));
}

TEST_F(Importer, NoEntryOrAFileGoneLoadsNothing) {
    engine::log::Capture log;
    // The null is typed to reach the overload for list entries. This call and the one for the
    // missing file log one warning each, and neither sends "reco", whereas a file that exists but
    // cannot be decoded does send it.
    importer.loadOneRec(std::shared_ptr<RecSimpleInfo>());
    importer.loadOneRec(std::make_shared<RecSimpleInfo>((dir / "Rec" / "5#5.so").string()));
    steps.runAll();
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(log.count(engine::log::Level::Warning), 2);
}

TEST_F(Importer, DamagedRecordingsAreRefusedAndNothingElseChanges) {
    const auto good = recordMatch();
    const Bytes bytes = *engine::io::ReadAllBytes(good);
    // The file ends with the pause press (brec, length 7, t, then b = 2),
    // the frame rate 58 and the seed 99.
    ASSERT_GE(bytes.size(), 13u);
    // These checks guard the offsets patched below. Counted from the end, 2 bytes of tag and
    // length, 5 of time, 2 of button, 2 of frame rate and 2 of seed make 13; another layout would
    // make the patches hit different bytes.
    ASSERT_EQ(Bytes(bytes.end() - 13, bytes.end() - 11), (Bytes{0x22, 0x07}));
    ASSERT_EQ(Bytes(bytes.end() - 6, bytes.end()), (Bytes{0x18, 0x02, 0x28, 58, 0x30, 99}));

    auto patched = [&](std::size_t fromEnd, std::uint8_t value) {
        Bytes b = bytes;
        b[b.size() - fromEnd] = value;
        return b;
    };
    // Produces bytes that are well encoded but contradict themselves as a match. Each call decodes
    // the good bytes anew, so one change does not leak into the next case.
    auto written = [&](std::function<void(ProMatch&)> change) {
        auto match = WatchMatchImporter::decode(bytes, "good");
        change(*match);
        return VexaProtobuf::serialize(*match);
    };
    struct Case {
        const char* what;
        Bytes content;
    };
    // Offsets count from the end: 5 is the button value, 12 the length of its entry, which at 0x7F
    // claims 127 bytes where 11 remain, and the full size is the first byte, whose low three bits
    // hold the wire type. The last two cases decode field by field but break the order or the
    // pairing: the match begin must come first, and two touches need two tracks.
    const Case cases[] = {
        {"truncated", Bytes(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2))},
        {"wrong wire type", patched(bytes.size(), static_cast<std::uint8_t>((bytes[0] & ~7) | 5))},
        {"enumeration outside its members", patched(5, 0x09)},
        {"length past the end", patched(12, 0x7F)},
        {"empty", {}},
        {"round first", written([](ProMatch& m) { std::swap(m.rec->at(0), m.rec->at(1)); })},
        {"a track missing", written([](ProMatch& m) { m.trec->pop_back(); })},
    };

    importer.loadAsyncRecSample();
    steps.runAll();
    importer.loadOneRec(importer.allSnap()[0]);
    steps.runAll();
    // Holding the pointer keeps the earlier match alive after the importer drops it, so the loop
    // can show that a failed load clears match() without altering the object handed out before.
    const auto previous = importer.match();
    ASSERT_TRUE(previous);
    const std::string previousText = recordtest::dump(*previous);
    const auto listBefore = listed();
    heard();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bad = dir / "Rec" / "1#9.so";
        touch("1#9.so", c.content);
        // A new capture for each case, so that exactly one error is expected every time.
        engine::log::Capture log;
        importer.loadOneRec(std::make_shared<RecSimpleInfo>(bad.string()));
        steps.runAll();
        EXPECT_EQ(heard(), std::vector<std::string>{"reco"});
        EXPECT_FALSE(importer.match());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].level, engine::log::Level::Error);
        EXPECT_NE(log.entries()[0].text.find(bad.string()), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(bad));
        EXPECT_TRUE(std::filesystem::exists(good));
        EXPECT_EQ(listed(), listBefore);
        EXPECT_EQ(recordtest::dump(*previous), previousText);
    }
}

TEST_F(Importer, AFileAboveTheCapIsRefusedByItsLength) {
    const auto good = recordMatch();
    const auto length = *engine::io::FileLength(good);
    // The cap is inclusive: one byte below the file's length refuses it, and a cap equal to the
    // length lets it load.
    WatchMatchImporter capped(steps.tasks(),
                              Tarvo::Util::ArchiveLimits{static_cast<std::uint64_t>(length) - 1});
    engine::log::Capture log;
    capped.loadOneRec(std::make_shared<RecSimpleInfo>(good.string()));
    steps.runAll();
    EXPECT_FALSE(capped.match());
    EXPECT_TRUE(log.contains("above the cap"));
    WatchMatchImporter exact(steps.tasks(), Tarvo::Util::ArchiveLimits{static_cast<std::uint64_t>(length)});
    exact.loadOneRec(std::make_shared<RecSimpleInfo>(good.string()));
    steps.runAll();
    EXPECT_TRUE(exact.match());
}
