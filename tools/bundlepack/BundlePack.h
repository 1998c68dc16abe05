#pragma once
// Packs the readable sources of one asset bundle (a folder) into a bundle
// file. Templates at the top of the folder become the bundle's assets, named
// by their file name without extension ("FieldB.template" is the asset
// "FieldB"); ".scene" files at any depth are its scenes; every other file is
// stored under its path inside the folder, for the assets to refer to.
//
//   bundlepack <out.ab> <folder>

#include <filesystem>
#include <string>

namespace tools::bundlepack {

// False, with the reason in `error`, when the folder cannot be read or the file written.
bool packFolder(const std::filesystem::path& folder, const std::filesystem::path& out, std::string& error);

int run(int argc, char** argv);

} // namespace tools::bundlepack
