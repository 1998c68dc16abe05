#include "src/services/VibratorManager.h"

#include "engine/device/Vibrator.h"

void VibratorAndroid::OnAwake() {
    m_objVibrator = engine::device::Vibrator::Available();
}

void VibratorAndroid::OnVibrate(int64_t msTime) {
    if (isVibration && m_objVibrator)
        engine::device::Vibrator::Vibrate(msTime);
}
