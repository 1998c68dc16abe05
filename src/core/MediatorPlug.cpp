/*
 * Maps each mediator kind to a class name and a factory in one process-wide table, and builds or
 * tears down a scene object's mediator from it. onCreate looks the factory up, creates the
 * mediator, registers it with the facade and then signs it into the registry; onDestroyed undoes
 * both under the same name. The lookup happens once in onCreate and is not retried, so a factory
 * has to be in the table by then.
 */
#include "src/core/MediatorPlug.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/core/AnonymousMediator.h"
#include "src/core/Core.h"
#include "src/core/MediatorManager.h"
#include "src/core/VexaFacade.h"

namespace Tarvo::Entity {

std::map<MediatorEnum, MediatorPlug::MediatorClass>& MediatorPlug::table() {
    // Built on the first call, so a registration made during another file's static initialisation
    // still finds the kinds in place.
    static std::map<MediatorEnum, MediatorClass> t = {
        {MediatorEnum::Anonymous,
         {"AnonymousMediator",
          [](const std::string& name, engine::GameObject& view) {
              return std::make_shared<AnonymousMediator>(name, engine::Ref<engine::GameObject>(&view));
          }}},
        {MediatorEnum::Splash, {"SplashMediator", nullptr}},
        {MediatorEnum::Game, {"GameMediator", nullptr}},
        {MediatorEnum::Shoot, {"ShootMediator", nullptr}},
        {MediatorEnum::Rec, {"RecMediator", nullptr}},
        {MediatorEnum::Quit, {"QuitMediator", nullptr}},
        {MediatorEnum::Loading, {"LoadingMediator", nullptr}},
    };
    return t;
}

const std::map<MediatorEnum, MediatorPlug::MediatorClass>& MediatorPlug::PreDefined() { return table(); }

void MediatorPlug::RegisterMediatorClass(MediatorEnum kind, MediatorFactory factory) {
    auto it = table().find(kind);
    if (it == table().end()) {
        engine::log::error("MediatorPlug: unknown mediator kind " + std::to_string(static_cast<int>(kind)));
        return;
    }
    // Replaces an earlier factory; mediators already created are unaffected. Passing an empty
    // factory makes MediatorType return nullptr for this kind again.
    it->second.create = std::move(factory);
}

engine::GameObject* MediatorPlug::GetView() { return &gameObject(); }

const MediatorPlug::MediatorClass* MediatorPlug::MediatorType() const {
    auto it = table().find(mediatorEnum);
    // A kind that is listed but has no factory counts as missing here, while Name still returns
    // its class name for the warning in onCreate.
    if (it == table().end() || !it->second.create) return nullptr;
    return &it->second;
}

std::string MediatorPlug::Name() const {
    auto it = table().find(mediatorEnum);
    return it == table().end() ? std::string() : it->second.name;
}

void MediatorPlug::onCreate() {
    engine::mvc::Facade* facade = VexaFacade::Instance();
    if (const MediatorClass* type = MediatorType()) {
        std::shared_ptr<engine::mvc::Mediator> m;
        try {
            m = type->create(Name(), gameObject());
        } catch (const std::exception& e) {
            engine::log::error("MediatorPlug: creating " + Name() + " failed: " + e.what());
            return;
        }
        if (!m) return;
        if (!facade->RegisterMediator(m)) {
            // Another live plug of this kind owns the name; leave its mediator alone.
            engine::log::warning("MediatorPlug: " + Name() + " is already registered by another plug");
        } else {
            // Set only once the facade has accepted the mediator: onDestroyed takes a non-null
            // mediator_ as proof that there is something to undo.
            mediator_ = m;
            if (TarvoCore::Core::MediatorMgr) TarvoCore::Core::MediatorMgr->signIn(Name(), m);
        }
    } else {
        engine::log::warning("MediatorPlug: no mediator class registered for " + Name());
    }
    mEntityType = EntityType::Entity_MediatorPlug;
}

void MediatorPlug::onDestroyed() {
    if (!mediator_) return;
    const std::string name = Name();
    // Sign out only what this plug registered: another plug of the same kind
    // may hold the name now.
    if (auto& registry = TarvoCore::Core::MediatorMgr) {
        const auto* held = registry->find(name);
        if (held && *held == mediator_) registry->signOut(name);
    }
    engine::mvc::Facade* facade = VexaFacade::Instance();
    // Tested separately from the registry, because MediatorMgr may have been null when the
    // mediator was registered here.
    if (facade->RetrieveMediator(name) == mediator_) facade->RemoveMediator(name);
    mediator_.reset();
}

// Only the kind is stored; onCreate builds the mediator anew from it.
void MediatorPlug::serialize(engine::FieldArchive& ar) { ar("mediatorEnum", mediatorEnum); }

}  // namespace Tarvo::Entity
