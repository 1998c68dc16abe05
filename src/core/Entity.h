#pragma once
// The base scene component of the game's entities, and the mediator-plug
// interface.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tarvo::Entity {

enum class EntityType : int32_t { Entity_UI = 1, Entity_MediatorPlug = 2, Entity_Base = 3 };

class Entity : public engine::Behaviour {
public:
    EntityType getEntityType() const { return mEntityType; }
    int32_t UniqueID() const { return UniqueId; }
    void UniqueID(int32_t id) { UniqueId = id; }

protected:
    EntityType mEntityType = static_cast<EntityType>(0);
    int32_t UniqueId = 0;
};

class IMediatorPlug {
public:
    virtual ~IMediatorPlug() = default;
    virtual engine::GameObject* GetView() = 0;
};

}  // namespace Tarvo::Entity
