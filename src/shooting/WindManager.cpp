/*
 * Draws a round's wind from its configured power range and direction flags, then cross-fades the
 * ambient wind sound to match its strength. CalcWind is the entry: it picks a power, hands it to
 * one of two direction draws, and finishes with the sound. The random generator comes from Init
 * and must be set first for any wind to blow. The channel numbers and the last strength class
 * carry over between calls, so that a new sound can replace the previous one.
 */
#include "src/shooting/WindManager.h"

#include <fmt/format.h>

#include <vector>

#include "engine/base/Log.h"
#include "src/core/RandomGenerator.h"
#include "src/data/proto/ProConfigRows.h"

namespace {
std::unique_ptr<WindManager> g_own;
WindManager* g_chosen = nullptr;
} // namespace

WindManager& WindManager::Instance() {
    // Also runs after null was chosen: a fresh default manager then replaces the earlier owned
    // one, and references to that one become invalid.
    if (!g_chosen) {
        g_own = std::make_unique<WindManager>();
        g_chosen = g_own.get();
    }
    return *g_chosen;
}

void WindManager::Instance(WindManager* wind) {
    g_chosen = wind;
}

void WindManager::Init(std::shared_ptr<RandomGenerator> random) {
    globalRandom_ = std::move(random);
    strong_Layer = -1;
    week_layer = -1;
}

void WindManager::Clear() {
    m_activatedWindForce = engine::vec3(0.0f);
    if (globalRandom_)
        globalRandom_->Clear();
}

WindPower WindManager::getWindPower(const engine::vec3& wind) {
    const float s = engine::dot(wind, wind);
    // Compares squared length, which avoids a square root; the negated test also sends a NaN to
    // None.
    if (!(s > 0.0f))
        return WindPower::None;
    // A power of 15 along a listed direction gives a shown length of
    // 1.4999999 in single precision; it is meant to be strong.
    const bool strong = s >= kStrongSquared || engine::approximately(s, kStrongSquared);
    return strong ? WindPower::Strong : WindPower::Weak;
}

void WindManager::CalcWind(const Tarvo::Protobuf::ProRoundFactorGCfg* round_factor) {
    // Reset first, so a missing row, a maximum of 0 or a missing generator all leave the round
    // calm.
    m_activatedWindForce = engine::vec3(0.0f);
    if (round_factor && round_factor->MaxWindPower > 0) {
        if (!globalRandom_) {
            engine::log::error("WindManager: CalcWind without a random generator (Init first); no wind");
        } else {
            // The order of draws is part of the result: power comes first, then direction, so
            // reordering them changes the wind a given generator state produces.
            int32_t power = globalRandom_->GetRange(round_factor->MinWindPower, round_factor->MaxWindPower);
            // Integer division rounds down to a multiple of 5: 13 becomes 10, and 4 becomes 0,
            // which means no wind.
            if (WindDirAttriExt::check(round_factor->WindRate, WindAttri::PowerStep_0_5))
                power = power / 5 * 5;
            if (WindDirAttriExt::check(round_factor->WindRate, WindAttri::AnyAngle))
                drawAnyAngle(power);
            else
                drawListed(round_factor->WindRate, power);
        }
    }
    // Runs for calm rounds too, so the strength class is always brought up to date.
    fadeWindSound();
}

void WindManager::drawAnyAngle(int32_t power) {
    const float angle = globalRandom_->GetRange(-30.0f, 30.0f);
    // The generator may return the top of its range: a side of 2 counts as 1.
    const int32_t side = globalRandom_->GetRange(0, 2);
    // The half turn points the wind left instead of right: an angle of 10 becomes 190. Either way
    // it stays within 30 degrees of horizontal.
    const float turn = side == 0 ? angle + 180.0f : angle;
    const engine::vec3 dir =
        engine::rotate(engine::angleAxis(turn, engine::axis::forward), engine::axis::right);
    m_activatedWindForce = (dir * static_cast<float>(power)) * kPowerToWind;
    engine::log::info(fmt::format("m_activatedWindForce x = {}  y = {} r = {}", m_activatedWindForce.x,
                                  m_activatedWindForce.y, power));
}

void WindManager::drawListed(int32_t windRate, int32_t power) {
    struct Dir {
        WindAttri flag;
        engine::vec2 v;
    };
    static constexpr Dir all[] = {{WindAttri::Left, {-1.0f, 0.0f}},
                                  {WindAttri::Right, {1.0f, 0.0f}},
                                  {WindAttri::Up, {0.0f, 1.0f}},
                                  {WindAttri::Down, {0.0f, -1.0f}}};
    engine::vec2 listed[4];
    int32_t count = 0;
    // Packs the flagged directions at the front: Left and Up (1 + 4 = 5) give a count of 2, with
    // Left at index 0 and Up at 1.
    for (const Dir& d : all)
        if (WindDirAttriExt::check(windRate, d.flag))
            listed[count++] = d.v;
    // A value is drawn even when nothing is listed, so the generator moves alike.
    const int32_t index = globalRandom_->GetRange(0, count);
    // Covers an empty list and a draw equal to the count; the wind then stays zero.
    if (index < 0 || index >= count)
        return;
    const engine::vec2 w = (engine::normalized(listed[index]) * static_cast<float>(power)) * kPowerToWind;
    m_activatedWindForce = engine::vec3(w.x, w.y, 0.0f);
}

void WindManager::fadeWindSound() {
    curWindPower = getWindPower(getActivatedWind());
    switch (curWindPower) {
    case WindPower::Weak:
        // Weak after weak fades the old weak channel before its number is overwritten below; weak
        // after strong fades the strong one.
        fadeOut(lastWindPower == WindPower::Weak ? week_layer : strong_Layer);
        week_layer = fadeIn(SoundEnum::INGAME_AMB_WEEKWIND);
        break;
    case WindPower::Strong:
        fadeOut(lastWindPower == WindPower::Strong ? strong_Layer : week_layer);
        strong_Layer = fadeIn(SoundEnum::INGAME_AMB_HARDWIND);
        break;
    case WindPower::None:
        break;
    }
    // Updated last, because the switch above still needs the previous class.
    lastWindPower = curWindPower;
}

int32_t WindManager::fadeIn(SoundEnum se) {
    if (sound.FadeInSound)
        return sound.FadeInSound(se, true, kFadeSeconds);
    engine::log::info(
        fmt::format("WindManager: no sound manager; wind sound {} not faded in", static_cast<int32_t>(se)));
    // Stored as the channel, -1 marks that nothing is playing, and fadeOut then logs nothing for
    // it.
    return -1;
}

void WindManager::fadeOut(int32_t layer) {
    if (sound.FadeOutSound)
        sound.FadeOutSound(layer, kFadeSeconds);
    else if (layer >= 0)
        engine::log::info(fmt::format("WindManager: no sound manager; channel {} not faded out", layer));
}
