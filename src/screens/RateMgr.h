#pragma once
// Decides when to ask the player for a rating: on every tenth pick of a new
// level above level 10, until the player has answered (like or no, stored
// with the player's data). The count lives in memory and starts from 0 at
// every start and after each prompt. A like opens the store page first,
// then whatever waited for the prompt (the picked level) runs.

#include <cstdint>
#include <functional>

#include "src/core/Singleton.h"

namespace Tarvo::Data {
class PlayerProxy;
}

class RateMgr {
public:
    static constexpr int32_t StartLevel = 10;
    static constexpr int32_t RateLevelCount = 10;
    // The application's package identifier, the store page a like opens.
    static constexpr const char* kPackageName = "org.tarvo.archery";

    static RateMgr* Instance() { return Singleton<RateMgr>::Instance(); }

    // True when it showed the prompt (`callback` then runs when it closes);
    // false when the caller goes on itself. Works on the one instance.
    static bool CheckAndShowRateView(int32_t level, std::function<void()> callback);
    // Shows the prompt at once, with no close action; the rules and the count stay as they are.
    void ShowRateView();

    void onShowMarket();
    void onMarkHasRate();
    void onCloseRateView();

    int32_t enterLevelCount = 0;
    std::function<void()> onRateCallback;

private:
    friend class ::Singleton<RateMgr>;
    bool checkAndShow(int32_t level, std::function<void()> callback);
    RateMgr() = default;

    // The player's data, looked up each time (a test may replace the data core).
    static Tarvo::Data::PlayerProxy* player();
};
