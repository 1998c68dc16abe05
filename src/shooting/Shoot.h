#pragma once
// The root of the shooting scene: when the scene starts it loads the
// shooting screen's root "UnPack/ShootRoot", hands its view the shooter, and
// announces "sready", which starts the match.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Asset;
}

class Shoot : public engine::Behaviour {
public:
    static constexpr const char* kRootPath = "UnPack/ShootRoot";
    static constexpr const char* kReady = "sready";

    Shoot() = default;
    Shoot(const Shoot&) = default;

    // The shooter's object in the scene.
    engine::Ref<engine::GameObject> mTranShooter;

    void onStart() override;
    // Finishes the start with the loaded screen root.
    void LoadFinished(const std::shared_ptr<engine::Asset>& o);

    void serialize(engine::FieldArchive& ar) override;
};
