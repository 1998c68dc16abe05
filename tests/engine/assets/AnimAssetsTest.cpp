/*
 * Loads clips and curves through Resources, both directly by path and as fields of a component in
 * a template. The content files are written before open() creates the Assets object over them.
 * Paths are given without the extension, while errors name the file with it.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/CurveAsset.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

class Tuned : public Behaviour {
public:
    std::shared_ptr<AnimationClip> clip;
    std::shared_ptr<CurveAsset> curve;
    // These names are the keys under "fields" in the template, where a path string becomes a
    // pointer to the loaded asset.
    void serialize(FieldArchive& ar) override { ar("clip", clip)("curve", curve); }
};

const char* kClip =
    R"({ "name": "pull", "curves": [ { "property": "localPosition.z", "keys": [[0, 0], [0.5, -0.3]] } ] })";

TEST_F(AssetsTest, AnimationClipsAndCurvesLoadByPathAndFromTemplates) {
    // The template refers to the component by this string, so it must be registered before the
    // template is loaded.
    world.components().add<Tuned>("Tuned");
    resource("Anim/pull.anim", kClip);
    resource("Curves/aim.curve", R"([[0, 0], [1, 2]])");
    resource(
        "Prefabs/Bow.template",
        R"({ "name": "Bow", "components": [ { "type": "Tuned", "fields": { "clip": "Anim/pull", "curve": "Curves/aim" } } ] })");
    Resources& res = open().resources();

    auto clip = res.load<AnimationClip>("Anim/pull");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "pull");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FALSE(res.load<CurveAsset>("Anim/pull")); // only an animation clip answers

    auto bow = res.load<Template>("Prefabs/Bow");
    ASSERT_TRUE(bow);
    auto* t = bow->root().get<Tuned>();
    // Compares pointers: the template shares the clip loaded above instead of parsing a second
    // copy.
    EXPECT_EQ(t->clip, clip);
    ASSERT_TRUE(t->curve);
    EXPECT_FLOAT_EQ(t->curve->evaluate(0.5f), 1.0f);
}

TEST_F(AssetsTest, MalformedClipsGiveNothingAndNameTheFile) {
    resource("Anim/bad.anim", R"({ "curves": 5 })");
    resource("Curves/bad.curve", R"(not json)");
    Resources& res = open().resources();
    log::Capture logs;
    EXPECT_FALSE(res.load<AnimationClip>("Anim/bad"));
    EXPECT_TRUE(logs.contains("bad.anim"));
    EXPECT_FALSE(res.load<CurveAsset>("Curves/bad"));
    EXPECT_TRUE(logs.contains("bad.curve"));
}

} // namespace
} // namespace engine::test
