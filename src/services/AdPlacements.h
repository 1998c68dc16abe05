#pragma once
// Where the game shows advertising pages and the rewarded continue video,
// and which it preloads when. The SDK decides whether a page is available
// and shows it; this class only places them. Main thread.

#include <cstdint>
#include <functional>
#include <string>

class AdPlacements {
public:
    using Action = std::function<void()>;

    static constexpr const char* GameLaunch = "GameLaunch";
    static constexpr const char* LuckOut = "LuckOut";
    static constexpr const char* LuckHeart = "LuckHeart";
    static constexpr const char* LevelFinish = "LevelFinish";
    static constexpr const char* LevelRelife = "LevelRelife";

    // The privacy-policy page shown by the privacy prompt's link (a setting).
    static inline std::string PrivacyUrl = "https://www.tarvo-games.example/privacy";

    // Starts the SDK with the user group, asks for the privacy terms and
    // preloads the first pages.
    static void InitWithUserGroup(int32_t group);
    // Preloads "LuckHeart" while the player's hearts are not full.
    static void CheckAndPreloadLuckHeart();
    // The launch page, at most once per run from the first time it was ready.
    static void ShowGameLaunch();
    static void ShowLuckOut(Action onClosed);
    static void ShowLuckHeart();
    static void OnEnterLevel();
    static void ShowLevelFinish();
    static void ExitLevel();
    static void PreloadRelifeVideo();
    static bool IsLevelRelifeReady();
    static void ShowLevelRelife(Action onRewardGot, Action onAdCanceled);
    static void AdPreload(const std::string& pageId);
    static void VideoPreload(const std::string& pageId);
    static void ShowRetry() {}
    static bool IsShowAd() { return true; }
    static std::string RealLevelFinishPlacement() { return LevelFinish; }

    static void resetForTests() { _isGameLaunchShown = false; }

private:
    static inline bool _isGameLaunchShown = false;
};
