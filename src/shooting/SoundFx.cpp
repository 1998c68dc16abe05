/*
 * Keeps one process-wide pointer to the sound interface; registering null empties it again.
 */
#include "src/shooting/SoundFx.h"

namespace {
ISoundFx*& registered() {
    static ISoundFx* sound = nullptr;
    return sound;
}
} // namespace

ISoundFx* ISoundFx::current() {
    return registered();
}

void ISoundFx::current(ISoundFx* sound) {
    registered() = sound;
}
