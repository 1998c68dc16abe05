/*
 * Checks the output of the content build against the source tree, using folder paths compiled in
 * as macros. sourceFiles predicts the names the build should produce, archiveFiles lists what an
 * archive really holds, and the first test compares the two. The second test loads a real template
 * from the built resources, so a broken reference to a mesh or material shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/io/Zip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine::test {
namespace {

// The names of the files below content/<folder>, as "<folder>/<relative>";
// the sources of a bundle field ("BG/<name>/...") as the bundle they are
// packed into ("BG/<name>.ab").
std::set<std::string> sourceFiles(const std::string& folder) {
    std::set<std::string> out;
    const io::Path dir = io::Path(GAME_SOURCE_DIR) / "content" / folder;
    for (const io::Path& p : io::ListFilesRecursive(dir)) {
        const io::Path rel = p.lexically_relative(dir);
        auto part = rel.begin();
        // "BG/Field01/a.template" has three parts and becomes "BG/Field01.ab"; many sources
        // collapse into one name, which the set keeps once. A file lying directly in BG has two
        // parts and keeps its own name.
        if (*part == "BG" && std::distance(rel.begin(), rel.end()) > 2)
            out.insert(folder + "/BG/" + std::next(part)->generic_string() + ".ab");
        else
            out.insert(folder + "/" + rel.generic_string());
    }
    return out;
}

std::set<std::string> archiveFiles(const io::Path& archive) {
    std::set<std::string> out;
    auto zip = io::ZipReader::Open(archive);
    // A failed open does not stop the test: the set stays empty and each expected file is then
    // reported as missing too.
    EXPECT_TRUE(zip) << archive;
    if (zip)
        for (const auto& e : zip->Entries())
            if (!e.isDirectory)
                out.insert(e.name);
    return out;
}

TEST(ContentBuild, PacksEachPackageFolderIntoItsArchive) {
    const io::Path streaming(GAME_STREAMING_DIR);
    for (const std::string folder : {"ReadWritePath", "StreamingAssets"}) {
        const std::set<std::string> inArchive = archiveFiles(streaming / (folder + ".zip"));
        // A file missing from the archive is an error. The other way round only the prefix is
        // checked, so an archive may hold extra entries as long as they lie below its own folder.
        for (const std::string& f : sourceFiles(folder))
            EXPECT_TRUE(inArchive.count(f)) << f;
        for (const std::string& f : inArchive)
            EXPECT_EQ(f.rfind(folder + "/", 0), 0u) << f;
    }
    // The configuration folder also lies loose in the package, where the engine config is read.
    for (const std::string& f : sourceFiles("ReadWritePath"))
        EXPECT_TRUE(io::FileExists(streaming / f)) << f;
}

TEST(ContentBuild, BuiltInResourcesLoadFromTheBuildTree) {
    // sourceFiles puts the folder in front, but the build tree has no "Resources/" level, so the
    // prefix is cut off again.
    for (const std::string& f : sourceFiles("Resources"))
        EXPECT_TRUE(io::FileExists(io::Path(GAME_RESOURCES_DIR) / f.substr(std::string("Resources/").size())))
            << f;
    World world;
    std::string layerError;
    ASSERT_TRUE(
        world.layers().readFile(std::string(GAME_RESOURCES_DIR) + "/Settings/Layers.json", layerError))
        << layerError;
    // The crate's template uses MeshFilter and MeshRenderer, so these component types are
    // registered before it is loaded.
    render::registerComponents(world.components());
    Assets assets(world, {GAME_RESOURCES_DIR, GAME_STREAMING_DIR, std::filesystem::temp_directory_path()});
    log::Capture logs;
    auto crate = assets.resources().load<Template>("Samples/Crate");
    ASSERT_TRUE(crate);
    // The load can succeed while a reference inside fails, so the log is checked as well as the
    // pointer.
    EXPECT_EQ(logs.count(log::Level::Error), 0);
    ASSERT_TRUE(crate->root().findPath("Lid"));
    EXPECT_TRUE(crate->root().findPath("Lid")->get<MeshFilter>()->sharedMesh());
    ASSERT_TRUE(crate->root().get<MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(crate->root().get<MeshRenderer>()->sharedMaterial()->shader()->name(), "Tarvo/Diffuse");
}

} // namespace
} // namespace engine::test
