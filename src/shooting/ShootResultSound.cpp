/*
 * Picks one of two sound tables at random, looks the total up in it and plays the entry through
 * the current ISoundFx, if there is one.
 */
#include "src/shooting/ShootResultSound.h"

#include "engine/scene/World.h"
#include "src/data/CommonDefines.h"
#include "src/shooting/SoundFx.h"

void ShootResultSound::PlayScoreSound(const Statistic* /*analyse*/, int32_t totalScore) {
    using Tarvo::Data::CommonDefines;
    // Only SOUND_POINTSCORE_SE is measured, so SOUND_SCORE_SE must be at least as long.
    if (totalScore < 0 || totalScore >= static_cast<int32_t>(CommonDefines::SOUND_POINTSCORE_SE.size()))
        return;
    const bool plain = engine::World::current().random().range(0, 2) == 1;
    const auto& table = plain ? CommonDefines::SOUND_SCORE_SE : CommonDefines::SOUND_POINTSCORE_SE;
    const SoundEnum se = table[static_cast<std::size_t>(totalScore)];
    if (se == SoundEnum::None)
        return;
    if (ISoundFx* sound = ISoundFx::current())
        sound->PlaySoundfx(se, false);
}
