#pragma once
// The vibrator as the game uses it: obtain() always gives the single
// VibratorAndroid component, which passes vibrations to the device's
// vibrator service while isVibration is set. VibratorDefault does nothing.

#include <cstdint>

#include "src/core/MonoSingleton.h"

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void OnVibrate(int64_t msTime) = 0;
};

class VibratorDefault : public IVibrator {
public:
    void OnVibrate(int64_t) override {}
};

class VibratorAndroid : public MonoSingleton<VibratorAndroid>, public IVibrator {
public:
    static constexpr const char* VIBRATION = "VIBRATION";

    VibratorAndroid() = default;
    VibratorAndroid(const VibratorAndroid& other) : MonoSingleton<VibratorAndroid>(other) {}

    void OnVibrate(int64_t msTime) override;

    bool isVibration = true;
    bool m_objVibrator = false; // whether the device's vibrator service was obtained

protected:
    void OnAwake() override;
};

class VibratorManager {
public:
    static IVibrator* obtain() { return VibratorAndroid::Instance(); }
};
