/*
 * Builds the scene for the aim tests and drives it one frame at a time. A touch is injected first
 * and a frame is run after it, so the pointer system set up in the constructor passes it on within
 * that frame. Input, the aim method and the shooter's start angle are static, so they are reset
 * both before and after each test.
 */
#include "AimRig.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "src/shooting/MagicNum.h"

namespace shootingtest {

AimRig::AimRig() {
    std::string error;
    // Layer names must be loaded before box() can turn a name into a layer index.
    EXPECT_TRUE(world.layers().readFile(
        std::string(GAME_SOURCE_DIR) + "/content/Resources/Settings/Layers.json", error))
        << error;
    world.time().fixedFrameDelta(0.02);
    engine::Input::reset();
    engine::Input::setScreenSize(1080, 1920);
    world.loop().addSystem(engine::Stage::Pointer, [this] {
        // Input gets its own running clock of unscaled time, so touch timing does not follow the
        // world's time scale.
        inputClock += world.time().unscaledDeltaTime();
        engine::Input::update(inputClock);
    });
    MagicNum::ShooterInitAngle = glm::vec3(0.0f);
    AimController::AimMethod = AimController::AimMethods::Original;

    body = &engine::GameObject::create("body");
    pivot = &engine::GameObject::create("pivot");
    pivot->setParent(body);
    eye = &engine::GameObject::create("eye");
    eye->setParent(pivot);
    scope = &engine::GameObject::create("scope");
    scope->setParent(pivot);
    scope->transform().localPosition({0.0f, 0.0f, 1.0f});
    cameraRoot = &engine::GameObject::create("cameraRoot");
    camera3d = &engine::GameObject::create("camera3d");
    camera3d->setParent(cameraRoot);
    camera3d->transform().localPosition({0.0f, 1.0f, -2.0f});

    aim = &engine::GameObject::create("aim").add<AimController>();
    aim->m_aimTrans = pivot;
    aim->m_parentTrans = body;
    aim->m_3dCamera = camera3d;
    aim->eye = eye;
    aim->scope = scope;
    aim->curPlayer = &player;
    aim->targetMgr = &targets;
    // This frame must come before the tuning below, so that the controller's start cannot
    // overwrite it.
    frames(1); // the controller starts (no data core: the start values stay)
    // Tuning with room to turn, gains of 1 and a wide arm range.
    aim->xRotValue = aim->yRotValue = 0.12f;
    aim->m_touchTimeMul = 1.0f;
    aim->Resistance_Time = 0.3f;
    aim->Max_Acceleration = aim->Max_Velocity = 100.0f;
    aim->BeginDrawMoveFactor_X = aim->BeginDrawMoveFactor_Y = 1.0f;
    aim->Init(-60.0f, 60.0f, -60.0f, 60.0f);
}

AimRig::~AimRig() {
    engine::Input::reset();
    MagicNum::ShooterInitAngle = glm::vec3(0.0f);
    AimController::AimMethod = AimController::AimMethods::Original;
}

void AimRig::frames(int n) {
    for (int i = 0; i < n; ++i)
        world.step();
}

void AimRig::down(float x, float y) {
    // The position is kept because drag() moves on from it and up() lifts at the last point
    // reached.
    finger = {x, y};
    engine::Input::injectTouchDown(0, finger);
    frames(1);
}

void AimRig::drag(float dx, float dy, int moves) {
    for (int i = 0; i < moves; ++i) {
        // Each move gets a frame of its own: from x 540, drag(5, 0, 3) gives 545, 550 and 555 over
        // three frames.
        finger += glm::vec2(dx, dy);
        engine::Input::injectTouchMove(0, finger);
        frames(1);
    }
}

void AimRig::up() {
    engine::Input::injectTouchUp(0, finger);
    frames(1);
}

void AimRig::startAim() {
    aim->BeginTouch();
    aim->OnPull();
    aim->OnAim();
}

AimTarget& AimRig::target(const engine::vec3& at) {
    engine::GameObject& centre = engine::GameObject::create("centre");
    centre.transform().position(at);
    // The lookup holds raw pointers, so the rig owns the targets on the heap; growing the vector
    // does not move them and returned references stay valid.
    owned.push_back(std::make_unique<AimTarget>(&centre));
    targets.rounds[0].push_back(owned.back().get());
    return *owned.back();
}

engine::BoxCollider& AimRig::box(const engine::vec3& at, const std::string& tag, const std::string& layer,
                                 float size) {
    engine::GameObject& o = engine::GameObject::create(tag + "@" + layer);
    o.tag(tag);
    o.layer(world.layers().toLayer(layer));
    o.transform().position(at);
    auto& b = o.add<engine::BoxCollider>();
    b.size(engine::vec3(size));
    // Lets physics queries see the new box before the next step.
    engine::Physics::syncTransforms();
    return b;
}

} // namespace shootingtest
