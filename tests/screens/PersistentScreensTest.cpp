// The splash screen, the quit dialog, the loading overlay, the settings
// panel and the rating prompt, headless on the built content.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "BetweenFixture.h"
#include "engine/base/Log.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Core.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/Singleton.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"
#include "src/data/DataCore.h"
#include "src/data/StringProxy.h"
#include "src/screens/GameQuitView.h"
#include "src/screens/LoadingView.h"
#include "src/screens/QuitView.h"
#include "src/screens/RateMgr.h"
#include "src/screens/RateView.h"
#include "src/screens/SettingView.h"
#include "src/screens/SplashView.h"
#include "src/services/BrindelSdk.h"

namespace screentest {
namespace {

using TarvoCore::Core;

// Both singletons are dropped before the world opens and again after it closes, so a scene
// recorded or a level pick counted in one test cannot reach the next.
class PersistentScreens : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        Singleton<Tarvo::FSM::GamePlayFSM>::DestroyInstance();
        Singleton<RateMgr>::DestroyInstance();
        // A fatal failure here ends SetUp, and gtest then skips the test body but still runs
        // TearDown, so quitHeard can be null there.
        ASSERT_TRUE(open());
        // The fixture's listener, also hearing "free".
        VexaFacade::Instance()->RemoveMediator(heard->MediatorName());
        // The interest is added while the listener is unregistered, so the registration that
        // follows takes in the longer list. Without it the count of ShootEnd in the match test
        // would stay at 0.
        heard->interests.push_back(UMessage::ShootEnd);
        VexaFacade::Instance()->RegisterMediator(heard);
        quitHeard = heard;
    }
    void TearDown() override {
        // The base teardown goes first, so code it runs can still reach the two singletons;
        // destroying them last also clears an instance such code might have created again.
        BetweenFixture::TearDown();
        Singleton<Tarvo::FSM::GamePlayFSM>::DestroyInstance();
        Singleton<RateMgr>::DestroyInstance();
    }

    // Matches by prefix: rfind with position 0 can only succeed at the start of the name. An
    // object called "QuitRoot2" would therefore count for "QuitRoot" as well.
    int count(const std::string& name) const {
        int n = 0;
        for (auto* o : world->allObjects(true))
            if (o->name().rfind(name, 0) == 0)
                ++n;
        return n;
    }
    // The frame after the notification lets receivers that act on their next update finish. Tests
    // that must look at the state before a frame runs call SendNotification directly, as the quit
    // status table does.
    void send(const std::string& name, std::any body = {}, const std::string& type = {}) {
        VexaFacade::Instance()->SendNotification(name, std::move(body), type);
        steps(1);
    }
    // The machine records a scene change as its receivers hear it.
    struct SceneReceiver : Tarvo::FSM::IGameState {
        void OnLogin(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
        void OnLevelChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
        void OnMuteChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
    };
    void enterScene(const std::string& scene) {
        // The receiver is static because the machine is given its address, while the fixture
        // object lasts for one test. Its handlers are empty: it exists so that the machine has
        // somebody to tell and so records the scene.
        static SceneReceiver receiver;
        if (!receiverAdded_)
            Tarvo::FSM::GamePlayFSM::Instance()->registerStateReceiver(&receiver);
        receiverAdded_ = true;
        Tarvo::FSM::StateParam<Tarvo::FSM::GameState> p;
        p.obj = Tarvo::FSM::LevelChanged{"Game", scene};
        Tarvo::FSM::GamePlayFSM::Instance()->handleStateChg(p, Tarvo::FSM::GameState::LevelChanged);
    }
    // The splash root as the entry object makes it, with the configuration still being read.
    SplashView* openSplash() {
        show("UnPack/SplashRoot");
        steps(1);
        return find<SplashView>();
    }
    QuitView* openQuit() {
        // The match test loads another scene and still expects to find the dialog, so its root has
        // to be marked as kept before that load.
        if (engine::GameObject* root = show(SplashView::kQuitRoot))
            root->keepAcrossLoads(); // as the splash keeps it
        steps(2);
        return find<QuitView>();
    }

    // Returns an empty string both when the string table is absent and when the row is. Tests that
    // compare a label with this result also check that the label is not empty, or two empty
    // strings would pass as a match.
    static std::string text(int id) {
        auto* strings =
            Core::DCore->getConfigProxy<Tarvo::Data::StringProxy>(Tarvo::Data::DataSource::FromLocal);
        return strings ? strings->Text(id) : std::string();
    }
    // The SDK stand-in's events of that name so far.
    int sdkEvents(const std::string& event) const {
        // The log is read afresh on each call, one JSON object per line. A file that cannot be
        // read counts as no events, and a line without an "event" key is compared as an empty
        // name.
        const auto text = engine::io::ReadAllText(eventLog);
        int n = 0;
        if (text)
            for (const auto& e : engine::io::json::ParseLines(*text))
                n += e.value("event", "") == event;
        return n;
    }
    // The process id in the file name keeps test processes running side by side out of each
    // other's log, and a leftover file is removed so counting starts at zero. The stub is
    // configured before BrindelSdk is reset, the same order the rating test uses to go back to the
    // defaults.
    void useSdkLog() {
        engine::device::PublisherSdkStub::Settings settings;
        settings.eventLog = eventLog =
            std::filesystem::temp_directory_path() / ("rate-events-" + std::to_string(::getpid()) + ".jsonl");
        std::filesystem::remove(eventLog);
        engine::device::PublisherSdkStub::Configure(settings);
        BrindelSdk::resetForTests();
    }

    std::shared_ptr<Heard> quitHeard;
    std::filesystem::path eventLog;
    // Lives as long as the fixture, like the machine it speaks for: gtest builds a new fixture per
    // test and SetUp drops the old machine, so the receiver is registered once with each new one.
    bool receiverAdded_ = false;
};

TEST_F(PersistentScreens, SplashCountsPressesOnlyAfterTheConfigurationAndOnce) {
    SplashView* v = openSplash();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->btn->gameObject().activeSelf());
    EXPECT_TRUE(bool(v->login)); // the mediator's shared login action
    int logins = 0;
    // Replaces the shared action with a counter, so that pressing the button does not start a real
    // login.
    v->login = [&] { ++logins; };
    // Called directly, since the button is still hidden and a tap could not reach it. The press
    // must be refused by the method itself.
    v->LoginBtn(); // before "cred"
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(count("QuitRoot"), 0);

    send(UMessage::ConfigReaded);
    EXPECT_TRUE(v->btn->gameObject().activeSelf());
    EXPECT_EQ(v->btnLabel->text(), "Login");
    EXPECT_FALSE(v->goProgressRoot->activeSelf());
    EXPECT_TRUE(v->btnEnabled && v->createdQuitView);
    send(UMessage::ConfigReaded); // a second "cred" makes no second pair
    EXPECT_EQ(count("QuitRoot"), 1);
    EXPECT_EQ(count("LoadingRoot"), 1);
    // The two counts above matter to this loop, which would also pass if it met neither view.
    for (auto* o : world->allObjects(true)) {
        if (o->get<QuitView>() || o->get<LoadingView>())
            EXPECT_TRUE(o->isKeptAcrossLoads()) << o->name();
    }

    // No wait between the taps, so the second comes while the splash is still there; it must not
    // start another login.
    tapOn(v->btn->gameObject());
    tapOn(v->btn->gameObject());
    EXPECT_EQ(logins, 1);
}

TEST_F(PersistentScreens, CredBeforeTheSplashExistsStillShowsTheLogin) {
    // Stands for a configuration that was finished too early for the splash to hear. No
    // ConfigReaded is sent in this test, so the splash has to learn it from the phase when it
    // opens.
    Core::phase = TarvoCore::Init_Phase::phase_finish;
    SplashView* v = openSplash();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->btnEnabled);
    EXPECT_TRUE(v->btn->gameObject().activeSelf());
    EXPECT_EQ(count("LoadingRoot"), 1);
}

TEST_F(PersistentScreens, LoadProFillsTheSplashOnlyAndBadBodiesAreIgnored) {
    SplashView* v = openSplash();
    send(UMessage::ConfigReaded);
    auto* overlay = find<LoadingView>();
    ASSERT_NE(overlay, nullptr);
    // Capturing starts after the configuration message, so the total below covers these four sends
    // alone: none for the two floats, two for the string that both mediators refuse, one for the
    // int sent to the overlay.
    engine::log::Capture log;
    send(UMessage::LoadingPro, 0.4f);
    EXPECT_FLOAT_EQ(v->imgProgress->fillAmount(), 0.4f);
    // A value above the range is clamped: 3.0 fills the bar to 1.0. The string sent next must
    // leave it at 1.0 and not reset it.
    send(UMessage::LoadingPro, 3.0f);
    EXPECT_FLOAT_EQ(v->imgProgress->fillAmount(), 1.0f);
    send(UMessage::LoadingPro, std::string("half"));
    // The type asks for the overlay to be shown, but the body is an int where a string is
    // expected, so the whole request is dropped and the panel stays hidden.
    send(UMessage::LoadingView, 12, UMessage::Show);
    EXPECT_FLOAT_EQ(v->imgProgress->fillAmount(), 1.0f);
    EXPECT_EQ(log.count(engine::log::Level::Warning),
              3); // both mediators on "loadpro", the overlay on "loading"
    EXPECT_FALSE(overlay->gameObject().findPath("Panel")->activeSelf());
}

TEST_F(PersistentScreens, OverlayFadesByTypeAndItsBarSweepsAndWraps) {
    openSplash();
    send(UMessage::ConfigReaded);
    auto* overlay = find<LoadingView>();
    ASSERT_NE(overlay, nullptr);
    auto* group = overlay->gameObject().get<engine::ui::CanvasGroup>();
    engine::GameObject* panel = overlay->gameObject().findPath("Panel");
    struct Case {
        const char* type;
        bool shown;
    } cases[] = {{"in", true}, {"", true}, {"out", false}, {"in", true}, {"done", false}};
    // The rows build on each other, as they share one overlay. The empty type meets an overlay
    // already shown and must leave it so, and the second "in" is there to give "done" something to
    // hide.
    for (const Case& c : cases) {
        send(UMessage::LoadingView, std::string(UMessage::MUTE), c.type);
        wait(0.5f);
        EXPECT_EQ(panel->activeSelf(), c.shown) << c.type;
        EXPECT_NEAR(group->alpha, c.shown ? 1.0f : 0.0f, 1e-3f) << c.type;
    }
    send(UMessage::LoadingView, std::string(UMessage::MUTE), UMessage::Show);
    LoadingSlide* bar = overlay->slide.get();
    ASSERT_NE(bar, nullptr);
    // The start values lie far outside the bar's range, so the first frame replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 80; ++i) {
        steps(1);
        lowest = std::min(lowest, bar->progress);
        highest = std::max(highest, bar->progress);
        // Position and progress must agree in each frame: progress is used directly as the local
        // x, with no scaling between them.
        EXPECT_FLOAT_EQ(bar->transform().localPosition().x, bar->progress);
    }
    EXPECT_LE(highest, LoadingSlide::kEnd);
    EXPECT_LE(lowest, LoadingSlide::kStart + bar->STEP); // it wrapped
    // Two frames are allowed for the stop to take effect before the value is sampled; three more
    // must then leave it unchanged.
    bar->jumpLoop();
    steps(2);
    const float stopped = bar->progress;
    steps(3);
    EXPECT_FLOAT_EQ(bar->progress, stopped);
}

// One table of requests against every status; a fade's end comes after the clip's length.
TEST_F(PersistentScreens, QuitDialogRequestsAgainstEachStatus) {
    QuitView* q = openQuit();
    ASSERT_NE(q, nullptr);
    // A clip of length zero would end its fade at the next frame, and a row could then read an End
    // status where the table expects a Begin.
    EXPECT_GT(q->t_FadeInOut, 0.0f);
    using S = QuitStatus;
    enum Request { Note, Back, CancelIt };
    struct Case {
        S from;
        Request req;
        S to;
    } cases[] = {
        {S::None, Note, S::FadeIn_Begin},
        {S::None, Back, S::FadeIn_Begin},
        {S::None, CancelIt, S::None},
        {S::FadeIn_Begin, Note, S::FadeIn_Begin},
        {S::FadeIn_Begin, Back, S::FadeIn_Begin},
        {S::FadeIn_Begin, CancelIt, S::FadeIn_Begin},
        {S::FadeIn_End, Note, S::FadeOut_Begin},
        {S::FadeIn_End, Back, S::FadeOut_Begin},
        {S::FadeIn_End, CancelIt, S::FadeOut_Begin},
        {S::FadeOut_Begin, Note, S::FadeOut_Begin},
        {S::FadeOut_Begin, Back, S::FadeOut_Begin},
        {S::FadeOut_Begin, CancelIt, S::FadeOut_Begin},
        {S::FadeOut_End, Note, S::FadeIn_Begin},
        {S::FadeOut_End, Back, S::FadeIn_Begin},
        {S::FadeOut_End, CancelIt, S::FadeOut_End},
    };
    // The table comes down to three rules. While a fade runs, all requests are dropped. A fully
    // shown dialog is closed by any of them. A hidden one is opened by the notification or the
    // Escape key, while Cancel does nothing.
    for (const Case& c : cases) {
        // A row that starts a fade leaves a delayed call behind that would set the End status
        // later. It is removed so that it cannot overwrite the status forced for the next row.
        q->cancelAllCalls();
        q->Status = c.from;
        // Sent without the helper's extra frame, so the status is read straight after the request.
        if (c.req == Note)
            VexaFacade::Instance()->SendNotification(UMessage::QuitView);
        else if (c.req == Back)
            pressEscape();
        else
            q->Cancel();
        EXPECT_EQ(q->Status, c.to) << int(c.from) << " request " << int(c.req);
    }
}

TEST_F(PersistentScreens, QuitDialogOpensOutsideAMatchAndItsQuitEndsTheGame) {
    QuitView* q = openQuit();
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->children[0]->activeSelf());
    pressEscape();
    pressEscape(); // during the fade-in: dropped
    EXPECT_EQ(q->Status, QuitStatus::FadeIn_Begin);
    // The small margin carries the wait past the end of the clip, where the delayed call moves the
    // status on to its End value.
    wait(q->t_FadeInOut + 0.05f);
    EXPECT_EQ(q->Status, QuitStatus::FadeIn_End);
    EXPECT_TRUE(q->GameQuit->activeSelf());
    EXPECT_FALSE(q->ShootQuit->activeSelf());
    EXPECT_EQ(q->txtContent->text(), text(QuitView::kQuestionText));
    EXPECT_FALSE(q->txtContent->text().empty());
    EXPECT_NEAR(q->gameObject().get<engine::ui::CanvasGroup>()->alpha, 1.0f, 1e-3f);

    tapOn(q->btnCancel->gameObject());
    EXPECT_EQ(sounds.back(), "UI_SETTINGMISS");
    wait(q->t_FadeInOut + 0.05f);
    EXPECT_EQ(q->Status, QuitStatus::FadeOut_End);
    EXPECT_FALSE(q->children[1]->activeSelf());

    // The flag covers a single press: the dialog skips this Escape and clears the flag, so the
    // next press would open it again.
    QuitView::IsBack = true; // another screen took this press
    pressEscape();
    EXPECT_EQ(q->Status, QuitStatus::FadeOut_End);
    EXPECT_FALSE(QuitView::IsBack);

    // With "Game" as the recorded scene the dialog offers the button that ends the application.
    // Asking for the dialog must not request the quit; the tap does.
    enterScene("Game");
    send(UMessage::QuitView);
    wait(q->t_FadeInOut + 0.05f);
    EXPECT_FALSE(world->application().quitRequested());
    tapOn(q->btnQuit->gameObject());
    EXPECT_TRUE(world->application().quitRequested());
}

TEST_F(PersistentScreens, QuitInAMatchHandsOverToTheConfirmationThenLeavesForGame) {
    // An empty scene under that name gives the leave step something to load.
    world->scenes().add("Game", [](engine::Scene&) {});
    QuitView* q = openQuit();
    ASSERT_NE(q, nullptr);
    enterScene("Shoot"); // a field laid into the shooting scene counts as a match here
    send(UMessage::QuitView);
    wait(q->t_FadeInOut + 0.05f);
    EXPECT_TRUE(q->ShootQuit->activeSelf());
    EXPECT_FALSE(q->GameQuit->activeSelf());

    tapOn(q->btnHome->gameObject());
    EXPECT_FALSE(world->application().quitRequested());
    // The home button does two things at once: it starts this dialog's fade-out and opens the
    // confirmation on top.
    EXPECT_EQ(q->Status, QuitStatus::FadeOut_Begin);
    auto* confirm = find<GameQuitView>();
    ASSERT_NE(confirm, nullptr);
    // The dialog behind is still fading out at this press. It has to go on to FadeOut_End and must
    // not open again.
    pressEscape(); // closes the confirmation only
    EXPECT_EQ(find<GameQuitView>(), nullptr);
    wait(q->t_FadeInOut + 0.05f);
    EXPECT_EQ(q->Status, QuitStatus::FadeOut_End);

    send(UMessage::QuitView);
    wait(q->t_FadeInOut + 0.05f);
    tapOn(q->btnHome->gameObject());
    confirm = find<GameQuitView>();
    ASSERT_NE(confirm, nullptr);
    // Confirming has an immediate and a delayed part. The heart is gone right after the tap, while
    // ShootEnd is sent once kLeaveDelay has passed; the count of 0 before the wait proves the
    // delay.
    const int hearts = player->GetHeart();
    tapOn(confirm->btnConfirm->gameObject());
    EXPECT_EQ(player->GetHeart(), hearts - 1);
    EXPECT_EQ(quitHeard->count(UMessage::ShootEnd), 0);
    wait(QuitView::kLeaveDelay + 0.1f);
    EXPECT_EQ(quitHeard->count(UMessage::ShootEnd), 1);
    // The scene change needs some frames after ShootEnd before the new name is reported.
    steps(5);
    EXPECT_EQ(world->scenes().activeSceneName(), "Game");
    EXPECT_NE(find<QuitView>(), nullptr); // kept across the load
}

TEST_F(PersistentScreens, FadeClipOfLengthZeroAdvancesAtTheNextFrame) {
    QuitView* q = openQuit();
    ASSERT_NE(q, nullptr);
    // Overrides the length the dialog found for its clip. The same method then opens and closes,
    // since it chooses the direction from Status: FadeIn_End leads to a fade-out.
    q->t_FadeInOut = 0.0f;
    q->showQuitView();
    steps(1);
    EXPECT_EQ(q->Status, QuitStatus::FadeIn_End);
    q->showQuitView();
    steps(1);
    EXPECT_EQ(q->Status, QuitStatus::FadeOut_End);
}

TEST_F(PersistentScreens, SettingsFoldSwitchIconsAndSendQuit) {
    openGameRoot();
    openQuit();
    auto* s = find<SettingView>();
    ASSERT_NE(s, nullptr);
    engine::GameObject* menu = s->gameObject().findPath("Menu");
    wait(0.3f);
    EXPECT_FALSE(menu->activeSelf());
    tapOn(s->btnSetting->gameObject());
    wait(0.3f);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_EQ(sounds.back(), "UI_BUTTON");

    tapOn(s->btnBgm->gameObject());
    EXPECT_EQ(s->bgm->sprite(), s->bgmOff);
    tapOn(s->btnSoundeff->gameObject());
    EXPECT_EQ(s->soundeff->sprite(), s->soundOff);
    // The mute type is a sum: 1 for music off and 2 for sound effects off, so both taps together
    // give 3.
    EXPECT_EQ(player->MuteType(), 3);
    struct Case {
        int16_t stored;
        bool bgmOn, soundOn;
    } cases[] = {{0, true, true},   {1, false, true}, {2, true, false},
                 {3, false, false}, {9, true, true},  {-1, true, true}};
    // Stored values outside 0 to 3 mean that nothing is muted; they are not cut down to their low
    // bits. The 9 shows the difference: its lowest bit is set and would turn the music off, yet
    // both icons must be on.
    for (const Case& c : cases) {
        s->Init(c.stored);
        EXPECT_EQ(s->bgm->sprite(), c.bgmOn ? s->bgmOn : s->bgmOff) << c.stored;
        EXPECT_EQ(s->soundeff->sprite(), c.soundOn ? s->soundOn : s->soundOff) << c.stored;
    }
    s->SwitchBGM = nullptr; // a missing switch counts as None
    s->BgmSwitch();
    EXPECT_EQ(s->bgm->sprite(), s->bgmOn);

    tapOn(s->btnQuit->gameObject());
    auto* q = find<QuitView>();
    EXPECT_EQ(q->Status, QuitStatus::FadeIn_Begin);
    tapOn(s->btnSetting->gameObject()); // the open dialog's dimmer takes the tap
    wait(0.3f);
    EXPECT_TRUE(menu->activeSelf());
    // Cancel works on a fully shown dialog and is dropped during the fade-in, so the wait above
    // also serves to let that fade finish. The wait below lets the dimmer go before the settings
    // button is tapped again.
    q->Cancel();
    wait(0.3f);
    tapOn(s->btnSetting->gameObject());
    wait(0.3f);
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(PersistentScreens, RatingComesOnTheTenthNewLevelPickAboveTen) {
    useSdkLog();
    // Makes 21 the first new level: 5 and 10 fail the limit of ten, while 15 and 20 are above it
    // but already cleared.
    player->maxlevel(20);
    RateMgr* rate = RateMgr::Instance();
    int opened = 0;
    // Cleared levels and levels up to 10 neither show nor count.
    for (int level : {5, 10, 15, 20})
        EXPECT_FALSE(rate->CheckAndShowRateView(level, [&] { ++opened; }));
    // False means that the prompt took no interest, and the action is not run either; the caller
    // opens the level. That is why opened is exactly 1 after the close below, in spite of the
    // thirteen refused calls.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(rate->CheckAndShowRateView(21, [&] { ++opened; }));
    // True means that the prompt now holds the action and runs it when the player has dealt with
    // it.
    EXPECT_TRUE(rate->CheckAndShowRateView(21, [&] { ++opened; }));
    steps(1);
    auto* view = find<RateView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtDesc->text(), text(RateView::kQuestionText));
    EXPECT_FALSE(view->txtDesc->text().empty());
    tapOn(view->btnClose->gameObject()); // no answer: the level opens, counting starts again
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(find<RateView>(), nullptr);
    EXPECT_FALSE(player->HasRate());
    // Nine refusals again prove that closing without an answer put the count back to zero. Had it
    // gone on from ten, the prompt would have come earlier or not at all.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(rate->CheckAndShowRateView(22, [&] { ++opened; }));
    // A like: the store page first, then the waiting level.
    std::vector<std::string> order;
    EXPECT_TRUE(rate->CheckAndShowRateView(22, [&] { order.push_back("level"); }));
    steps(1);
    // The log may already hold such events, so the check is on the increase.
    const auto marketBefore = sdkEvents("ShowMarket");
    tapOn(find<RateView>()->btnLike->gameObject());
    EXPECT_EQ(sdkEvents("ShowMarket"), marketBefore + 1);
    EXPECT_EQ(order, std::vector<std::string>{"level"});
    EXPECT_TRUE(player->HasRate());
    // Twelve picks go past the tenth, where an unrated player would be asked again.
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(rate->CheckAndShowRateView(23, {}));
    // The stub's settings are shared by the whole process, so they are put back before the log
    // file is deleted; later tests would otherwise still write to it.
    engine::device::PublisherSdkStub::Configure({});
    BrindelSdk::resetForTests();
    std::filesystem::remove(eventLog);
}

TEST_F(PersistentScreens, AMissingTextRowIsEmptyWithOneWarningNamingIt) {
    engine::log::Capture log;
    // Asked twice on purpose: the second lookup of the same id returns the same empty text but
    // must add no warning.
    EXPECT_EQ(text(987654), "");
    EXPECT_EQ(text(987654), "");
    EXPECT_EQ(log.count(engine::log::Level::Warning), 1);
    EXPECT_TRUE(log.contains("987654"));
}

TEST_F(PersistentScreens, SettingsPromptHasNoCloseActionAndANoMarksTheGameRated) {
    // Opened this way no level is waiting, so there is no action to run at the close and the
    // answer has to work without one. Unlike the plain close button, a refusal counts as an answer
    // and sets HasRate.
    RateMgr::Instance()->ShowRateView();
    steps(1);
    auto* view = find<RateView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(bool(view->onCloseSelf));
    tapOn(view->btnNoLike->gameObject());
    EXPECT_TRUE(player->HasRate());
    EXPECT_EQ(find<RateView>(), nullptr);
}

} // namespace
} // namespace screentest
