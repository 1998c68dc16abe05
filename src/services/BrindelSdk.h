#pragma once
// The bridge to the publisher's native SDK ("brindelsdk"): level events,
// interstitial pages and rewarded videos, the store page, the user's uuid
// and the privacy prompt. Entry points are looked up by name on first use
// and kept; a missing library or entry point is logged once by name, its
// call answers false or the empty text, and a show reports its outcome at
// once (close, or cancel for a video), as does a show before the SDK was
// started, so no caller waits for ever.
//
// The bridge component lives on the kept object "BrindelSdk". Every frame it
// runs the actions queued for the main thread, then the SDK's main loop with
// the unscaled frame time. Ad outcomes come back through one native callback
// with the keys the show calls gave: each key runs its action once, unknown
// keys are ignored, and a key performed off the main thread has its action
// queued to the next frame on the main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class BrindelSdk : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* kObjectName = "BrindelSdk";
    static constexpr const char* kLibraryName = "brindelsdk";

    BrindelSdk() = default;
    BrindelSdk(const BrindelSdk& other) : engine::Behaviour(other) {}

    static inline engine::Ref<BrindelSdk> Instance;

    // --- the SDK's operations (main thread) ---
    static void InitWithUserGroup(int32_t group);
    static void SetLogMode(bool isLog);
    static void LevelStart(int32_t level);
    static void LevelFail(int32_t level, int32_t curLevelSkill, int32_t skillLv,
                          const std::string& screenInfo);
    static void LevelQuit(int32_t level, int32_t curLevelSkill, int32_t skillLv,
                          const std::string& screenInfo);
    static void LevelReplay(int32_t level, int32_t curLevelSkill, int32_t skillLv,
                            const std::string& screenInfo);
    static void LevelFinish(int32_t level, int32_t moves, int32_t score, int32_t star, int32_t curLevelSkill,
                            int32_t skillLv, const std::string& screenInfo);
    static void AdPreload(const std::string& pageId);
    static bool AdIsReady(const std::string& pageId);
    static void AdShow(const std::string& pageId, Action onAdClosed);
    static void VideoPreload(const std::string& pageId);
    static bool VideoIsReady(const std::string& pageId);
    static void VideoShow(const std::string& pageId, Action onRewardGot, Action onAdCanceled);
    static void ShowMarket(const std::string& packageName);
    // Asks the SDK until it gives a non-empty uuid, then keeps it.
    static std::string GetUserUuid();
    // Without the need, runs onConfirm and answers false; else opens the
    // privacy popup (confirming runs onConfirm) and answers true.
    static bool ShowPrivacyPrompt(const std::string& url, Action onConfirm);
    static bool IsGameUpdatePrompt();
    static void GameUpdateToStore();
    static void SetReturnIntSpareListForIndex(int32_t index, int32_t value);
    static void GT_shouldDisplayPlacement(const std::string& key);
    static void GT_hasDisplayPlacement(const std::string& key);
    static void GT_clickPlacement(const std::string& key);
    // Whether InitWithUserGroup ran in this run.
    static bool Started() { return started_; }

    // --- callbacks ---
    int32_t AddCallback(Action action); // -1 for an empty action
    int32_t AddCallbackAction(Action action) { return AddCallback(std::move(action)); }
    void PerformCallback(int32_t funcKey);
    void QueueOnMainThread(Action action);
    // Called by the Android side on the object "BrindelSdk"; msg is not used.
    void executeGLThreadJobs(const std::string& msg);

    void onCreate() override;
    void onUpdate() override;
    void onAppPause(bool paused) override;
    void onDestroyed() override;

    // Forgets the library, its entry points, the uuid and the started state (tests).
    static void resetForTests();

    static inline std::string _uuid;

protected:
    void bindMethods() override;

private:
    static void NativeCallback(int funcKey);

    std::mutex actionsLock_;
    std::vector<Action> _actions;
    std::vector<Action> _currentActions;
    std::mutex callbacksLock_;
    std::map<int32_t, Action> _callbackActions;
    int32_t nextKey_ = 0;

    // The instance as the SDK's threads see it (a Ref is main-thread only).
    static inline std::atomic<BrindelSdk*> live_{nullptr};
    static inline bool started_ = false;
    static inline std::thread::id mainThread_{};
};
