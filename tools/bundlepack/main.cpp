// bundlepack: packs a bundle's source folder (see BundlePack.h).

#include "tools/bundlepack/BundlePack.h"

int main(int argc, char** argv) {
    return tools::bundlepack::run(argc, argv);
}
