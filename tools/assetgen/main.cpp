// assetgen: makes content files from readable recipes at build time.
//   assetgen texture <recipe.json> <out.png>   (see TextureRecipe.h)

#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/assetgen/TextureRecipe.h"

int main(int argc, char** argv) {
    CLI::App app{"assetgen: content files from recipes"};
    app.require_subcommand(1);
    std::string recipe, out;
    CLI::App* texture = app.add_subcommand("texture", "paint a picture recipe into a PNG");
    texture->add_option("recipe", recipe, "the recipe (JSON)")->required();
    texture->add_option("out", out, "the PNG to write")->required();
    CLI11_PARSE(app, argc, argv);
    std::string error;
    if (texture->parsed() && !tools::assetgen::TextureRecipe::build(recipe, out, error)) {
        std::cerr << "assetgen: " << error << "\n";
        return 1;
    }
    return 0;
}
