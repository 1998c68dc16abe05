#pragma once
// The shooting screen's view on its root "UnPack/ShootRoot", as far as the
// shooting scene's root needs it: it is handed the shooter's object before
// the scene announces it is ready. The screens' ShootView derives from it
// (and is the component the template names "ShootView").

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ShootViewBase : public engine::Behaviour {
public:
    ShootViewBase() = default;
    ShootViewBase(const ShootViewBase&) = default;

    // The shooter's object in the scene.
    engine::Ref<engine::GameObject> mTransShooter;

    void serialize(engine::FieldArchive& ar) override;
};
