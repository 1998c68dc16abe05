#pragma once
// Links a screen placed in a scene to its mediator: when the plug's object
// comes to life it creates the mediator of its kind for that object, registers
// it with the facade and signs it into Core::MediatorMgr under the kind's
// class name; when the object is destroyed it removes that mediator again.
//
// The mediator classes live in the screens module, which registers a factory
// per kind with RegisterMediatorClass before the screens are loaded. A
// factory gets the mediator name and the plug's object, and gives the
// mediator the view object as an engine::Ref<engine::GameObject>.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/mvc/Mediator.h"
#include "src/core/Entity.h"
#include "src/core/MediatorEnum.h"

namespace engine {
class FieldArchive;
}

namespace Tarvo::Entity {

class MediatorPlug : public Entity, public IMediatorPlug {
public:
    using MediatorFactory =
        std::function<std::shared_ptr<engine::mvc::Mediator>(const std::string& name, engine::GameObject& view)>;
    struct MediatorClass {
        std::string name;         // the class name, e.g. "SplashMediator"
        MediatorFactory create;   // empty until its module registers it
    };

    // Sets the factory of a kind's mediator class (its name is fixed).
    static void RegisterMediatorClass(MediatorEnum kind, MediatorFactory factory);
    // The table from kind to mediator class.
    static const std::map<MediatorEnum, MediatorClass>& PreDefined();

    MediatorPlug() = default;
    // A copy (instantiate) keeps the kind but owns no mediator yet.
    MediatorPlug(const MediatorPlug& o) : Entity(o), mediatorEnum(o.mediatorEnum) {}

    MediatorEnum mediatorEnum = MediatorEnum::Anonymous;

    engine::GameObject* GetView() override;
    // The kind's class, or nullptr when its module has not registered it.
    virtual const MediatorClass* MediatorType() const;
    // The kind's class name; mediators are registered under it.
    virtual std::string Name() const;

    // The mediator this plug registered, or nullptr.
    const std::shared_ptr<engine::mvc::Mediator>& mediator() const { return mediator_; }

    void onCreate() override;
    void onDestroyed() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    static std::map<MediatorEnum, MediatorClass>& table();

    std::shared_ptr<engine::mvc::Mediator> mediator_;
};

}  // namespace Tarvo::Entity
