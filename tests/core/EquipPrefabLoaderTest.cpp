/*
 * Loads equipment pieces from loose template files with EquipPrefabLoader and checks where they
 * end up, which layer they get and which material feature is passed on. A test calls init with a
 * name, an optional hardware object and a kind, then LoadAsync, and steps the world until the
 * callback has filled an Arrival. A test component stands in for the material switch and notes the
 * features it receives. Missing files, wrong resource types and a failing component are covered
 * too, along with a loader that was never set up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/core/MaterialTier.h"
#include "tests/support/LoaderWorld.h"

namespace {

using engine::GameObject;
using Tarvo::EquipType;
using Tarvo::Material_Feature;
using Tarvo::Loader::EquipPrefabLoader;

// Records each feature it is handed; throws on an object named "broken".
class TierDouble : public Tarvo::Loader::MaterialTierComponent {
public:
    void ApplyMaterial(Material_Feature materialType) override {
        // Noted before the throw, so a call that fails is counted as well.
        applied.push_back(materialType);
        if (gameObject().name() == "broken")
            throw std::runtime_error("The formula of the name of material is not supported.");
    }
    std::vector<Material_Feature> applied;
};

// Reports the feature it was built with, so a test decides what the loader reads from the
// hardware.
class FixedHardware : public Tarvo::IHardwareFeature {
public:
    explicit FixedHardware(Material_Feature f) : f_(f) {}
    Material_Feature m_feature() const override { return f_; }

private:
    Material_Feature f_;
};

// Templates: an arm with the material-tier component on an inactive child
// and on an active grandchild, a bow without one, a crosshair whose component
// fails, and a material at the arm's folder (not a template).
class EquipPrefabLoaderTest : public loadertest::LoaderWorld {
protected:
    // The name must equal the type string in the templates below, which is how the component is
    // found.
    void registerTypes(engine::ComponentRegistry& r) override { r.add<TierDouble>("TierDouble"); }
    void SetUp() override {
        LoaderWorld::SetUp();
        writeText(res() / "Mats/Red.material",
                  R"({ "shader": "Tarvo/Diffuse", "colors": { "_Color": [1, 0, 0, 1] } })");
        // Position, rotation and scale all differ from their defaults, so a test can tell which of
        // them survive the loading.
        writeText(res() / "Prefabs/Arm/Arm.template", R"({ "name": "Arm", "rotation": [0, 90, 0],
            "scale": [2, 2, 2], "position": [5, 5, 5],
            "children": [ { "name": "hidden", "active": false, "components": [ { "type": "TierDouble" } ] },
                          { "name": "grip", "children": [ { "name": "deep", "components": [ { "type": "TierDouble" } ] } ] } ] })");
        // Has a named material and no TierDouble, for the case where a feature has nowhere to go.
        writeText(res() / "Prefabs/Bow/Bow01/Bow01.template", R"({ "name": "Bow01",
            "components": [ { "type": "MeshFilter", "fields": { "mesh": "Primitives/Box" } },
                            { "type": "MeshRenderer", "fields": { "materials": ["Mats/Red"] } } ],
            "children": [ { "name": "arrow" } ] })");
        writeText(
            res() / "Prefabs/Crosshair/Cross.template",
            R"({ "name": "Cross", "children": [ { "name": "broken", "components": [ { "type": "TierDouble" } ] } ] })");
        // Lies at a path the loader can build for an arm, but holds a material, so a file is found
        // and has the wrong type.
        writeText(res() / "Prefabs/Arm/NotATemplate.material", R"({ "shader": "Tarvo/Diffuse" })");
        openAssets(res());
        GameObject& m = GameObject::create("mount");
        m.layer(7);
        // Away from the origin, so a piece with local position zero is really placed relative to
        // the mount.
        m.transform().localPosition({1, 2, 3});
        mount = &m;
    }

    // Two fields, because a null piece alone could mean either a failed load or one that has not
    // finished.
    struct Arrival {
        bool called = false;
        GameObject* piece = nullptr;
    };
    // The callback keeps a reference, so the Arrival must live until the load has been delivered.
    Tarvo::Loader::EquipLoadedFn record(Arrival& a) {
        return [&a](GameObject* g) {
            a.called = true;
            a.piece = g;
        };
    }

    GameObject* mount = nullptr;
};

TEST(EquipPathTest, EachKindJoinsItsFolderInTheFixedOrder) {
    // The order of iteration is part of what is checked, not just the set of kinds.
    const auto& paths = EquipPrefabLoader::pathGenerator();
    std::vector<EquipType> order;
    for (const auto& [kind, builder] : paths)
        order.push_back(kind);
    EXPECT_EQ(order, (std::vector<EquipType>{EquipType::Arm, EquipType::Arrow, EquipType::Bow,
                                             EquipType::Crosshair}));
    // The result is the folder of the kind followed by the name as given: "Prefabs/Bow/" and
    // "Bow01/Bow01".
    EXPECT_EQ(paths.assetPath(EquipType::Bow, "Bow01/Bow01"), "Prefabs/Bow/Bow01/Bow01");
    EXPECT_EQ(paths.assetPath(EquipType::Arrow, "Arrow01/Arrow01"), "Prefabs/Arrow/Arrow01/Arrow01");
    EXPECT_EQ(paths.assetPath(EquipType::Arm, "Arm"), "Prefabs/Arm/Arm");
    EXPECT_EQ(paths.assetPath(EquipType::Crosshair, "Crosshair01"), "Prefabs/Crosshair/Crosshair01");
    // A value outside the enum has no entry and gives an empty path instead of an exception.
    EXPECT_EQ(paths.assetPath(static_cast<EquipType>(9), "x"), "");
}

TEST_F(EquipPrefabLoaderTest, APieceIsMadeAtTheOriginUnderTheRootOnItsLayer) {
    EquipPrefabLoader loader;
    loader.init("Arm", nullptr, EquipType::Arm);
    EXPECT_EQ(loader.prefabPath(), "Prefabs/Arm/Arm");
    Arrival a;
    loader.LoadAsync(mount, record(a));
    ASSERT_TRUE(stepUntil([&] { return a.called; }));
    ASSERT_NE(a.piece, nullptr);
    EXPECT_EQ(a.piece->parent(), mount);
    // The template says 5, 5, 5, but the position is reset to zero, while the rotation of 90
    // degrees and the scale of 2 checked below are kept.
    EXPECT_EQ(a.piece->transform().localPosition(), engine::vec3(0.0f));
    EXPECT_NEAR(a.piece->transform().localEulerAngles().y, 90.0f, 1e-3);
    EXPECT_EQ(a.piece->transform().localScale(), engine::vec3(2.0f));
    EXPECT_EQ(a.piece->layer(), 7);
    EXPECT_EQ(a.piece->findPath("grip/deep")->layer(), 7);
    // The layer goes down the whole tree, inactive children included.
    EXPECT_EQ(a.piece->findPath("hidden")->layer(), 7);
}

TEST_F(EquipPrefabLoaderTest, WithoutARootThePieceStaysAtTheTopLevel) {
    EquipPrefabLoader loader;
    loader.init("Bow01/Bow01", nullptr, EquipType::Bow);
    Arrival a;
    loader.LoadAsync(nullptr, record(a));
    ASSERT_TRUE(stepUntil([&] { return a.called; }));
    ASSERT_NE(a.piece, nullptr);
    // A null root is allowed: the piece is still made and simply has no parent.
    EXPECT_EQ(a.piece->parent(), nullptr);
    EXPECT_EQ(a.piece->transform().localPosition(), engine::vec3(0.0f));
    EXPECT_TRUE(a.piece->findPath("arrow"));
}

TEST_F(EquipPrefabLoaderTest, OneLoaderReinitialisedBetweenLoadsDeliversEachPiece) {
    EquipPrefabLoader loader;
    Arrival arm, bow, cross;
    loader.init("Arm", nullptr, EquipType::Arm);
    loader.LoadAsync(mount, record(arm));
    // No frame has run since the first LoadAsync, so that load is still waiting when init changes
    // the path. A request must therefore hold on to its own path and callback.
    loader.init("Bow01/Bow01", nullptr, EquipType::Bow);
    loader.LoadAsync(mount, record(bow));
    loader.init("Cross", nullptr, EquipType::Crosshair);
    loader.LoadAsync(mount, record(cross));
    ASSERT_TRUE(stepUntil([&] { return arm.called && bow.called && cross.called; }));
    ASSERT_TRUE(arm.piece && bow.piece && cross.piece);
    // Checks the start of the name alone, so an added suffix would be accepted.
    EXPECT_EQ(arm.piece->name().rfind("Arm", 0), 0u);
    EXPECT_EQ(bow.piece->name().rfind("Bow01", 0), 0u);
    EXPECT_EQ(cross.piece->name().rfind("Cross", 0), 0u);
}

TEST_F(EquipPrefabLoaderTest, TheFeatureGoesOnceToTheFirstActiveMaterialTierComponent) {
    FixedHardware hw(Material_Feature::MOBILESPEC);
    EquipPrefabLoader loader;
    loader.init("Arm", &hw, EquipType::Arm);
    Arrival a;
    loader.LoadAsync(mount, record(a));
    ASSERT_TRUE(stepUntil([&] { return a.called; }));
    ASSERT_NE(a.piece, nullptr);
    // Comparing the whole list proves a single call with the right feature.
    EXPECT_EQ(a.piece->findPath("grip/deep")->get<TierDouble>()->applied,
              std::vector<Material_Feature>{Material_Feature::MOBILESPEC});
    // This component comes earlier in the template, but its object is inactive, so the search
    // passes over it.
    EXPECT_TRUE(a.piece->findPath("hidden")->get<TierDouble>()->applied.empty());
}

TEST_F(EquipPrefabLoaderTest, WithoutHardwareOrComponentThePieceKeepsItsMaterials) {
    FixedHardware hw(Material_Feature::PBR);
    EquipPrefabLoader loader;
    // The two cases mirror each other: the arm has a component but no hardware, the bow has
    // hardware but no component.
    Arrival noHardware, noComponent;
    loader.init("Arm", nullptr, EquipType::Arm);
    loader.LoadAsync(mount, record(noHardware));
    loader.init("Bow01/Bow01", &hw, EquipType::Bow);
    loader.LoadAsync(mount, record(noComponent));
    ASSERT_TRUE(stepUntil([&] { return noHardware.called && noComponent.called; }));
    EXPECT_TRUE(noHardware.piece->findPath("grip/deep")->get<TierDouble>()->applied.empty());
    auto mat = noComponent.piece->get<engine::MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(mat);
    // Compared as a pointer: the piece still shows the shared resource itself and not a copy made
    // for it.
    EXPECT_EQ(mat, assets->resources().load<engine::Material>("Mats/Red"));
}

TEST_F(EquipPrefabLoaderTest, AFailingMaterialApplyIsLoggedAndThePieceStillArrives) {
    FixedHardware hw(Material_Feature::MOBILEDIFF);
    EquipPrefabLoader loader;
    loader.init("Cross", &hw, EquipType::Crosshair);
    // Created before the load starts, so that the message about the failure is caught.
    engine::log::Capture logs;
    Arrival a;
    loader.LoadAsync(mount, record(a));
    ASSERT_TRUE(stepUntil([&] { return a.called; }));
    ASSERT_NE(a.piece, nullptr);
    // The one entry proves that the component was reached and threw, and the piece was delivered
    // despite that.
    EXPECT_EQ(a.piece->findPath("broken")->get<TierDouble>()->applied.size(), 1u);
    EXPECT_TRUE(logs.contains("Prefabs/Crosshair/Cross"));
    EXPECT_TRUE(logs.contains("not supported"));
}

TEST_F(EquipPrefabLoaderTest, AMissingOrWrongResourceIsLoggedAndDeliveredAsNothing) {
    // The first name has no file, the second leads to a material; both must end in the same way.
    for (const char* name : {"Missing", "NotATemplate"}) {
        EquipPrefabLoader loader;
        loader.init(name, nullptr, EquipType::Arm);
        // A new capture per round, so a message from the first name cannot satisfy the check for
        // the second.
        engine::log::Capture logs;
        Arrival a;
        loader.LoadAsync(mount, record(a));
        // The callback runs for a failed load too, with null, so a caller waiting for it is not
        // left hanging.
        ASSERT_TRUE(stepUntil([&] { return a.called; })) << name;
        EXPECT_EQ(a.piece, nullptr) << name;
        EXPECT_TRUE(logs.contains(std::string("Prefabs/Arm/") + name)) << name;
        EXPECT_TRUE(logs.contains("Arm")) << name;
    }
}

TEST_F(EquipPrefabLoaderTest, AnEmptyPathLoadsNothingAndSkipIsRefused) {
    EquipPrefabLoader loader;
    Arrival a;
    // init has not been called, so the path is empty. In contrast to a missing resource, the
    // callback is then not run at all, and a caller must not wait for it.
    loader.LoadAsync(mount, record(a));
    steps(10);
    EXPECT_FALSE(a.called);
    // Written as try and catch because the text of the exception is compared, not just its type.
    try {
        loader.skip("Bow01_skin");
        FAIL() << "skip must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Do NOT SUPPORT CHANGE SKIN RIGHT NOW!");
    }
}

} // namespace
