/*
 * Builds meshes from paths such as "Primitives/Box?size=1,2,1". makePrimitive splits off the
 * query, Params parses it, and build picks the generator by kind. Params removes each value as it
 * is read, so whatever remains at the end is a name the primitive does not take. Bad input throws,
 * and makePrimitive turns that into a log line and nullptr.
 */
#include <charconv>
#include <map>

#include "engine/assets/MeshLoader.h"
#include "engine/base/Log.h"
#include "engine/render/Primitives.h"

namespace engine::loaders {

namespace {

constexpr std::string_view prefix = "Primitives/";

// "a=1&b=2,3" -> {a: "1", b: "2,3"}.
std::map<std::string, std::string, std::less<>> parseQuery(std::string_view q) {
    std::map<std::string, std::string, std::less<>> out;
    while (!q.empty()) {
        // Without a further '&' this is npos, and substr then takes the whole rest.
        const std::size_t amp = q.find('&');
        const std::string_view pair = q.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos)
            throw std::invalid_argument("\"" + std::string(pair) + "\" has no value");
        // A repeated key overwrites the earlier one: "a=1&a=2" leaves "2".
        out[std::string(pair.substr(0, eq))] = std::string(pair.substr(eq + 1));
        q = amp == std::string_view::npos ? std::string_view{} : q.substr(amp + 1);
    }
    return out;
}

float toFloat(std::string_view s) {
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end test refuses trailing text such as "1.5m". Writing !(v > 0) instead of v <= 0 also
    // refuses NaN, and the upper limit refuses infinity.
    if (ec != std::errc() || end != s.data() + s.size() || !(v > 0.0f) || v > 1e6f)
        throw std::invalid_argument("\"" + std::string(s) + "\" is not a positive number");
    return v;
}

// Reads the named parameters, refusing any that the primitive does not take.
class Params {
public:
    explicit Params(std::string_view query) : values_(parseQuery(query)) {}
    float number(std::string_view key, float fallback) {
        auto it = values_.find(key);
        if (it == values_.end())
            return fallback;
        const float v = toFloat(it->second);
        // Erased once converted, so that done() can tell used parameters from unknown ones.
        values_.erase(it);
        return v;
    }
    int count(std::string_view key, int fallback, int least) {
        const float v = number(key, float(fallback));
        // The round trip through int finds fractions: 2.5 becomes 2 and no longer matches.
        // toFloat's limit of 1e6 keeps the cast within int range.
        if (v != float(int(v)) || v < float(least) || v > 4096.0f)
            throw std::invalid_argument(std::string(key) + " must be a whole number from " +
                                        std::to_string(least));
        return int(v);
    }
    glm::vec3 vec3(std::string_view key, glm::vec3 fallback) {
        auto it = values_.find(key);
        if (it == values_.end())
            return fallback;
        std::string_view s = it->second;
        glm::vec3 out;
        for (int i = 0; i < 3; ++i) {
            const std::size_t comma = s.find(',');
            // A comma must follow the first two numbers and must not follow the third. "1,2" fails
            // at i = 1, and "1,2,3,4" fails at i = 2.
            if ((i < 2) == (comma == std::string_view::npos))
                throw std::invalid_argument(std::string(key) + " needs x,y,z");
            out[i] = toFloat(s.substr(0, comma));
            s = comma == std::string_view::npos ? std::string_view{} : s.substr(comma + 1);
        }
        values_.erase(it);
        return out;
    }
    // Call this after the last read; earlier, parameters not yet read would count as unknown.
    void done() const {
        if (!values_.empty())
            throw std::invalid_argument("unknown parameter \"" + values_.begin()->first + "\"");
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

std::shared_ptr<Mesh> build(std::string_view kind, Params& p) {
    std::shared_ptr<Mesh> m;
    if (kind == "Box")
        m = primitives::box(p.vec3("size", glm::vec3(1.0f)));
    else if (kind == "Sphere") {
        const float r = p.number("radius", 0.5f);
        const int s = p.count("segments", 24, 3);
        m = primitives::sphere(r, s, p.count("rings", 16, 2));
    } else if (kind == "Cylinder") {
        const float r = p.number("radius", 0.5f);
        const float h = p.number("height", 2.0f);
        m = primitives::cylinder(r, h, p.count("segments", 24, 3));
    } else if (kind == "Capsule") {
        const float r = p.number("radius", 0.5f);
        const float h = p.number("height", 2.0f);
        const int s = p.count("segments", 24, 3);
        // The height includes both round caps, so it is raised to at least the diameter: radius
        // 0.5 with height 0.3 gives 1.0.
        m = primitives::capsule(r, std::max(h, 2.0f * r), s, p.count("rings", 8, 1));
    } else if (kind == "Plane") {
        const float w = p.number("width", 10.0f);
        const float d = p.number("depth", 10.0f);
        m = primitives::plane(w, d, p.count("subdivisions", 1, 1));
    } else if (kind == "Quad") {
        const float w = p.number("width", 1.0f);
        m = primitives::quad(w, p.number("height", 1.0f));
    } else if (kind == "Disc") {
        const float r = p.number("radius", 0.5f);
        m = primitives::disc(r, p.count("segments", 32, 3));
    } else if (kind == "Ring") {
        const float inner = p.number("inner", 0.25f);
        const float outer = p.number("outer", 0.5f);
        // Compared after the defaults are applied, so "Ring?inner=0.6" alone fails against the
        // default outer of 0.5.
        if (inner >= outer)
            throw std::invalid_argument("inner must be less than outer");
        m = primitives::ring(inner, outer, p.count("segments", 32, 3));
    } else {
        throw std::invalid_argument("no primitive \"" + std::string(kind) + "\"");
    }
    p.done();
    return m;
}

} // namespace

std::shared_ptr<Mesh> makePrimitive(std::string_view path) {
    // Another kind of path is not an error here, so this returns without logging.
    if (path.substr(0, prefix.size()) != prefix)
        return nullptr;
    const std::string_view rest = path.substr(prefix.size());
    const std::size_t q = rest.find('?');
    try {
        Params params(q == std::string_view::npos ? std::string_view{} : rest.substr(q + 1));
        // With no '?', q is npos and substr(0, q) is the whole rest, so "Primitives/Box" builds a
        // box from defaults alone.
        auto mesh = build(rest.substr(0, q), params);
        mesh->name = std::string(rest.substr(0, q));
        return mesh;
    } catch (const std::exception& e) {
        log::error("assets: the primitive \"" + std::string(path) + "\": " + e.what());
        return nullptr;
    }
}

} // namespace engine::loaders
