#include "src/services/AdPlacements.h"

#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/services/BrindelSdk.h"

void AdPlacements::InitWithUserGroup(int32_t group) {
    BrindelSdk::InitWithUserGroup(group);
    BrindelSdk::SetLogMode(false);
    BrindelSdk::ShowPrivacyPrompt(PrivacyUrl, nullptr);
    AdPreload(GameLaunch);
    AdPreload(LuckOut);
    CheckAndPreloadLuckHeart();
}

void AdPlacements::CheckAndPreloadLuckHeart() {
    Tarvo::Data::DataCore* dc = TarvoCore::Core::DCore;
    auto* player = dc ? dc->getNetworkProxy<Tarvo::Data::PlayerProxy>() : nullptr;
    if (player && !player->IsHeartFull())
        AdPreload(LuckHeart);
}

void AdPlacements::ShowGameLaunch() {
    if (_isGameLaunchShown)
        return;
    if (BrindelSdk::AdIsReady(GameLaunch))
        _isGameLaunchShown = true;
    BrindelSdk::AdShow(GameLaunch, [] { AdPreload(GameLaunch); });
}

void AdPlacements::ShowLuckOut(Action onClosed) {
    BrindelSdk::AdShow(LuckOut, [onClosed = std::move(onClosed)] {
        AdPreload(LuckOut);
        if (onClosed)
            onClosed();
    });
}

void AdPlacements::ShowLuckHeart() {
    BrindelSdk::AdShow(LuckHeart, [] { CheckAndPreloadLuckHeart(); });
}

void AdPlacements::OnEnterLevel() {
    AdPreload(LevelFinish);
}

void AdPlacements::ShowLevelFinish() {
    BrindelSdk::AdShow(LevelFinish, [] { ExitLevel(); });
}

void AdPlacements::ExitLevel() {
    AdPreload(LuckOut);
    CheckAndPreloadLuckHeart();
}

void AdPlacements::PreloadRelifeVideo() {
    BrindelSdk::VideoPreload(LevelRelife);
}

bool AdPlacements::IsLevelRelifeReady() {
    return BrindelSdk::VideoIsReady(LevelRelife);
}

void AdPlacements::ShowLevelRelife(Action onRewardGot, Action onAdCanceled) {
    BrindelSdk::VideoShow(
        LevelRelife,
        [onRewardGot = std::move(onRewardGot)] {
            if (onRewardGot)
                onRewardGot();
        },
        std::move(onAdCanceled));
}

void AdPlacements::AdPreload(const std::string& pageId) {
    BrindelSdk::AdPreload(pageId);
}

void AdPlacements::VideoPreload(const std::string& pageId) {
    BrindelSdk::VideoPreload(pageId);
}
