/*
 * Cuts a convex solid, a box or a sphere centred on the origin, into closed convex pieces along
 * planes drawn from a seed, and returns the texts of the resulting files. splitFiles checks the
 * recipe, builds the shape, draws the planes and hands both to splitConvex, which halves the
 * pieces it has so far with one plane after another. Each half is made by clipping the faces and
 * closing the hole with a cap built from the points the clipping left on the plane. The pieces
 * then become glTF texts moved to their own centres, and a JSON fragment holds the positions that
 * put them back together.
 */
#include "tools/assetgen/MeshSplit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>

#include "tools/assetgen/SoundRecipe.h"

namespace tools::assetgen {

namespace {

// Distance within which a point counts as lying on a plane. Plane normals have unit length, so the
// dot products compared with it are true distances.
constexpr double kEps = 1e-9;

Vec3 add(const Vec3& a, const Vec3& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Vec3 sub(const Vec3& a, const Vec3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec3 mul(const Vec3& a, double k) {
    return {a[0] * k, a[1] * k, a[2] * k};
}
double dot(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vec3 unit(const Vec3& a) {
    const double l = std::sqrt(dot(a, a));
    return l > kEps ? mul(a, 1.0 / l) : Vec3{0, 0, 0};
}
Vec3 lerp(const Vec3& a, const Vec3& b, double t) {
    return add(a, mul(sub(b, a), t));
}

// Sums the cross products of the triangle fan, so larger triangles weigh more and nearly collinear
// corners hardly disturb the result. The normal points to the side from which the corners run
// counterclockwise.
Vec3 faceNormal(const Polygon& f) {
    Vec3 n{0, 0, 0};
    for (size_t i = 1; i + 1 < f.size(); ++i)
        n = add(n, cross(sub(f[i], f[0]), sub(f[i + 1], f[0])));
    return unit(n);
}

// The part of a polygon on the side where dot(n, p) - d has the sign `keep`.
Polygon clip(const Polygon& f, const Plane& pl, double keep, std::vector<Vec3>& onPlane) {
    Polygon out;
    // Walks the edges a to b, the last one closing the loop. Each corner is handled once, as a, so
    // corner order and facing survive the cut.
    for (size_t i = 0; i < f.size(); ++i) {
        const Vec3& a = f[i];
        const Vec3& b = f[(i + 1) % f.size()];
        const double da = keep * (dot(pl.normal, a) - pl.offset);
        const double db = keep * (dot(pl.normal, b) - pl.offset);
        if (da >= -kEps)
            out.push_back(a); // a vertex on the plane belongs to both sides
        if (std::abs(da) <= kEps)
            onPlane.push_back(a);
        // Only an edge with ends clearly on opposite sides gets a new point; an end on the plane
        // was already taken as a corner. The signs differ, so da - db cannot be zero: da = 1 and
        // db = -3 give t = 0.25.
        if ((da > kEps && db < -kEps) || (da < -kEps && db > kEps)) {
            const Vec3 p = lerp(a, b, da / (da - db));
            out.push_back(p);
            onPlane.push_back(p);
        }
    }
    // A face that meets this side in just a corner or an edge leaves fewer than three points and
    // is dropped.
    return out.size() >= 3 ? out : Polygon{};
}

// The cap: the points on the plane in order around their centre, facing `outward`.
Polygon cap(std::vector<Vec3> pts, const Vec3& outward) {
    if (pts.size() < 3)
        return {};
    Vec3 c{0, 0, 0};
    for (const Vec3& p : pts)
        c = add(c, p);
    c = mul(c, 1.0 / double(pts.size()));
    // The helper axis must not be nearly parallel to outward, or the cross product would vanish; y
    // takes over when outward leans strongly along x.
    const Vec3 u = unit(std::abs(outward[0]) < 0.9 ? cross(outward, {1, 0, 0}) : cross(outward, {0, 1, 0}));
    // u, v and outward form a right-handed frame, so rising angles run counterclockwise seen from
    // outside, as on the other faces. Sorting by angle gives a valid outline only because the
    // section of a convex piece is convex.
    const Vec3 v = cross(outward, u);
    auto angle = [&](const Vec3& p) { return std::atan2(dot(sub(p, c), v), dot(sub(p, c), u)); };
    std::sort(pts.begin(), pts.end(), [&](const Vec3& a, const Vec3& b) { return angle(a) < angle(b); });
    // Neighbouring faces each report the cut point on their shared edge, with slightly different
    // rounding, so near-equal neighbours are merged. The tolerance is wider than kEps for that
    // reason.
    Polygon out;
    for (const Vec3& p : pts)
        if (out.empty() || std::sqrt(dot(sub(p, out.back()), sub(p, out.back()))) > 1e-7)
            out.push_back(p);
    // Copies of one point may sort to both ends of the list, where the angle jumps from pi to -pi.
    if (out.size() > 1 && std::sqrt(dot(sub(out.front(), out.back()), sub(out.front(), out.back()))) <= 1e-7)
        out.pop_back();
    return out.size() >= 3 ? out : Polygon{};
}

// One side of a convex piece, capped; empty when nothing lies on that side.
Polyhedron side(const Polyhedron& piece, const Plane& pl, double keep) {
    Polyhedron out;
    std::vector<Vec3> onPlane;
    // The faces must all be clipped before the cap is made, since each call adds its points to
    // onPlane.
    for (const Polygon& f : piece)
        if (Polygon c = clip(f, pl, keep, onPlane); !c.empty())
            out.push_back(std::move(c));
    if (out.empty())
        return {};
    // The kept solid lies on the keep side of the plane, so its cap faces the other way.
    if (Polygon c = cap(onPlane, mul(pl.normal, -keep)); !c.empty())
        out.push_back(std::move(c));
    // A plane that only touches a face leaves that face and an opposite cap, with no volume
    // between them; this counts as nothing on that side.
    return volume(out) > 1e-9 ? out : Polyhedron{};
}

// A reproducible draw in [0, 1) whatever the standard library.
struct Draws {
    explicit Draws(uint32_t seed) : engine(seed) {}
    // The standard fixes the output of mt19937 but not that of its distributions, hence the plain
    // division of a 32-bit value by 2^32.
    double next() { return double(engine()) / 4294967296.0; }
    std::mt19937 engine;
};

std::string base64(const std::string& bytes) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The cast to uint8_t keeps bytes above 127 from being sign-extended over their
        // neighbours.
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                           uint32_t(uint8_t(bytes[i + 2]));
        out += {k[n >> 18], k[(n >> 12) & 63], k[(n >> 6) & 63], k[n & 63]};
    }
    // One or two bytes may be left over and are padded with '='. The single byte "A" (65) gives 16
    // and 16, so "QQ==".
    if (i + 1 == bytes.size()) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        out += {k[n >> 18], k[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += {k[n >> 18], k[(n >> 12) & 63], k[(n >> 6) & 63], '='};
    }
    return out;
}

// Writes sizeof(T) bytes in the machine's own order. T comes from the argument, so callers must
// pass exactly float or uint32_t; a double would shift everything after it.
template <typename T> void append(std::string& buf, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    buf.append(b, sizeof(T));
}

// A flat-shaded glTF of the piece, moved so that `centre` is its origin. glTF
// is right-handed: x is mirrored and the winding turned, so that a reader that
// mirrors it back gets the piece as cut.
std::string gltfOf(const Polyhedron& piece, const Vec3& centre) {
    std::string pos, nrm, idx;
    uint32_t count = 0, indices = 0;
    // Bounds are taken from the floats as stored, after mirroring, because glTF wants them to
    // match the POSITION data.
    std::array<float, 3> lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (const Polygon& f : piece) {
        const Vec3 n = faceNormal(f);
        // Corners are not shared between faces, as each face needs its own normal for flat
        // shading.
        const uint32_t base = count;
        for (const Vec3& p : f) {
            for (int a = 0; a < 3; ++a) {
                const float mirror = a == 0 ? -1.0f : 1.0f;
                const float v = mirror * float(p[size_t(a)] - centre[size_t(a)]);
                append(pos, v);
                lo[size_t(a)] = std::min(lo[size_t(a)], v);
                hi[size_t(a)] = std::max(hi[size_t(a)], v);
                append(nrm, mirror * float(n[size_t(a)]));
            }
            ++count;
        }
        // A fan from the first corner, enough for convex faces. A quad gives (0, 2, 1) and (0, 3,
        // 2), turned to make up for the mirrored x.
        for (uint32_t i = 1; i + 1 < f.size(); ++i) {
            append(idx, base);
            append(idx, base + i + 1);
            append(idx, base + i);
            indices += 3;
        }
    }
    // The buffer views below rely on this order. All three parts consist of four-byte values, so
    // each offset stays aligned.
    const std::string buffer = pos + nrm + idx;
    using nlohmann::json;
    json g = {
        {"asset", {{"version", "2.0"}, {"generator", "assetgen split"}}},
        {"scene", 0},
        {"scenes", json::array({{{"nodes", {0}}}})},
        {"nodes", json::array({{{"mesh", 0}}})},
        {"meshes",
         json::array({{{"primitives", json::array({{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}}},
                                                    {"indices", 2}}})}}})},
        {"buffers", json::array({{{"byteLength", buffer.size()},
                                  {"uri", "data:application/octet-stream;base64," + base64(buffer)}}})},
        {"bufferViews",
         json::array({{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", pos.size()}},
                      {{"buffer", 0}, {"byteOffset", pos.size()}, {"byteLength", nrm.size()}},
                      {{"buffer", 0}, {"byteOffset", pos.size() + nrm.size()}, {"byteLength", idx.size()}}})},
        {"accessors",
         json::array({{{"bufferView", 0},
                       {"componentType", 5126},
                       {"count", count},
                       {"type", "VEC3"},
                       {"min", lo},
                       {"max", hi}},
                      {{"bufferView", 1}, {"componentType", 5126}, {"count", count}, {"type", "VEC3"}},
                      {{"bufferView", 2}, {"componentType", 5125}, {"count", indices}, {"type", "SCALAR"}}})},
    };
    return g.dump();
}

// Only a missing key gives the fallback; a key that is present but malformed, even null, throws.
Vec3 vec3Of(const nlohmann::json& j, const char* key, const Vec3& fallback) {
    if (!j.contains(key))
        return fallback;
    const auto& v = j.at(key);
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw RecipeError(std::string("\"") + key + "\" is not three numbers");
    return {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
}

} // namespace

// Corners run counterclockwise seen from outside, so positive sizes give a positive volume. A zero
// size gives no volume and a single negative one a negative volume, both of which splitFiles
// refuses.
Polyhedron boxShape(const Vec3& s) {
    const double x = s[0] / 2, y = s[1] / 2, z = s[2] / 2;
    return {{{x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}},
            {{-x, -y, -z}, {-x, -y, z}, {-x, y, z}, {-x, y, -z}},
            {{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}},
            {{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}},
            {{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}},
            {{-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}}};
}

Polyhedron sphereShape(double r, int segments) {
    // Fewer than four columns or two rows would not enclose a usable solid. The default 12
    // segments give 12 columns and 6 rows.
    const int lon = std::max(segments, 4), lat = std::max(segments / 2, 2);
    auto at = [&](int i, int j) {
        const double th = std::numbers::pi * double(j) / lat, ph = 2 * std::numbers::pi * double(i) / lon;
        return Vec3{r * std::sin(th) * std::cos(ph), r * std::cos(th), r * std::sin(th) * std::sin(ph)};
    };
    Polyhedron out;
    for (int j = 0; j < lat; ++j)
        for (int i = 0; i < lon; ++i) {
            Polygon f;
            // The corners of a cell lie in one plane, which clipping needs. At the poles two of
            // them coincide up to rounding, so the cell becomes a triangle.
            for (const Vec3& p : {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)})
                if (f.empty() || std::sqrt(dot(sub(p, f.back()), sub(p, f.back()))) > 1e-12)
                    f.push_back(p);
            if (f.size() > 3 && std::sqrt(dot(sub(f.front(), f.back()), sub(f.front(), f.back()))) <= 1e-12)
                f.pop_back();
            if (f.size() >= 3)
                out.push_back(f);
        }
    if (volume(out) < 0) // face every polygon outwards
        for (Polygon& f : out)
            std::reverse(f.begin(), f.end());
    return out;
}

// Adds up signed tetrahedra between the origin and each fan triangle. The result is right only for
// a closed surface facing outwards; inward faces make it negative. For a unit box each face adds
// 1, and 6 / 6 = 1.
double volume(const Polyhedron& p) {
    double v = 0;
    for (const Polygon& f : p)
        for (size_t i = 1; i + 1 < f.size(); ++i)
            v += dot(f[0], cross(f[i], f[i + 1]));
    return v / 6.0;
}

// The mean of the corners, each counted once per face it belongs to, so not the centre of mass. It
// still lies within a convex piece, and an empty one gives the origin.
Vec3 centreOf(const Polyhedron& p) {
    Vec3 c{0, 0, 0};
    size_t n = 0;
    for (const Polygon& f : p)
        for (const Vec3& q : f) {
            c = add(c, q);
            ++n;
        }
    return n ? mul(c, 1.0 / double(n)) : c;
}

std::vector<Polyhedron> splitConvex(const Polyhedron& whole, const std::vector<Plane>& planes) {
    std::vector<Polyhedron> pieces{whole};
    for (const Plane& pl : planes) {
        std::vector<Polyhedron> next;
        for (const Polyhedron& piece : pieces) {
            Polyhedron front = side(piece, pl, 1.0), back = side(piece, pl, -1.0);
            // The untouched piece is kept when the plane misses it or shaves off next to nothing,
            // so no volume is lost and no surplus cap is added.
            if (front.empty() || back.empty()) {
                next.push_back(piece);
                continue;
            }
            next.push_back(std::move(front));
            next.push_back(std::move(back));
        }
        pieces = std::move(next);
    }
    return pieces;
}

std::vector<std::pair<std::string, std::string>> splitFiles(const nlohmann::json& recipe) {
    if (!recipe.is_object())
        throw RecipeError("not an object");
    const std::string name = recipe.value("name", std::string());
    // The name starts every file name returned, so path separators and dots are refused.
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos)
        throw RecipeError("\"name\" must be a plain file name");
    const std::string shape = recipe.value("shape", std::string("box"));
    Polyhedron whole;
    if (shape == "box") {
        whole = boxShape(vec3Of(recipe, "size", {1, 1, 1}));
    } else if (shape == "sphere") {
        whole = sphereShape(recipe.value("radius", 0.5), recipe.value("segments", 12));
    } else {
        throw RecipeError("\"shape\" must be \"box\" or \"sphere\"");
    }
    if (volume(whole) <= 0)
        throw RecipeError("the shape has no volume");
    const int cuts = recipe.value("cuts", 2);
    // The number of pieces grows fast with the cuts: 3 planes make at most 8 pieces, 8 planes at
    // most 93.
    if (cuts < 0 || cuts > 8)
        throw RecipeError("\"cuts\" must be 0 to 8");
    Draws draws(recipe.value("seed", 1u));
    std::vector<Plane> planes;
    for (int i = 0; i < cuts; ++i) {
        // An even z and an even angle spread the normals evenly over the sphere. Draws of 0.5 and
        // 0.25 give z = 0 and a quarter turn, so the normal is +y. Changing the order or number of
        // draws changes the pieces a seed gives.
        const double z = 2 * draws.next() - 1, a = 2 * std::numbers::pi * draws.next();
        const double s = std::sqrt(1 - z * z);
        const Vec3 n{s * std::cos(a), s * std::sin(a), z};
        // Keeps the plane within a tenth of the shape's mean size from its centre: a box of 8 x 1
        // x 1 has the cube root 2, so the shift stays within 0.2.
        const double shift = (draws.next() - 0.5) * 0.2 * std::cbrt(volume(whole));
        planes.push_back({n, shift});
    }
    // Used only in the mesh references of the fragment; the returned file names carry no folder.
    const std::string folder = recipe.value("folder", std::string("Meshes/Pieces"));
    std::vector<std::pair<std::string, std::string>> files;
    nlohmann::json fragment = {{"name", name}, {"children", nlohmann::json::array()}};
    const auto pieces = splitConvex(whole, planes);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string piece = name + "_" + std::to_string(i);
        const Vec3 c = centreOf(pieces[i]);
        files.emplace_back(piece + ".gltf", gltfOf(pieces[i], c));
        fragment["children"].push_back(
            {{"name", piece},
             {"position", {float(c[0]), float(c[1]), float(c[2])}},
             {"components",
              nlohmann::json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", folder + "/" + piece}}}},
                                     {{"type", "MeshRenderer"}}})}});
    }
    files.emplace_back(name + ".pieces.json", fragment.dump(1));
    return files;
}

} // namespace tools::assetgen
