/*
 * Gives the hit tests a world ready to shoot in. The constructor loads the layer names that box()
 * looks up and installs the fixture's own target manager as the shared lookup. target() builds its
 * zones through box() and enters the target in round 0.
 */
#include "ShotScene.h"

namespace shootingtest {

ShotScene::ShotScene() {
    std::string error;
    EXPECT_TRUE(world.layers().readFile(
        std::string(GAME_SOURCE_DIR) + "/content/Resources/Settings/Layers.json", error))
        << error;
    world.time().fixedFrameDelta(1.0 / 60.0);
    shooter = &engine::GameObject::create("shooter").add<Shooter>();
    shooter->mCurPlayer = std::make_shared<PlayerInfo>();
    ITargetLookup::tm(&targets);
}

ShotScene::~ShotScene() {
    // The lookup pointer outlives the fixture, so it is cleared before the member it points to is
    // destroyed.
    ITargetLookup::tm(nullptr);
}

engine::BoxCollider& ShotScene::box(const std::string& name, const engine::vec3& at, const std::string& tag,
                                    const std::string& layer, float size) {
    engine::GameObject& o = engine::GameObject::create(name);
    o.tag(tag);
    o.layer(world.layers().toLayer(layer));
    o.transform().position(at);
    auto& b = o.add<engine::BoxCollider>();
    b.size(engine::vec3(size));
    engine::Physics::syncTransforms();
    return b;
}

FakeTarget& ShotScene::target(int32_t id, bool penetrable, std::vector<float> zoneDepths, float x) {
    // Held by unique_ptr, so earlier references and the pointers in rounds stay valid as owned
    // grows.
    owned.push_back(std::make_unique<FakeTarget>(id, penetrable));
    FakeTarget& t = *owned.back();
    // Depths {10, 12} become zones 0 and 1, worth 10 and 9 by default.
    for (float z : zoneDepths)
        t.zones.push_back(&box("target" + std::to_string(id), {x, 0.0f, z}, "target", "Target"));
    targets.rounds[0].push_back(&t);
    return t;
}

std::shared_ptr<ShootData> ShotScene::shot() const {
    return ShootData::GetData({0, 0, 0}, {0, 0, 50}, {0, 0, 60}, {0, 2, 30}, 2.0f, EnvMaterials::None,
                              HitObjectType::None, 0, 0.0f);
}

} // namespace shootingtest
