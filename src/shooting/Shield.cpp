/*
 * Breaks a shield by sounding the hit, showing the broken look and hiding the shield's own object,
 * skipping the sound or the look when absent.
 */
#include "src/shooting/Shield.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/shooting/SoundFx.h"

void Shield::HitShield(const glm::vec3& /*hitPos*/) {
    if (ISoundFx* sound = ISoundFx::current())
        sound->PlaySoundfx(SoundEnum::SE_MISS_METAL, false);
    if (goBroken)
        goBroken->setActive(true);
    gameObject().setActive(false);
}

void Shield::serialize(engine::FieldArchive& ar) {
    ar("goBroken", goBroken);
}
