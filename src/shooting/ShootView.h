#pragma once
// What the shooting scene's root needs of the shooting screen's view on its
// root "UnPack/ShootRoot": it is handed the shooter's object before the scene
// announces it is ready. The screens' ShootView is the view.

namespace engine {
class GameObject;
}

class IShooterHolder {
public:
    virtual ~IShooterHolder() = default;
    virtual void holdShooter(engine::GameObject* shooter) = 0;
};
