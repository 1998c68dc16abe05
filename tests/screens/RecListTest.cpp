// The recorded-match list (the scene "Rec") and the shared record reader,
// headless on the built content with recordings in a temporary "Rec" folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BetweenFixture.h"
#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "engine/scene/World.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/TextCodecs.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"
#include "src/data/ProChallengeDataEx.h"
#include "src/data/proto/VexaProtobuf.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/ChallengePage.h"
#include "src/screens/ChallengeView.h"
#include "src/screens/PageView.h"
#include "src/screens/RecMediator.h"
#include "src/screens/RecView.h"
#include "src/services/DeviceInfo.h"
#include "src/services/WatchMatchImporter.h"
#include "src/shooting/PlayerInfo.h"
#include "src/targets/StaticObjectManager.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;
using Tarvo::Record::WatchMatchImporter;

// Serializes the smallest match these tests need: one begin record and an empty second list. The
// level, the extra arrows and the frame rate vary per call, so the replay test can tell from the
// values which file was played; the fixed 77 is what it expects back as the seed.
std::vector<uint8_t> recording(int32_t level, int32_t rwd, int32_t fr) {
    auto begin = std::make_shared<Tarvo::Protobuf::ProMatchBegin>();
    begin->aid = 1;
    begin->bid = 100;
    begin->cid = 100;
    begin->arid = 100;
    begin->fid = level;
    begin->rwd = rwd;
    Tarvo::Protobuf::ProMatch m;
    m.rec.emplace().push_back(begin);
    m.trec.emplace();
    m.s = 77;
    m.fr = fr;
    return Tarvo::Protobuf::VexaProtobuf::serialize(m);
}

// Adds a recordings folder to the shared fixture, plus helpers that step the world until the list
// has caught up. Each test writes its files first and opens the scene afterwards.
class RecList : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so tests may rely on an
        // opened game.
        ASSERT_TRUE(open());
        keptGlobalRoot(true);
        folder = DeviceInfo::PersisitFullPath(WatchMatchImporter::LoadFolder);
        // Emptied before each test, because leftover recordings would show up as extra items in
        // the counts.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read as soon as write() returns.
        std::ofstream(fs::path(folder) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Loads the scene and waits for its list.
    RecView* openRec() {
        world->scenes().load("Rec");
        // The scene counts as ready once the list has its item action. The && chain guards the
        // stages where the view or its list is still null. After 120 steps it gives up and returns
        // whatever is there, possibly null, so callers that use the view check it first.
        for (int i = 0; i < 120 && !(view() && view()->pView && view()->pView->itemworker); ++i)
            steps(1);
        return view();
    }
    RecView* view() const { return engine::GameObject::findFirst<RecView>(); }
    std::vector<ChallengeItem*> shownItems() const {
        std::vector<ChallengeItem*> out;
        for (auto* o : world->allObjects(false))
            if (auto* item = o->get<ChallengeItem>(); item && item->challengeCfg && o->activeInHierarchy())
                out.push_back(item);
        return out;
    }
    // Steps until the condition holds, for at most 300 steps, then asks once more for the result.
    // The condition is thus evaluated repeatedly and must have no side effects.
    bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 300 && !done(); ++i)
            steps(1);
        return done();
    }

    std::string folder;
};

TEST_F(RecList, TwoRecordingsOfOneLevelGiveTwoItemsAndAPickReplaysIt) {
    write("638000000000000000#1.so", recording(1, 2, 30));
    write("638000000000000001#1.so", recording(1, 0, 60));
    // Three files but two expected items: a recording of an unknown level is dropped without
    // spoiling the rest of the list.
    write("638000000000000002#4242.so", recording(4242, 0, 30)); // a level the table lacks
    RecView* v = openRec();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(waitFor([&] { return shownItems().size() == 2u; })) << shownItems().size();
    for (ChallengeItem* item : shownItems())
        EXPECT_EQ(item->challengeCfg->ID, 1);

    // A pick replays that recording: the match parameters, the frame rate and the extra arrows.
    auto first = std::dynamic_pointer_cast<Tarvo::Data::ProChallengeDataEx>(shownItems()[0]->challengeCfg);
    // The cast checks that the list hands out the extended entry, the one that carries the
    // recording; a plain level entry would give null here.
    ASSERT_TRUE(first && first->recSample);
    // Calls the item action directly instead of tapping, so the test does not depend on where the
    // list places its items.
    v->pView->itemworker(first);
    ASSERT_TRUE(waitFor([&] { return player->param().choosenFieldID == 1; }));
    EXPECT_EQ(player->param().mode, Tarvo::Data::GameMode::Watch);
    EXPECT_EQ(player->param().choosenFieldID, 1);
    EXPECT_EQ(player->param().seed, 77);
    EXPECT_EQ(player->param().hand, Tarvo::Data::Hand::RightHand);
    // Items come in the folder's name order: the first is the recording with two extra arrows.
    EXPECT_NE(first->recSample->file_name.find("638000000000000000#1.so"), std::string::npos);
    // 30 frames and 2 arrows belong to the first file only; the second was written with 60 and 0,
    // so a mix-up of the two would fail here.
    EXPECT_EQ(Tarvo::Fields::StaticObjectManager::RecordFrameRate, 30);
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 2);
}

TEST_F(RecList, AnEmptyFolderGivesNoItemsAndAnItemActionAlreadySetStays) {
    RecView* v = openRec();
    ASSERT_NE(v, nullptr);
    // Extra steps give an item that arrives late the chance to appear and fail the check.
    steps(10);
    EXPECT_TRUE(shownItems().empty());
    int calls = 0;
    v->pView->itemworker = [&](const auto&) { ++calls; };
    // The action already in place must survive this call. Were it replaced by the empty one, the
    // counter below would stay at 0.
    v->worker([](const auto&) {});
    v->pView->itemworker(nullptr);
    EXPECT_EQ(calls, 1);
}

// Shared record files: both versions decode; damaged ones name the file.
TEST_F(RecList, SharedRecordFilesDecodeOrNameTheirFault) {
    const auto bytes = recording(1, 0, 30);
    const std::string b64 = engine::io::Base64Encode(engine::io::Bytes(bytes.begin(), bytes.end()));
    // The shared form is the recording's file name, which ends in ".so", followed directly by its
    // bytes in Base64. Version 20 stores this text as it is, version 21 stores it compressed.
    const std::string inner = "638000000000000000#1.so" + b64;
    const auto put = [&](const std::string& name, const std::string& text) {
        const std::string path = (fs::path(folder) / name).string();
        std::ofstream(path) << text;
        return path;
    };
    const std::string v20 =
        put("v20.json", R"({"group": 1, "fps": 30, "version": 20, "content": ")" + inner + "\"}");
    const std::string v21 = put("v21.json", R"({"group": 1, "fps": 30, "version": 21, "content": ")" +
                                                *Tarvo::Util::GZip::Compress(inner) + "\"}");
    EXPECT_EQ(RecMediator::readScreenData(v20), bytes);
    EXPECT_EQ(RecMediator::readScreenData(v21), bytes);
    const std::string oversized = (fs::path(folder) / "big.json").string();
    {
        std::ofstream big(oversized);
        // One byte above the limit, the smallest size that must be refused.
        big << std::string(RecMediator::kMaxRecordFile + 1, ' ');
    }
    // Each entry fails for a different reason: no file, no JSON, no ".so" mark, bad Base64, bad
    // compressed data, too large. The second entry is used again below by its index, so keep the
    // order.
    const std::string bad[] = {
        (fs::path(folder) / "missing.json").string(),
        put("notjson.json", "no record here"),
        put("noso.json", R"({"version": 20, "content": "abc"})"),
        put("badb64.json", R"({"version": 20, "content": "x.so%%%"})"),
        put("badgzip.json", R"({"version": 21, "content": "bm90IGd6aXA="})"),
        oversized,
    };
    for (const std::string& path : bad) {
        try {
            RecMediator::readScreenData(path);
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& e) {
            // Only a runtime_error is caught, and its text must contain the path; an exception of
            // an unrelated type would fail the test.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    // "recs" decodes and logs only; a bad file is one error, nothing started.
    openRec();
    // Starts after the scene has loaded, so that the single error counted below can only stem from
    // the two notifications.
    engine::log::Capture log;
    VexaFacade::Instance()->SendNotification(UMessage::RecStart, v21);
    VexaFacade::Instance()->SendNotification(UMessage::RecStart, bad[1]);
    EXPECT_TRUE(log.contains("holds a match of"));
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_TRUE(starts.empty());
}

} // namespace
} // namespace screentest
