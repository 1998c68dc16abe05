/*
 * Gives the breaking tests a repeatable world and the parts to build with. SetUp seeds the world's
 * random generator and resets the static times and index that would otherwise carry over from one
 * case to the next. Input state is cleared both before and after a case, so a button left down
 * cannot reach another one.
 */
#include "tests/targets/BreakWorld.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/targets/ExplodingFruit.h"

namespace targettest {

void BreakWorld::SetUp() {
    TargetWorld::SetUp();
    world->random().seed(7);
    engine::Input::reset();
    ExplodingFruit::lastExplodTime = -1e9f;
    PhysicalFruit::lastSoundTime = -1e9f;
    PhysicalFruit::soundIdx = 0;
}

void BreakWorld::TearDown() {
    engine::Input::reset();
    TargetWorld::TearDown();
}

engine::GameObject& BreakWorld::piece(const std::string& name, engine::GameObject* parent,
                                      const engine::vec3& localPos, bool kinematic) {
    engine::GameObject& p = engine::GameObject::create(name);
    if (parent)
        p.setParent(parent, engine::Reparent::KeepLocal);
    // Set after the reparenting, so the position counts from the parent, or from the world when
    // `parent` is null.
    p.transform().localPosition(localPos);
    p.add<engine::BoxCollider>().size({0.1f, 0.1f, 0.1f});
    auto& body = p.add<engine::Rigidbody>();
    body.useGravity(false);
    body.isKinematic(kinematic);
    return p;
}

std::shared_ptr<engine::AudioClip> BreakWorld::clip(float seconds, const std::string& name) {
    const uint32_t rate = 8000;
    // One second gives 8000 samples of 2 bytes, 16000 bytes of data behind the 44-byte header; a
    // fraction of a sample is cut off.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t data = samples * 2;
    std::vector<uint8_t> wav(44 + data, 0);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 + data - 8.
    put32(4, 36 + data);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, data);
    return engine::AudioClip::loadMemory(wav, name);
}

Tarvo::Data::PlayerProxy* BreakWorld::player() {
    return TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
}

void BreakWorld::pressMouse(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 10;
    engine::Input::handleEvent(e);
    // Without this update the event would wait for the next frame's input update.
    engine::Input::update(0.0);
}

} // namespace targettest
