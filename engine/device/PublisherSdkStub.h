#pragma once
// The desktop stand-in for the publisher's native SDK ("brindelsdk"): the
// same C entry points (brnInitWithUserGroup, brnAdShow, ...) in an in-process
// function table, doing the job locally:
// - ads and videos are ready or not by setting; showing one opens a short
//   overlay with a countdown (Overlay() tells the UI what to draw), after
//   which the outcome is reported through the registered callback with the
//   keys the show call gave: close for an interstitial, reward or cancel
//   (by setting) for a video. A page that is not ready reports at once;
// - outcomes are delivered only from brnMainLoop, which the game calls every
//   frame on the main thread, so every callback arrives on the main thread;
// - level events, the market page and the privacy confirmation are written
//   to a local JSON-lines log;
// - the user uuid answers before init (by setting, else derived from the
//   device id); the privacy prompt is needed until it is confirmed once.
// Texts cross as NUL-terminated UTF-8; returned texts stay valid until the
// next call of the same entry point.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/NativeLibrary.h"

namespace engine::device {

// C types of the entry points (int is 32-bit; texts are NUL-terminated UTF-8;
// a bool result comes back as a nonzero int).
extern "C" {
using brnFuncKeyCallback = void (*)(int funcKey);
}
namespace brn {
using InitWithUserGroup = void (*)(int group);
using InitCallback = void (*)(brnFuncKeyCallback callback);
using MainLoop = void (*)(float dt);
using NoArguments = void (*)(); // brnApplicationDidEnterBackground, ...WillEnterForeground,
                                // brnPrivacyConfirm, brnGameUpdateToStore
using SetLogMode = void (*)(bool isLog);
using LevelStart = void (*)(int level);
using LevelEnd = void (*)(int level, int curLevelSkill, int skillLv,
                          const char* screenInfo); // Fail, Quit, Replay
using LevelFinish = void (*)(int level, int moves, int score, int star, int curLevelSkill, int skillLv,
                             const char* screenInfo);
using PageCall = void (*)(const char* pageId); // brnAdPreload, brnVideoPreload, brnShowMarket, brnGT_*
using PageQuery = int (*)(const char* pageId); // brnAdIsReady, brnVideoIsReady
using AdShow = void (*)(const char* pageId, int closeFuncKey);
using VideoShow = void (*)(const char* pageId, int rewardFuncKey, int cancelFuncKey);
using TextQuery = const char* (*)(); // brnGetUserUuid, brnGetPrivacyDesc/Link/Button
using BoolQuery = int (*)();         // brnIsPrivacyNeedShow, brnIsGameUpdatePrompt
using SetIntPair = void (*)(int index, int value);
} // namespace brn

class PublisherSdkStub {
public:
    static constexpr const char* kLibraryName = "brindelsdk";

    struct Settings {
        bool adsReady = true;
        bool videosReady = true;
        bool videoRewards = true; // false: a shown video reports cancel
        float interstitialSeconds = 2.0f;
        float videoSeconds = 5.0f;
        std::string uuid; // empty: derived from the device id
        bool privacyPromptNeeded = true;
        std::string privacyDesc = "We use data about your device to show adverts and to improve the game.";
        std::string privacyLink = "Privacy policy";
        std::string privacyButton = "Accept";
        // Where events go; empty: "publisher-sdk/events.jsonl" in the persistent folder.
        std::filesystem::path eventLog;
        // Where the privacy confirmation is kept; empty: next to the event log.
        std::filesystem::path stateFile;
    };

    struct OverlayState {
        std::string pageId;
        bool video = false;
        float secondsLeft = 0;
    };

    // Replaces the settings and resets the stub (callback, queue, cached texts).
    static void Configure(Settings settings);
    static Settings Current();

    // The ad or video being shown, if any.
    static std::optional<OverlayState> Overlay();
    // Ends the shown page early (its close control): an interstitial reports
    // its close, a video its cancel, at the next brnMainLoop. False when no
    // page is shown.
    static bool CloseShownPage();

    // The entry points as a library (what NativeLibrary::Open("brindelsdk") gives).
    static std::shared_ptr<NativeLibrary> Library();
};

} // namespace engine::device
