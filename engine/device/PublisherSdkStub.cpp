/*
 * Plays the publisher SDK's part inside the process: plain functions share one mutex-guarded state
 * and are handed out through a name table. Show calls append to a queue, brnMainLoop counts its
 * front entry down and passes the outcome key to the callback set by brnInitCallback, and the UI
 * reads or closes that same front entry through Overlay and CloseShownPage. Level events and other
 * notices become lines in the event log. The mutex is not recursive, so code that already holds it
 * must call Record, not Event, and callbacks run only after it is released.
 */
#include "engine/device/PublisherSdkStub.h"

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Paths.h"
#include "engine/device/SystemInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine::device {

namespace fs = std::filesystem;
using io::json::Json;

namespace {

// One queued ad or video. The caller supplies the page, the kind and the keys; Enqueue overwrites
// ready and secondsLeft from the settings.
struct Show {
    std::string pageId;
    bool video = false;
    bool ready = false;
    int firstKey = -1;  // close, or reward for a video
    int secondKey = -1; // cancel for a video
    float secondsLeft = 0;
    bool closedEarly = false;
};

struct Stub {
    std::mutex mutex;
    PublisherSdkStub::Settings settings;
    brnFuncKeyCallback callback = nullptr;
    bool logMode = true;
    int userGroup = 0;
    bool initialized = false;
    std::deque<Show> shows;
    // One string per entry point, so fetching the link does not invalidate a description pointer
    // the game still holds.
    std::string textUuid, textDesc, textLink, textButton; // returned texts live here

    fs::path EventLog() const {
        return settings.eventLog.empty() ? fs::path(Paths::PersistentPath("publisher-sdk/events.jsonl"))
                                         : settings.eventLog;
    }
    // By default this follows the event log: with eventLog set to /tmp/a/events.jsonl, the
    // confirmation is /tmp/a/privacy-confirmed. Moving the log therefore makes the prompt look
    // unconfirmed unless stateFile is set too.
    fs::path StateFile() const {
        return settings.stateFile.empty() ? EventLog().parent_path() / "privacy-confirmed"
                                          : settings.stateFile;
    }
};

Stub& S() {
    static Stub stub;
    return stub;
}

// Building a std::string from a null pointer is undefined, so a null text from the game becomes an
// empty one here.
std::string Text(const char* s) {
    return s ? std::string(s) : std::string();
}

// Called with the lock held.
void Record(Stub& s, Json event) {
    // The event must be a JSON object, since the time is added as a field. The path is worked out
    // anew for each event, so changed settings apply to the next one. With the default path this
    // takes the Paths lock inside the stub's lock; nothing in Paths may call back into the stub.
    event["time"] = Clock::UtcNowTicks();
    const fs::path file = s.EventLog();
    if (file.has_parent_path())
        io::CreateDirectories(file.parent_path());
    io::AppendAllText(file, io::json::Dump(event) + "\n");
    // Log mode affects only this echo; the line in the event file is written either way.
    if (s.logMode)
        log::debug("publisher sdk: " + event.value("event", std::string()));
}

// Takes the lock itself, so it suits entry points that touch no other state. The name is stored
// under "event", replacing a field of that name.
void Event(const std::string& name, Json fields = Json::object()) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    fields["event"] = name;
    Record(s, std::move(fields));
}

Json LevelFields(int level, int curLevelSkill, int skillLv, const char* screenInfo) {
    return Json{{"level", level},
                {"curLevelSkill", curLevelSkill},
                {"skillLv", skillLv},
                {"screenInfo", Text(screenInfo)}};
}

// Readiness and duration are fixed when the show is queued, so later settings do not alter them. A
// page that is not ready is queued as well, with no time left, so its outcome still arrives in
// order through brnMainLoop instead of from inside the show call. Shows are not written to the
// event file, only to the program log.
void Enqueue(Show show) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    const float seconds = show.video ? s.settings.videoSeconds : s.settings.interstitialSeconds;
    show.ready = show.video ? s.settings.videosReady : s.settings.adsReady;
    show.secondsLeft = show.ready ? seconds : 0;
    if (s.logMode)
        log::info(std::string("publisher sdk: ") + (show.video ? "video" : "page") + " \"" + show.pageId +
                  "\"" + (show.ready ? " shows" : " is not ready"));
    s.shows.push_back(std::move(show));
}

// --- entry points ---

void brnInitWithUserGroup(int group) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    s.userGroup = group;
    s.initialized = true;
    Record(s, Json{{"event", "Init"}, {"group", group}});
}
void brnInitCallback(brnFuncKeyCallback callback) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    // brnMainLoop reads this at delivery, so a callback registered after a show was queued still
    // receives its outcome.
    s.callback = callback;
}
void brnSetLogMode(bool on) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    s.logMode = on;
}

// Runs the countdown of the front show and reports finished ones, outside the lock.
void brnMainLoop(float dt) {
    // Outcomes are collected under the lock and reported after it, because a callback may well
    // call brnAdShow or another entry point that locks the same mutex. A show queued by a callback
    // starts counting at the next call.
    std::vector<int> keys;
    brnFuncKeyCallback callback = nullptr;
    {
        Stub& s = S();
        std::lock_guard lock(s.mutex);
        callback = s.callback;
        // A zero, negative or NaN step counts as 0; entries with no time left are still finished
        // by it.
        float left = dt > 0 ? dt : 0;
        // Time left over from one show is spent on the next. With a 2 s page ahead of a 5 s video,
        // a step of 3 finishes the page, leaves 1, and the video goes on with 4 s.
        while (!s.shows.empty()) {
            Show& front = s.shows.front();
            // The comparison is strict, so a show whose remaining time equals the step ends in
            // this call.
            if (front.ready && front.secondsLeft > left) {
                front.secondsLeft -= left;
                break;
            }
            left -= front.ready ? front.secondsLeft : 0;
            // An interstitial has one outcome, its close key, whether it ran out, was closed early
            // or was never ready.
            if (!front.video)
                keys.push_back(front.firstKey);
            else
                keys.push_back(front.ready && !front.closedEarly && s.settings.videoRewards
                                   ? front.firstKey
                                   : front.secondKey);
            s.shows.pop_front();
        }
    }
    for (int key : keys) {
        if (callback)
            callback(key);
        else
            log::warning("publisher sdk: an ad outcome with no callback registered");
    }
}

void brnApplicationDidEnterBackground() {
    Event("Background");
}
void brnApplicationWillEnterForeground() {
    Event("Foreground");
}

void brnLevelStart(int level) {
    Event("LevelStart", Json{{"level", level}});
}
void brnLevelFail(int level, int cur, int skill, const char* info) {
    Event("LevelFail", LevelFields(level, cur, skill, info));
}
void brnLevelQuit(int level, int cur, int skill, const char* info) {
    Event("LevelQuit", LevelFields(level, cur, skill, info));
}
void brnLevelReplay(int level, int cur, int skill, const char* info) {
    Event("LevelReplay", LevelFields(level, cur, skill, info));
}
void brnLevelFinish(int level, int moves, int score, int star, int cur, int skill, const char* info) {
    // The skill values come last in this signature but first in LevelFields, so the arguments are
    // reordered here.
    Json fields = LevelFields(level, cur, skill, info);
    fields["moves"] = moves;
    fields["score"] = score;
    fields["star"] = star;
    Event("LevelFinish", std::move(fields));
}

void brnAdPreload(const char* page) {
    Event("AdPreload", Json{{"page", Text(page)}});
}
int brnAdIsReady(const char*) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    return s.settings.adsReady ? 1 : 0;
}
void brnAdShow(const char* page, int closeKey) {
    // The -1 stands in for a cancel key, which brnMainLoop never reads for a page that is not a
    // video.
    Enqueue(Show{Text(page), false, false, closeKey, -1, 0});
}
void brnVideoPreload(const char* page) {
    Event("VideoPreload", Json{{"page", Text(page)}});
}
int brnVideoIsReady(const char*) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    return s.settings.videosReady ? 1 : 0;
}
void brnVideoShow(const char* page, int rewardKey, int cancelKey) {
    Enqueue(Show{Text(page), true, false, rewardKey, cancelKey, 0});
}

void brnShowMarket(const char* package) {
    Event("ShowMarket", Json{{"package", Text(package)}});
}

const char* brnGetUserUuid() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    s.textUuid = s.settings.uuid.empty() ? SystemInfo::DeviceUniqueIdentifier() : s.settings.uuid;
    return s.textUuid.c_str();
}

int brnIsPrivacyNeedShow() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    // Only the existence of the file counts, not its content, so one confirmation holds across
    // restarts and across Configure while the path stays the same.
    return s.settings.privacyPromptNeeded && !io::FileExists(s.StateFile()) ? 1 : 0;
}
const char* brnGetPrivacyDesc() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    s.textDesc = s.settings.privacyDesc;
    return s.textDesc.c_str();
}
const char* brnGetPrivacyLink() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    s.textLink = s.settings.privacyLink;
    return s.textLink.c_str();
}
const char* brnGetPrivacyButton() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    s.textButton = s.settings.privacyButton;
    return s.textButton.c_str();
}
void brnPrivacyConfirm() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    const fs::path state = s.StateFile();
    if (state.has_parent_path())
        io::CreateDirectories(state.parent_path());
    io::WriteAllText(state, "1");
    // Record is called directly because the lock is already held; Event would try to take it
    // again.
    Record(s, Json{{"event", "PrivacyConfirm"}});
}

int brnIsGameUpdatePrompt() {
    return 0;
}
void brnGameUpdateToStore() {
    Event("GameUpdateToStore");
}
void brnSetReturnIntSpareListForIndex(int index, int value) {
    Event("SetReturnIntSpareListForIndex", Json{{"index", index}, {"value", value}});
}
void brnGT_shouldDisplayPlacement(const char* key) {
    Event("GT_shouldDisplayPlacement", Json{{"key", Text(key)}});
}
void brnGT_hasDisplayPlacement(const char* key) {
    Event("GT_hasDisplayPlacement", Json{{"key", Text(key)}});
}
void brnGT_clickPlacement(const char* key) {
    Event("GT_clickPlacement", Json{{"key", Text(key)}});
}

std::shared_ptr<NativeLibrary> MakeLibrary() {
    auto table = std::make_shared<FunctionTable>();
    // FindAs casts an entry to whatever type the caller names, with no check, so each function's
    // signature must match its alias in the brn namespace. A changed signature still compiles here
    // but breaks the call.
    table->Add("brnInitWithUserGroup", &brnInitWithUserGroup)
        .Add("brnInitCallback", &brnInitCallback)
        .Add("brnMainLoop", &brnMainLoop)
        .Add("brnApplicationDidEnterBackground", &brnApplicationDidEnterBackground)
        .Add("brnApplicationWillEnterForeground", &brnApplicationWillEnterForeground)
        .Add("brnSetLogMode", &brnSetLogMode)
        .Add("brnLevelStart", &brnLevelStart)
        .Add("brnLevelFail", &brnLevelFail)
        .Add("brnLevelQuit", &brnLevelQuit)
        .Add("brnLevelReplay", &brnLevelReplay)
        .Add("brnLevelFinish", &brnLevelFinish)
        .Add("brnAdPreload", &brnAdPreload)
        .Add("brnAdIsReady", &brnAdIsReady)
        .Add("brnAdShow", &brnAdShow)
        .Add("brnVideoPreload", &brnVideoPreload)
        .Add("brnVideoIsReady", &brnVideoIsReady)
        .Add("brnVideoShow", &brnVideoShow)
        .Add("brnShowMarket", &brnShowMarket)
        .Add("brnGetUserUuid", &brnGetUserUuid)
        .Add("brnIsPrivacyNeedShow", &brnIsPrivacyNeedShow)
        .Add("brnGetPrivacyDesc", &brnGetPrivacyDesc)
        .Add("brnGetPrivacyLink", &brnGetPrivacyLink)
        .Add("brnGetPrivacyButton", &brnGetPrivacyButton)
        .Add("brnPrivacyConfirm", &brnPrivacyConfirm)
        .Add("brnIsGameUpdatePrompt", &brnIsGameUpdatePrompt)
        .Add("brnGameUpdateToStore", &brnGameUpdateToStore)
        .Add("brnSetReturnIntSpareListForIndex", &brnSetReturnIntSpareListForIndex)
        .Add("brnGT_shouldDisplayPlacement", &brnGT_shouldDisplayPlacement)
        .Add("brnGT_hasDisplayPlacement", &brnGT_hasDisplayPlacement)
        .Add("brnGT_clickPlacement", &brnGT_clickPlacement);
    return table;
}

} // namespace

void PublisherSdkStub::Configure(Settings settings) {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    // Shows still queued are dropped without reporting an outcome, and the game must register its
    // callback again. The event log and the privacy confirmation on disk are left alone.
    s.settings = std::move(settings);
    s.callback = nullptr;
    s.logMode = true;
    s.initialized = false;
    s.userGroup = 0;
    s.shows.clear();
}

PublisherSdkStub::Settings PublisherSdkStub::Current() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    return s.settings;
}

std::optional<PublisherSdkStub::OverlayState> PublisherSdkStub::Overlay() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    // Only the front entry can be on screen. A page closed early is hidden at once, though it
    // stays queued until brnMainLoop reports it.
    if (s.shows.empty() || !s.shows.front().ready || s.shows.front().closedEarly)
        return std::nullopt;
    const Show& f = s.shows.front();
    return OverlayState{f.pageId, f.video, f.secondsLeft};
}

bool PublisherSdkStub::CloseShownPage() {
    Stub& s = S();
    std::lock_guard lock(s.mutex);
    if (s.shows.empty() || !s.shows.front().ready || s.shows.front().closedEarly)
        return false;
    s.shows.front().closedEarly = true;
    // With no time left, the next brnMainLoop finishes the entry even for a step of 0, and its
    // whole step passes to the show behind it.
    s.shows.front().secondsLeft = 0;
    return true;
}

std::shared_ptr<NativeLibrary> PublisherSdkStub::Library() {
    static const std::shared_ptr<NativeLibrary> library = MakeLibrary();
    return library;
}

} // namespace engine::device
