#pragma once
// Hands the match's wind its ambience: the wind's fades go to the sound
// manager of the service locator (Core::Sound), read at each call, so the
// wiring may come before the manager exists; without one they do nothing.

namespace Services {

void installWindAmbience();

} // namespace Services
