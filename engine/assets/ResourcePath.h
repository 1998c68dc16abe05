#pragma once
// Resource paths: '/'-separated names relative to a content root, without the
// file extension ("UnPack/GameRoot", "Prefabs/Effect/boom"). Names coming from
// content (bundle indexes, configuration rows, folder listings) are checked
// before use so that none can leave the folder or archive it belongs to.

#include <string>
#include <string_view>

namespace engine::resourcepath {

// True for a non-empty relative name whose parts are neither "" nor "." nor
// "..", with no backslash, no NUL, no leading '/' and no drive prefix.
bool isSafe(std::string_view path);

// The part after the last '/'.
std::string_view fileName(std::string_view path);
// Everything before the last '/' ("" when there is none).
std::string_view parent(std::string_view path);
// The file name's last extension with its dot (".png"), or "".
std::string_view extension(std::string_view path);
// The path without the file name's last extension.
std::string_view withoutExtension(std::string_view path);
// The file name without folders and without its last extension.
std::string_view stem(std::string_view path);

} // namespace engine::resourcepath
