#pragma once
// The single backstop behind the farthest target: the object that an arrow
// passing every target meets. Made once from "UnPack/MissingFire" and moved
// after every target load to a depth beyond the farthest target, under the
// target root. A new scene's first load makes a new one.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MissCollider : public engine::Component {
public:
    static constexpr const char* TemplatePath = "UnPack/MissingFire";

    // The backstop, instantiated when there is none (never made, or gone with
    // its scene); nullptr when the template is missing or lacks this component.
    static MissCollider* ctorOne();
    // Local position (x, y, distance + add), then moved under `parent`
    // keeping its world position.
    void SetEnvs(float distance, float add, engine::GameObject* parent);

    engine::GameObject* trans() const { return trans_.get(); }
    static engine::GameObject* go() { return _go.get(); }

    void onCreate() override;

private:
    static inline engine::Ref<engine::GameObject> _go;
    engine::Ref<engine::GameObject> trans_;
};
