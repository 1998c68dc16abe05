#include "src/screens/RateMgr.h"

bool RateMgr::CheckAndShowRateView(int32_t, std::function<void()>) {
    return false;
}
