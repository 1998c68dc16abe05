// assetgen: the asset generator (see AssetGen.h).

#include "tools/assetgen/AssetGen.h"

int main(int argc, char** argv) {
    return tools::assetgen::run(argc, argv);
}
