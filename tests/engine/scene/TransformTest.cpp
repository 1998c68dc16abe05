/*
 * Checks transform arithmetic against values worked out by hand: world and local conversion
 * through a parent, reparenting, mirrored scale, aiming and turning. Each test builds its own
 * small hierarchy in a fresh world, sets some local or world values and reads the others back. The
 * numbers rest on forward being +z and on a positive turn about y taking +z to +x and +x to -z.
 * Angles are in degrees.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

namespace engine::test {
namespace {

// Compares each component separately. Tests that read Euler angles back pass a wider eps, since
// those values are degrees.
void expectNear(const vec3& a, const vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    WorldFixture f;
    GameObject& p = GameObject::create("p");
    p.transform().localPosition({10, 0, 0});
    p.transform().localEulerAngles({0, 90, 0});
    p.transform().localScale(vec3(2.0f));
    GameObject& c = GameObject::create("c", &p);
    c.transform().localPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0,0,1) doubles to (0,0,2), turns to
    // (2,0,0) and moves by 10 to (12,0,0).
    expectNear(c.transform().position(), {12, 0, 0});
    expectNear(c.transform().forward(), {1, 0, 0});
    expectNear(c.transform().right(), {0, 0, -1});
    expectNear(c.transform().lossyScale(), vec3(2.0f));
    // worldToLocal includes the scale.
    expectNear(p.transform().worldToLocal({12, 0, 0}), {0, 0, 1});
    expectNear(p.transform().localToWorld({0, 0, 1}), {12, 0, 0});
    // Setting a world position solves for the local one: (10,4,0) less the parent's (10,0,0) is
    // (0,4,0), the turn about y leaves it alone, and halving gives (0,2,0).
    c.transform().position({10, 4, 0});
    expectNear(c.transform().localPosition(), {0, 2, 0});
    c.transform().rotation(identityRotation);
    // Cancelling the parent's 90 degrees takes a local turn of -90, which is read back as 270.
    expectNear(c.transform().localEulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(Transform, SetParentKeepWorldOrKeepLocal) {
    WorldFixture f;
    GameObject& body = GameObject::create("body");
    body.transform().localPosition({0, 0, 5});
    body.transform().localEulerAngles({0, 90, 0});
    GameObject& cam = GameObject::create("cam");
    cam.transform().localPosition({1, 1, 1});

    cam.setParent(&body, Reparent::KeepWorld);
    expectNear(cam.transform().position(), {1, 1, 1});
    body.transform().rotate({0, 90, 0}, Space::World); // the body turn carries the child
    // Detaching without a mode keeps the world pose; keeping local values would have put the
    // camera elsewhere.
    cam.setParent(nullptr);
    expectNear(cam.transform().position(), {-4, 1, 4}); // (1,1,-4) from the body, turned 90° about y

    GameObject& arm = GameObject::create("arm");
    arm.transform().localPosition({0, 1, 0});
    arm.setParent(&body, Reparent::KeepLocal);
    expectNear(arm.transform().localPosition(), {0, 1, 0});
    // The body's turns about y do not move a point on its y axis, so the arm lands at (0,0,5) +
    // (0,1,0).
    expectNear(arm.transform().position(), {0, 1, 5});
    // Cycles are refused.
    body.setParent(&arm);
    // The arm is already a child of the body, so the call changes nothing and the body stays a
    // root.
    EXPECT_EQ(body.parent(), nullptr);
}

// A negative scale on one axis flips handedness, which no rotation can express. The Euler angles
// therefore report the 30 degree turn alone, while the flip shows in the position and in the
// negative determinant of the matrix.
TEST(Transform, MirroredHierarchy) {
    WorldFixture f;
    GameObject& rig = GameObject::create("rig");
    rig.transform().localScale({-1, 1, 1});
    rig.transform().localEulerAngles({0, 30, 0});
    GameObject& hand = GameObject::create("hand", &rig);
    hand.transform().localPosition({1, 0, 0});
    expectNear(hand.transform().eulerAngles(), {0, 30, 0}, 1e-3f); // the rotation part
    expectNear(hand.transform().position(), quatFromEuler(0, 30, 0) * vec3(-1, 0, 0));
    EXPECT_LT(glm::determinant(hand.transform().localToWorldMatrix()), 0.0f);
    // The rig sits at the origin, so this world position must map back to a zero local one through
    // the mirrored scale.
    hand.transform().position({0, 0, 0});
    expectNear(hand.transform().localPosition(), {0, 0, 0});
}

TEST(Transform, LookAtRotateAndRotateAround) {
    WorldFixture f;
    Transform& t = GameObject::create("t").transform();
    t.lookAt(vec3(0, 0, -5));
    expectNear(t.forward(), {0, 0, -1});
    expectNear(t.up(), {0, 1, 0});
    const quat before = t.rotation();
    // The direction to the target has zero length here, so there is no heading to turn to.
    t.lookAt(t.position()); // same point: no change
    EXPECT_EQ(t.rotation(), before);

    t.rotation(identityRotation);
    t.rotate({30, 0, 0}, Space::World);
    // A positive turn about x tips forward downwards: y is -sin 30 and z is cos 30.
    expectNear(t.forward(), {0, -0.5f, 0.8660254f});

    Transform& o = GameObject::create("o").transform();
    o.position({1, 0, 0});
    // The orbit moves the object from +x to -z and also turns it by the same 90 degrees, so its
    // forward goes from +z to +x.
    o.rotateAround(vec3(0.0f), axis::up, 90);
    expectNear(o.position(), {0, 0, -1});
    expectNear(o.forward(), {1, 0, 0});
}

TEST(Transform, AddChildLayersAndSpecLayer) {
    WorldFixture f;
    GameObject& p = GameObject::create("p");
    GameObject& a = GameObject::create("a", &p);
    GameObject& b = GameObject::create("b", &a);
    // Set on the top object and read on its grandchild, so the call has to go deeper than direct
    // children.
    p.layerRecursive(5);
    EXPECT_EQ(b.layer(), 5);
    // The refused value leaves the earlier layer in place.
    p.layer(40); // refused
    EXPECT_EQ(p.layer(), 5);
}

} // namespace
} // namespace engine::test
