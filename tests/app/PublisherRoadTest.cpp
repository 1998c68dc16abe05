// The publisher SDK's desktop stand-in through the game: the privacy prompt
// of a first start and the advert pages, driven by touches on the UI tree.

#include <fstream>
#include <sstream>

#include "RoadFixture.h"
#include "engine/device/Network.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "src/services/AdPlacements.h"
#include "src/services/BrindelPrivacyPrompt.h"
#include "src/services/SdkPageOverlay.h"

namespace apptest {
namespace {

using engine::device::PublisherSdkStub;

// Screen points (from the bottom-left of the 1280 x 720 screen).
constexpr glm::vec2 kPrivacyLink{640.0f, 260.0f};
// Y counts upwards, so 180 lies 180 px below the centre of the 720 px high screen and 80 px below
// the link. The centre line x = 640 is shared with the splash's login button at y = 220, which
// falls between the two.
constexpr glm::vec2 kPrivacyAccept{640.0f, 180.0f};
// Near the top right corner: 1280 - 1180 = 100 px from the right edge and 720 - 665 = 55 px from
// the top.
constexpr glm::vec2 kPageClose{1180.0f, 665.0f};

// SetUp leaves the SDK stub configured with the privacy prompt off. A test therefore calls
// configure() after that and before start(), and again after each resetServices(), which puts the
// stub back to those settings.
class PublisherRoad : public RoadFixture {
protected:
    void configure(PublisherSdkStub::Settings s) { PublisherSdkStub::Configure(std::move(s)); }
    // The press gets a frame of its own before the release, so the UI sees a down and then an up
    // on the same spot. The two frames after the release give its effects time to land, so callers
    // can check them directly.
    void tap(glm::vec2 at) {
        engine::Input::injectTouchDown(1, at);
        world->step();
        engine::Input::injectTouchUp(1, at);
        steps(2);
    }
    // Reads the whole event log anew on each call. If the file is not there yet the result is an
    // empty string, so a search for an event simply finds nothing.
    std::string events() const {
        std::ifstream in(dataDir / "publisher-sdk" / "events.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Looked up afresh on each call rather than kept, so a prompt that has been destroyed shows up
    // as nullptr and not as a stale pointer.
    BrindelPrivacyPrompt* prompt() const { return engine::GameObject::findFirst<BrindelPrivacyPrompt>(); }
    SdkPageOverlay* overlay() const { return engine::GameObject::findFirst<SdkPageOverlay>(); }
    // True once "cred" has come exactly once; gives up after stepUntil's 600 frames, which is ten
    // seconds at the fixture's 1/60 s step.
    bool started() {
        return stepUntil([&] { return recorder->count("cred") == 1; });
    }
};

TEST_F(PublisherRoad, AFirstStartAsksForThePrivacyTermsUntilAccepted) {
    PublisherSdkStub::Settings s;
    s.privacyDesc = "We keep a little data.";
    s.privacyLink = "Read the policy";
    s.privacyButton = "I agree";
    configure(s);
    std::vector<std::string> opened;
    // Takes the place of opening a real page: the address is noted in `opened` and true is
    // returned. The handler holds a reference to that local vector.
    engine::device::UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    start();
    ASSERT_TRUE(started());
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->descText->text(), "We keep a little data.");
    EXPECT_EQ(prompt()->linkText->text(), "Read the policy");
    EXPECT_EQ(prompt()->buttonText->text(), "I agree");
    for (glm::vec2 at :
         {glm::vec2{640.0f, 60.0f}, glm::vec2{100.0f, 360.0f}}) { // the popup covers the screen
        std::vector<engine::ui::RaycastResult> hits;
        engine::ui::EventSystem::raycastAll(at, hits);
        // An ASSERT, because front() on an empty list would be undefined. The first hit is the one
        // that must belong to the prompt, which shows that nothing of the splash lies above it.
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits.front().gameObject->isChildOf(prompt()->gameObject()));
    }
    tap(kPrivacyLink);
    EXPECT_EQ(opened, std::vector<std::string>{AdPlacements::PrivacyUrl});
    // Following the link alone must not count as consent; the event may appear only after the
    // accept button.
    EXPECT_EQ(events().find("PrivacyConfirm"), std::string::npos);
    tap(kPrivacyAccept);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_NE(events().find("PrivacyConfirm"), std::string::npos);
    // The handler refers to the local `opened`, so it is taken out before the vector goes out of
    // scope.
    engine::device::UrlOpener::SetHandler({});
    tap({640.0f, 220.0f}); // now the login goes through
    EXPECT_TRUE(stepUntil([&] { return recorder->count("ready") == 1; }, 120));

    quit(); // the next start asks no more
    resetServices();
    // resetServices() has just switched the prompt off, so the settings go in again; without this
    // the check for no prompt below would pass whatever had been saved. The data folder is
    // untouched here, since only SetUp empties it, and so the acceptance carries over.
    configure(s);
    start();
    ASSERT_TRUE(started());
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(PublisherRoad, PagesCountDownOrCloseEarlyAndVideosRewardOnlyWhenWatched) {
    PublisherSdkStub::Settings s;
    s.privacyPromptNeeded = false;
    // One second is 60 frames at the fixed step, so the waits of 90 frames below leave room for
    // the countdown without hiding one that hangs.
    s.interstitialSeconds = 1.0f;
    s.videoSeconds = 1.0f;
    configure(s);
    start();
    ASSERT_TRUE(started());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_FALSE(overlay()->shown());

    // A running total over both pages: the one that counts down takes it to 1 and the one closed
    // by hand to 2, so a page that reported twice would be noticed.
    int closed = 0;
    AdPlacements::ShowLuckOut([&] { ++closed; });
    steps(2);
    ASSERT_TRUE(overlay()->shown());
    EXPECT_NE(overlay()->label()->text().find("LuckOut"), std::string::npos);
    EXPECT_NE(overlay()->label()->text().find("advert"), std::string::npos);
    EXPECT_NE(overlay()->label()->text().find("1 s"), std::string::npos);
    ASSERT_TRUE(stepUntil([&] { return closed == 1; }, 90)); // counted down
    steps(1);
    EXPECT_FALSE(overlay()->shown());

    AdPlacements::ShowLuckOut([&] { ++closed; });
    steps(2);
    tap(kPageClose);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(overlay()->shown());

    int rewards = 0, cancels = 0;
    AdPlacements::ShowLevelRelife([&] { ++rewards; }, [&] { ++cancels; });
    steps(2);
    EXPECT_NE(overlay()->label()->text().find("video"), std::string::npos);
    // Waits for whichever outcome comes first; the next check then tells a reward from a cancel.
    // After the second video, closed early, rewards must still be 1 while cancels becomes 1.
    ASSERT_TRUE(stepUntil([&] { return rewards + cancels == 1; }, 90));
    EXPECT_EQ(rewards, 1);
    AdPlacements::ShowLevelRelife([&] { ++rewards; }, [&] { ++cancels; });
    steps(2);
    tap(kPageClose);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(PublisherRoad, InAWindowAPageCoversTheScreenWithItsCountdownAndCloseControl) {
    PublisherSdkStub::Settings s;
    s.privacyPromptNeeded = false;
    configure(s);
    start(true);
    ASSERT_TRUE(started());
    // No callback is given, so the page must open and close without one.
    AdPlacements::ShowLuckOut(nullptr);
    steps(3);
    ASSERT_TRUE(overlay()->shown());
    const fs::path shot = dataDir / "page.png";
    EXPECT_TRUE(systems->display().screenshot(shot.string()));
    // With ROAD_SCREENSHOTS set, the picture is copied into that folder, which must exist or
    // copy_file throws. The copy is made here because TearDown deletes the data folder.
    if (const char* keep = std::getenv("ROAD_SCREENSHOTS"))
        fs::copy_file(shot, fs::path(keep) / "page.png", fs::copy_options::overwrite_existing);
    tap(kPageClose);
    EXPECT_FALSE(overlay()->shown());
}

TEST_F(PublisherRoad, OfflineEveryShowReportsAtOnce) {
    PublisherSdkStub::Settings s;
    s.privacyPromptNeeded = false;
    s.adsReady = false; // what --offline sets
    s.videosReady = false;
    configure(s);
    start();
    ASSERT_TRUE(started());
    int closed = 0, cancels = 0;
    AdPlacements::ShowLevelFinish();
    AdPlacements::ShowLuckOut([&] { ++closed; });
    AdPlacements::ShowLevelRelife([] {}, [&] { ++cancels; });
    // Nothing is tapped and no countdown is waited for: both callbacks have to arrive within these
    // two frames, without a page opening.
    steps(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(overlay()->shown());
}

} // namespace
} // namespace apptest
