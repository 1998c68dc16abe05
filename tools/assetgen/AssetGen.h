#pragma once
// assetgen: the build's generator of pictures, meshes and sounds from JSON
// recipes. Usage: assetgen <command> <recipe.json> <out>. Commands: sound (SoundRecipe.h),
// texture (TextureRecipe.h: a PNG), mesh (MeshRecipe.h: a glTF file), split (MeshSplit.h:
// out is a folder for the pieces) and voice (VoiceTable.h: out is a folder for the lines;
// an optional fourth argument names the speech synthesiser, by default "espeak-ng").
// A broken recipe fails (exit 1) with one line naming its path and the
// reason, and leaves no output behind.

#include <string>
#include <utility>
#include <vector>

namespace tools::assetgen {

// The output's bytes for the command and recipe text; throws on a broken recipe.
std::string generate(const std::string& command, const std::string& recipeText);
// The output files (name, bytes) of a command that writes several (split).
std::vector<std::pair<std::string, std::string>>
generateFiles(const std::string& command, const std::string& recipeText,
              const std::string& speechProgram = "espeak-ng");
int run(int argc, char** argv);

} // namespace tools::assetgen
