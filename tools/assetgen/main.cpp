// assetgen: makes content files from readable recipes at build time.
//   assetgen texture <recipe.json> <out.png>   (see TextureRecipe.h)
//   assetgen sound <recipe.json> <out.wav>     (see AssetGen.h)

#include <cstdio>
#include <string>

#include "tools/assetgen/AssetGen.h"
#include "tools/assetgen/TextureRecipe.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "texture") {
        std::string error;
        if (!tools::assetgen::TextureRecipe::build(argv[2], argv[3], error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    return tools::assetgen::run(argc, argv);
}
