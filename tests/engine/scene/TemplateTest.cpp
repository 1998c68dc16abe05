/*
 * Builds object trees from JSON or from a live object and checks what the resulting Template holds
 * and what its copies look like. The test behaviours carry fields of many kinds, and their
 * serialize methods give the archive the field names used in the JSON. A fixture registers those
 * behaviours, a layer name and an asset resolver first, because parsing looks up types, layers and
 * assets by name. The tests then follow the data from JSON to prototype tree, from there to live
 * copies, and back to JSON. References get the most attention: they are paths in JSON, pointers in
 * memory, and must point into the right copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Template.h"

namespace engine::test {
namespace {

// Needs no content: the resolver below compares only the path and the requested type.
class Clip : public Asset {};

class Spinner : public Behaviour {
public:
    float speed = 1.0f;
    void serialize(FieldArchive& ar) override { ar("speed", speed); }
};

// Not a component, so its serialize overrides nothing. It shows that a reference nested in a
// struct inside a vector is resolved and remapped like a top-level one.
struct Info {
    std::string name;
    int count = 0;
    Ref<GameObject> node;
    void serialize(FieldArchive& ar) { ar("name", name)("count", count)("node", node); }
};

class Holder : public Behaviour {
public:
    Ref<GameObject> head;
    Ref<Spinner> spinner;
    // Left out of serialize below, so JSON never carries it. The instantiate test sets it by hand
    // and expects each copy to hold the same pointer.
    Ref<GameObject> outside;
    std::vector<vec3> points;
    std::vector<Info> infos;
    std::map<std::string, int> table;
    Color tint{1.0f};
    std::shared_ptr<Clip> clip;
    // Written only by onCreate, so it stays false on an object whose hooks have not run.
    bool sawFieldsInCreate = false;

    void serialize(FieldArchive& ar) override {
        ar("head", head)("spinner", spinner)("points", points)("infos", infos)("table", table)("tint", tint)(
            "clip", clip);
    }
    // True only if both references were filled in before the hook ran, which makes the order of
    // restore and hook testable.
    void onCreate() override { sawFieldsInCreate = head && spinner; }
};

// Reference paths start below the object that owns the component and leave out its own name:
// "body/head" on Target is its grandchild. "spinner" names an object too, although the field
// refers to a component on it.
const char* kTree = R"({
  "name": "Target", "tag": "target", "layer": "Target",
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [ { "type": "Holder", "fields": {
      "head": "body/head", "spinner": "body",
      "points": [[0,0,1],[1,0,0]],
      "infos": [ { "name": "a", "count": 2, "node": "body" } ],
      "table": { "x": 1, "y": 2 },
      "tint": [1, 0, 0],
      "clip": "Sounds/hit" } } ],
  "children": [
    { "name": "body", "components": [ { "type": "Spinner", "fields": { "speed": 4.5 } } ],
      "children": [ { "name": "head", "active": false } ] } ]
})";

struct TemplateFixture : WorldFixture {
    TemplateFixture() {
        // The names must match the "type" strings in the JSON; an unregistered one is logged as an
        // error, as the bad input test shows.
        world.components().add<Holder>("Holder");
        world.components().add<Spinner>("Spinner");
        world.layers().name(8, "Target");
        // Captures this, so the fixture must stay where it was built for as long as the resolver
        // is used. A wrong path or a wrong type both give null.
        resolver = [this](std::string_view path, const std::type_info& type) -> std::shared_ptr<Asset> {
            if (path != "Sounds/hit" || type != typeid(Clip))
                return nullptr;
            return clip;
        };
        // The same path the resolver answers to, so the asset and its JSON name agree.
        clip->resourcePath("Sounds/hit");
    }
    std::shared_ptr<Clip> clip = std::make_shared<Clip>();
    AssetResolver resolver;
};

TEST(Template, BuildsFromJsonWithReferencesAssetsAndRecords) {
    TemplateFixture f;
    auto t = Template::fromJson(nlohmann::json::parse(kTree), f.world, &f.resolver);
    ASSERT_TRUE(t);
    GameObject& root = t->root();
    EXPECT_TRUE(root.isPrototype());
    // The JSON gives the layer by name; 8 is the number the fixture gave to "Target".
    EXPECT_EQ(root.layer(), 8);
    EXPECT_EQ(root.tag(), "target");
    EXPECT_EQ(GameObject::findByName("Target"), nullptr); // templates are not in any scene
    auto* h = root.get<Holder>();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->head.get(), root.findPath("body/head"));
    // The path led to an object, and the typed reference picked the Spinner on it.
    EXPECT_EQ(h->spinner.get(), root.findPath("body")->get<Spinner>());
    EXPECT_FLOAT_EQ(h->spinner->speed, 4.5f);
    EXPECT_EQ(h->points, (std::vector<vec3>{{0, 0, 1}, {1, 0, 0}}));
    ASSERT_EQ(h->infos.size(), 1u);
    EXPECT_EQ(h->infos[0].count, 2);
    EXPECT_EQ(h->infos[0].node.get(), root.findPath("body"));
    EXPECT_EQ(h->table.at("y"), 2);
    // The JSON tint has three numbers, so alpha comes out as 1.
    EXPECT_EQ(h->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(h->clip, f.clip);
    EXPECT_FALSE(h->sawFieldsInCreate); // no hooks on a template
}

TEST(Template, ATreeLaidWholeIntoAnotherKeepsItsOwnPathsAndTheOuterOnesStillResolve) {
    // A scene holding a template's tree as one root object: the tree's
    // components name their objects from that root, others from the scene.
    TemplateFixture f;
    const char* scene = R"({ "name": "Scene", "children": [
      { "name": "Rig", "components": [ { "type": "Holder", "fields": { "head": "body/head", "spinner": "body" } } ],
        "children": [ { "name": "body", "components": [ { "type": "Spinner" } ],
                        "children": [ { "name": "head" } ] } ] },
      { "name": "Other", "components": [ { "type": "Holder", "fields": { "head": "Rig/body/head" } } ] } ] })";
    auto t = Template::fromJson(nlohmann::json::parse(scene), f.world, &f.resolver);
    ASSERT_TRUE(t);
    // The scene root has no child "body", so these two paths can resolve only from Rig itself.
    auto* rig = t->root().findPath("Rig")->get<Holder>();
    EXPECT_EQ(rig->head.get(), t->root().findPath("Rig/body/head"));
    EXPECT_EQ(rig->spinner.get(), t->root().findPath("Rig/body")->get<Spinner>());
    // Other has no children, so its path can resolve only from the scene root. Lookup therefore
    // has to handle both starting points within one tree.
    EXPECT_EQ(t->root().findPath("Other")->get<Holder>()->head.get(), t->root().findPath("Rig/body/head"));
}

// Two copies are made so that a reference left pointing at the template, or at the other copy,
// would fail the pointer checks.
TEST(Template, InstantiateRemapsReferencesIntoEachCopy) {
    TemplateFixture f;
    auto t = Template::fromJson(nlohmann::json::parse(kTree), f.world, &f.resolver);
    ASSERT_TRUE(t);
    GameObject& other = GameObject::create("other");
    t->root().get<Holder>()->outside = &other; // a reference leaving the tree stays as it is

    // Without arguments the copy keeps the template's own position, (1, 2, 3), hence y = 2 below.
    // The second call replaces the position, hence x = 5.
    GameObject& a = t->instantiate();
    GameObject& b = t->instantiate(vec3(5, 0, 0), quatFromEuler(0, 0, 0));
    for (GameObject* copy : {&a, &b}) {
        auto* h = copy->get<Holder>();
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->sawFieldsInCreate); // fields restored before the created hook
        EXPECT_EQ(h->head.get(), copy->findPath("body/head"));
        EXPECT_EQ(h->spinner.get(), copy->findPath("body")->get<Spinner>());
        EXPECT_EQ(h->infos[0].node.get(), copy->findPath("body"));
        EXPECT_EQ(h->outside.get(), &other);
        EXPECT_FLOAT_EQ(h->spinner->speed, 4.5f);
        EXPECT_EQ(h->clip, f.clip);
        EXPECT_FALSE(copy->findPath("body/head")->activeSelf());
        EXPECT_FALSE(copy->isPrototype());
    }
    EXPECT_EQ(a.name(), "Target(Copy)");
    EXPECT_NEAR(a.transform().position().y, 2.0f, 1e-6f);
    EXPECT_NEAR(b.transform().position().x, 5.0f, 1e-6f);
    // Both copies carry the tag and the first one made is returned; the template has the tag too
    // but is not found.
    EXPECT_EQ(GameObject::findWithTag("target"), &a);

    // Instantiating a live copy remaps into the new copy as well.
    GameObject& c = GameObject::instantiate(a, &other);
    EXPECT_EQ(c.parent(), &other);
    EXPECT_EQ(c.get<Holder>()->head.get(), c.findPath("body/head"));
    // The suffix is added to the source's current name, so copying a copy repeats it.
    EXPECT_EQ(c.name(), "Target(Copy)(Copy)");
    EXPECT_EQ(c.transform().localPosition(), a.transform().localPosition()); // local values kept
}

// The second output is compared with the first, not with kTree, since the writer need not spell
// the data the way the hand-written text does.
TEST(Template, JsonRoundTrip) {
    TemplateFixture f;
    auto t = Template::fromJson(nlohmann::json::parse(kTree), f.world, &f.resolver);
    ASSERT_TRUE(t);
    const nlohmann::json out = t->toJson();
    auto again = Template::fromJson(out, f.world, &f.resolver);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toJson(), out);
    // The pointer has been turned back into a path relative to the owning object.
    EXPECT_EQ(out["components"][0]["fields"]["head"], "body/head");
    EXPECT_EQ(out["children"][0]["children"][0]["active"], false);
}

TEST(Template, BadInputIsReportedAndSkipped) {
    TemplateFixture f;
    // Has to exist before parsing starts, or the errors logged there would be missed.
    log::Capture cap;
    auto t = Template::fromJson(nlohmann::json::parse(R"({
      "name": "T",
      "components": [ { "type": "Nope" }, { "type": "Spinner", "fields": { "speed": "fast" } },
                      { "type": "Holder", "fields": { "head": "missing/node", "clip": "Sounds/none" } } ]
    })"),
                                f.world, &f.resolver);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->root().get<Spinner>()->speed, 1.0f); // default kept
    EXPECT_FALSE(t->root().get<Holder>()->head);
    EXPECT_TRUE(cap.contains("Nope"));
    EXPECT_TRUE(cap.contains("missing/node"));
    EXPECT_TRUE(cap.contains("Sounds/none"));
    // One error each for the unknown type "Nope", the text given for the float speed, the missing
    // node and the missing asset. None of them stops the rest of the tree from loading.
    EXPECT_EQ(cap.count(log::Level::Error), 4);

    std::string error;
    // A child that is a number and not an object fails the whole load: the result is empty and the
    // reason goes into error. The resolver may be null here, as no asset is named.
    EXPECT_FALSE(Template::fromJson(nlohmann::json::parse(R"({"children": [1]})"), f.world, nullptr, &error));
    EXPECT_FALSE(error.empty());
}

// The live speed goes from 7 to 1 after the snapshot, so a copy reading 7 proves that the template
// holds its own values.
TEST(Template, FromObjectSnapshotsALiveObject) {
    TemplateFixture f;
    Journal j;
    GameObject& live = GameObject::create("Live");
    live.add<Spinner>().speed = 7.0f;
    auto t = Template::fromObject(live);
    live.get<Spinner>()->speed = 1.0f; // later changes do not reach the template
    GameObject& copy = t->instantiate();
    EXPECT_FLOAT_EQ(copy.get<Spinner>()->speed, 7.0f);
    EXPECT_TRUE(t->root().isPrototype());
}

} // namespace
} // namespace engine::test
