#pragma once
// assetgen: the build's generator of pictures, meshes and sounds from JSON
// recipes. Usage: assetgen <command> <recipe.json> <out>. Commands: sound (SoundRecipe.h),
// texture (TextureRecipe.h: a PNG), mesh (MeshRecipe.h: a glTF file).
// A broken recipe fails (exit 1) with one line naming its path and the
// reason, and leaves no output behind.

#include <string>

namespace tools::assetgen {

// The output's bytes for the command and recipe text; throws on a broken recipe.
std::string generate(const std::string& command, const std::string& recipeText);
int run(int argc, char** argv);

} // namespace tools::assetgen
