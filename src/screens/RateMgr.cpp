/*
 * Counts picks of new levels and shows the rating prompt when enough have come together. The
 * caller's callback is parked here while the prompt is open and runs when it closes.
 */
#include "src/screens/RateMgr.h"

#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/RateView.h"
#include "src/services/BrindelSdk.h"

Tarvo::Data::PlayerProxy* RateMgr::player() {
    return Screens::Player();
}

bool RateMgr::CheckAndShowRateView(int32_t level, std::function<void()> callback) {
    return Instance()->checkAndShow(level, std::move(callback));
}

bool RateMgr::checkAndShow(int32_t level, std::function<void()> callback) {
    Tarvo::Data::PlayerProxy* p = player();
    if (!p || p->HasRate())
        return false;
    if (level <= StartLevel)
        return false;
    if (level <= p->maxlevel())
        return false;
    // Only picks that pass the tests above count. The first nine return false; the tenth resets
    // the count and goes on to the prompt.
    if (++enterLevelCount < RateLevelCount)
        return false;
    enterLevelCount = 0;
    onRateCallback = std::move(callback);
    if (!RateView::Show([this] { onShowMarket(); }, [this] { onMarkHasRate(); },
                        [this] { onCloseRateView(); })) {
        onRateCallback = nullptr; // no prompt: the caller opens the level itself
        return false;
    }
    return true;
}

void RateMgr::ShowRateView() {
    RateView::Show([this] { onShowMarket(); }, [this] { onMarkHasRate(); }, {});
}

void RateMgr::onShowMarket() {
    onMarkHasRate();
    BrindelSdk::ShowMarket(kPackageName);
}

void RateMgr::onMarkHasRate() {
    if (Tarvo::Data::PlayerProxy* p = player()) {
        p->HasRate(true);
        // Kept at once: a game that ends without a clean quit must not ask again.
        p->asyncSave();
    }
}

void RateMgr::onCloseRateView() {
    // Taken out and cleared before the call, so the callback runs once and may itself park a new
    // one.
    auto callback = std::move(onRateCallback);
    onRateCallback = nullptr;
    if (callback)
        callback();
}
