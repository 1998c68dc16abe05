#pragma once
// The match's wind, drawn once per match from the round-factor row of the
// round current when the match loads and from the match's seeded generator,
// so that a replay with the same seed gets the same wind bit for bit. The
// draw is done in single precision throughout; it takes 0 values from the
// generator without wind, 3 with AnyAngle (power, angle, side) and 2
// otherwise (power, direction index).
//
// realWind() is what the shot adds to its aim (power × 0.005 along the
// direction); getActivatedWind() is the shown wind, 20 times that, which the
// indicator, the field objects and the strength classes use. The manager
// fades in the ambience of the wind's class.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Math.h"
#include "src/services/SoundEnum.h"
#include "src/shooting/WindAttri.h"

class RandomGenerator;
namespace Tarvo::Protobuf {
class ProRoundFactorGCfg;
}

// The two sound-manager calls the wind makes. Whoever owns the sound manager
// fills them; unset, they log what would have been faded.
struct WindSound {
    // Starts `se` fading in over `fade` seconds; returns its channel or -1.
    std::function<int32_t(SoundEnum se, bool loop, float fade)> FadeInSound;
    // Fades channel `layer` to silence over `fade` seconds; -1 does nothing.
    std::function<void(int32_t layer, float fade)> FadeOutSound;
};

class WindManager {
public:
    static constexpr float kPowerToWind = 0.005f;
    static constexpr float kShownScale = 20.0f;
    static constexpr float kFadeSeconds = 1.0f;
    // Squared shown length from which a wind is strong (a shown length of 1.5).
    static constexpr float kStrongSquared = 2.25f;

    // The single instance, made on first use. A test may put its own in
    // place; nullptr puts a fresh one back on next use.
    static WindManager& Instance();
    static void Instance(WindManager* wind);

    WindManager() = default;
    virtual ~WindManager() = default;
    WindManager(const WindManager&) = delete;
    WindManager& operator=(const WindManager&) = delete;

    // Binds the manager to the match's generator. The previous match's end
    // stopped every sound, so the remembered channels are forgotten here;
    // the last strength class carries over.
    void Init(std::shared_ptr<RandomGenerator> random);
    // Draws the match's wind from a round-factor row (nullptr: no row, no
    // wind, nothing drawn) and fades the wind ambience.
    void CalcWind(const Tarvo::Protobuf::ProRoundFactorGCfg* round_factor);
    // The wind becomes zero and the generator is emptied.
    void Clear();

    // World units added to the aim direction.
    virtual engine::vec3 realWind() const { return m_activatedWindForce; }
    engine::vec3 getActivatedWind() const { return realWind() * kShownScale; }
    static WindPower getWindPower(const engine::vec3& wind);

    // The player's wind power rate; stored for the shooting screen, the
    // wind itself does not use it.
    float currPlayRate() const { return currPlayRate_; }
    void currPlayRate(float rate) { currPlayRate_ = rate; }

    WindPower curWindPower = WindPower::None;
    WindPower lastWindPower = WindPower::None;
    int32_t strong_Layer = -1;
    int32_t week_layer = -1;

    // The sound calls, class-wide: set once at start-up by the sound side
    // (or by tests), they serve every instance.
    static inline WindSound sound;

    const std::shared_ptr<RandomGenerator>& globalRandom() const { return globalRandom_; }

    // The real wind of the current match; zero at creation.
    engine::vec3 m_activatedWindForce{0.0f};

private:
    void drawAnyAngle(int32_t power);
    void drawListed(int32_t windRate, int32_t power);
    void fadeWindSound();
    int32_t fadeIn(SoundEnum se);
    void fadeOut(int32_t layer);

    std::shared_ptr<RandomGenerator> globalRandom_;
    float currPlayRate_ = 0.0f;
};
