#pragma once
// The target world with helpers for objects that come apart: loose pieces
// with bodies, clips of a given length, the player's mute setting and the
// primary pointer button.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "tests/targets/TargetWorld.h"

namespace Tarvo::Data {
class PlayerProxy;
}

namespace targettest {

class BreakWorld : public TargetWorld {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // A small box piece with a body of mass 1 without gravity under `parent`.
    engine::GameObject& piece(const std::string& name, engine::GameObject* parent,
                              const engine::vec3& localPos, bool kinematic);
    // A silent mono clip of `seconds`.
    static std::shared_ptr<engine::AudioClip> clip(float seconds, const std::string& name = "clip");
    Tarvo::Data::PlayerProxy* player();
    // Presses or lifts the left mouse button (applied at once).
    void pressMouse(bool down);
};

} // namespace targettest
