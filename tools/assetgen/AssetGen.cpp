/*
 * Turns a command word and a recipe's text into output files and a process exit code. The recipe
 * is read first, then generateFiles handles the commands that can give several files and passes
 * the rest on to generate. Faults travel up as exceptions, which run prints on one line with the
 * recipe's path and turns into exit code 1.
 */
#include "tools/assetgen/AssetGen.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "tools/assetgen/MeshRecipe.h"
#include "tools/assetgen/MeshSplit.h"
#include "tools/assetgen/SoundRecipe.h"
#include "tools/assetgen/TextureRecipe.h"
#include "tools/assetgen/VoiceTable.h"
#include "tools/assetgen/WavFile.h"

namespace tools::assetgen {

std::string generate(const std::string& command, const std::string& recipeText) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and gets the short message below.
    const auto recipe = engine::io::json::Json::parse(recipeText, nullptr, false);
    if (recipe.is_discarded())
        throw RecipeError("not JSON");
    if (command == "sound") {
        const SoundRecipe sound = SoundRecipe::parse(recipe);
        const auto bytes = wavBytes(sound.render(), sound.rate);
        return std::string(bytes.begin(), bytes.end());
    }
    if (command == "texture")
        return TextureRecipe::fromJson(recipe).png();
    if (command == "mesh")
        return MeshRecipe::fromJson(recipe).gltf();
    throw RecipeError("unknown command \"" + command + "\"");
}

std::vector<std::pair<std::string, std::string>>
generateFiles(const std::string& command, const std::string& recipeText, const std::string& speechProgram) {
    if (command != "split" && command != "voice")
        return {{"", generate(command, recipeText)}};
    const auto recipe = engine::io::json::Json::parse(recipeText, nullptr, false);
    if (recipe.is_discarded())
        throw RecipeError("not JSON");
    if (command == "voice")
        return VoiceTable::parse(recipe).speak(speechProgram);
    return splitFiles(recipe);
}

int run(int argc, char** argv) {
    // argc counts the program's own name. Only voice may have a fifth entry, the speech program; a
    // wrong count exits with 2, apart from the 1 of a failed recipe.
    if (argc != 4 && !(argc == 5 && std::string(argv[1]) == "voice")) {
        std::fprintf(stderr, "usage: assetgen <command> <recipe.json> <out> | assetgen voice <table.json> "
                             "<out> [espeak-ng]\n");
        return 2;
    }
    const std::string command = argv[1], recipe = argv[2], out = argv[3];
    const std::string speech = argc == 5 ? argv[4] : "espeak-ng";
    try {
        const auto text = engine::io::ReadAllText(recipe);
        if (!text)
            throw RecipeError("cannot be read");
        // Everything is generated before anything is written.
        const auto files = generateFiles(command, *text, speech);
        for (const auto& [name, bytes] : files) {
            // A file without a name is the command's sole output, so out is then the file itself;
            // otherwise out is the folder that holds it.
            const std::filesystem::path path =
                name.empty() ? std::filesystem::path(out) : std::filesystem::path(out) / name;
            // The error is not looked at: if the folder cannot be made, the write that follows has
            // nowhere to go and reports the path.
            std::error_code ec;
            if (!path.parent_path().empty())
                std::filesystem::create_directories(path.parent_path(), ec);
            if (!engine::io::WriteFileAtomic(path.string(), std::string_view(bytes)))
                throw std::runtime_error("cannot write " + path.string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s: %s\n", recipe.c_str(), e.what());
        return 1;
    }
    return 0;
}

} // namespace tools::assetgen
