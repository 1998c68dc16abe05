/*
 * Checks and splits '/'-separated paths by text alone, without touching the file system. The
 * splitting functions return views into their argument, so the caller's string must outlive them.
 */
#include "engine/assets/ResourcePath.h"

namespace engine::resourcepath {

bool isSafe(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    if (path.size() >= 2 && path[1] == ':')
        return false;
    std::size_t start = 0;
    // The <= gives a trailing slash one more round: for "a/" the last part starts at 2, is empty
    // and is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string_view fileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view parent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

std::string_view extension(std::string_view path) {
    const std::string_view name = fileName(path);
    const std::size_t dot = name.rfind('.');
    // A leading dot belongs to the name, so ".cfg" has no extension.
    return dot == std::string_view::npos || dot == 0 ? std::string_view{} : name.substr(dot);
}

std::string_view withoutExtension(std::string_view path) {
    // Dots in folder names do not count: "v1.2/box" stays whole.
    return path.substr(0, path.size() - extension(path).size());
}

std::string_view stem(std::string_view path) {
    return withoutExtension(fileName(path));
}

} // namespace engine::resourcepath
