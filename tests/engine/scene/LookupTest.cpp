/*
 * Builds the same small tree for each test and checks the ways to reach objects and components in
 * it. Searches that start at a node by path or name also see inactive objects. The static
 * GameObject searches, and collectInChildren without its true argument, pass over them, which the
 * switched-off b with b1 below it brings out.
 */
#include <gtest/gtest.h>

#include <set>

#include "Recorder.h"

namespace engine::test {
namespace {

class Marker : public Behaviour {};
// Derived from Marker so that a search by the base type has to match it as well.
class SubMarker : public Marker {};

struct Tree : WorldFixture {
    // root ─ a ─ a1 (Marker)
    //      └ b (inactive) ─ b1 (SubMarker)
    //      └ a (second "a")
    Tree() {
        root = &GameObject::create("root");
        a = &GameObject::create("a", root);
        a1 = &GameObject::create("a1", a);
        b = &GameObject::create("b", root);
        b1 = &GameObject::create("b1", b);
        a2 = &GameObject::create("a", root);
        a1->add<Marker>();
        b1->add<SubMarker>();
        // Only b's own flag goes off, so b1 counts as inactive through its parent.
        b->setActive(false);
    }
    GameObject *root, *a, *a1, *b, *b1, *a2;
};

TEST(Lookup, PathsAndNamesBelowANode) {
    Tree t;
    EXPECT_EQ(t.root->findPath("a/a1"), t.a1);
    EXPECT_EQ(t.root->findPath("b/b1"), t.b1); // inactive included
    EXPECT_EQ(t.root->findPath(""), t.root);
    EXPECT_EQ(t.root->findPath("a/zz"), nullptr);
    EXPECT_EQ(t.root->findDeep("root"), t.root); // the node itself first
    EXPECT_EQ(t.root->findDeep("a"), t.a);       // depth-first, first in order
    EXPECT_EQ(t.root->findDeep("b1"), t.b1);
    EXPECT_EQ(t.b1->pathFrom(t.root), "b/b1");
    EXPECT_EQ(t.root->childCount(), 3u);
    EXPECT_EQ(t.root->firstChild(), t.a);
    EXPECT_EQ(&t.b1->root(), t.root);
    // Moves the second "a" from index 2 to the front; firstChild is checked before this because
    // the order changes here.
    t.a2->siblingIndex(0);
    EXPECT_EQ(t.root->child(0), t.a2);
}

TEST(Lookup, SceneWideSkipsInactive) {
    Tree t;
    t.b1->tag("Target");
    t.a1->tag("Target");
    EXPECT_EQ(GameObject::findWithTag("Target"), t.a1);
    EXPECT_EQ(GameObject::findAllWithTag("Target").size(), 1u);
    EXPECT_EQ(GameObject::findByName("b1"), nullptr);
    EXPECT_EQ(GameObject::findByPath("root/a/a1"), t.a1);
    EXPECT_EQ(GameObject::findByPath("root/b/b1"), nullptr);
    EXPECT_EQ(GameObject::findFirst<SubMarker>(), nullptr);
    EXPECT_EQ(GameObject::findFirst<Marker>(), t.a1->get<Marker>());
}

TEST(Lookup, ComponentsInChildren) {
    Tree t;
    EXPECT_EQ(t.root->findInChildren<Marker>(), t.a1->get<Marker>());
    EXPECT_EQ(t.root->collectInChildren<Marker>().size(), 1u);
    EXPECT_EQ(t.root->collectInChildren<Marker>(true).size(), 2u); // the derived one, inactive
    EXPECT_EQ(t.a1->getInParent<Marker>(), t.a1->get<Marker>());
    // get looks at the object itself only, not at a1 below, so the next call really adds one.
    EXPECT_EQ(t.a->get<Marker>(), nullptr);
    auto& m = t.a->addIfMissing<Marker>();
    EXPECT_EQ(&t.a->addIfMissing<Marker>(), &m);
    EXPECT_TRUE(t.a->has<Marker>());
}

TEST(Lookup, IdsAndRefs) {
    Tree t;
    std::set<std::uint32_t> ids;
    for (GameObject* o : {t.root, t.a, t.a1, t.b, t.b1, t.a2}) {
        EXPECT_GT(o->instanceId(), 1u);
        ids.insert(o->instanceId());
    }
    ids.insert(t.a1->get<Marker>()->instanceId());
    // Six objects and one component: ids of objects and components do not collide with each other.
    EXPECT_EQ(ids.size(), 7u);

    Ref<Marker> m(t.a1->get<Marker>());
    Ref<Behaviour> asBase = m;
    Ref<GameObject> child(t.a1);
    // Takes a1 and its Marker along with a.
    GameObject::destroyImmediate(t.a);
    EXPECT_FALSE(m);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(child);
    EXPECT_TRUE(child.expired());
    // A new object reusing the slot does not revive old handles.
    GameObject& fresh = GameObject::create("fresh");
    EXPECT_FALSE(child);
    EXPECT_EQ(Ref<GameObject>(fresh).get(), &fresh);
}

} // namespace
} // namespace engine::test
