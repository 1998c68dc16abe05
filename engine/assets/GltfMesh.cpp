/*
 * Turns glTF bytes into one Mesh. loadGltfMesh lets tinygltf parse the bytes and fetch external
 * buffers through the FsBridge callbacks, then buildMesh appends the primitives of the first mesh
 * one after another to shared vertex and index arrays. readFloats and readIndices decode the
 * accessors and check their ranges against the buffers. Bad data is reported by throwing
 * std::exception types, which loadGltfMesh catches and turns into a log line and nullptr, so a
 * half-filled mesh never reaches the caller.
 */
#include <tiny_gltf.h>

#include <cstring>

#include "engine/assets/AssetSource.h"
#include "engine/assets/MeshLoader.h"
#include "engine/assets/ResourcePath.h"
#include "engine/base/Log.h"

namespace engine::loaders {

namespace {

// Buffers named by URI are read from the glTF's folder in its own source.
struct FsBridge {
    // May be null; the exists and read callbacks then report failure instead of using it.
    const AssetSource* source;
    std::string folder;

    // Joins first and checks afterwards, so the rule covers the whole path. With folder "Models",
    // "a.bin" gives "Models/a.bin", while "../a.bin" gives "Models/../a.bin", whose ".." part is
    // refused. An empty result means refused, and callers must test for it.
    std::string fileFor(const std::string& uri) const {
        const std::string file = folder.empty() ? uri : folder + "/" + uri;
        return resourcepath::isSafe(file) ? file : std::string();
    }
};

bool fsExists(const std::string& path, void* user) {
    const auto* fs = static_cast<const FsBridge*>(user);
    const std::string file = fs->fileFor(path);
    return fs->source && !file.empty() && fs->source->contains(file);
}

// The path stays as written in the file: no home directory or environment variable is expanded.
std::string fsExpand(const std::string& path, void*) {
    return path;
}

// The message is appended to err, so text already collected there survives. On failure out is left
// untouched.
bool fsRead(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    const auto* fs = static_cast<const FsBridge*>(user);
    const std::string file = fs->fileFor(path);
    auto bytes = fs->source && !file.empty() ? fs->source->read(file) : std::nullopt;
    if (!bytes) {
        if (err)
            *err += "cannot read the buffer \"" + path + "\"\n";
        return false;
    }
    *out = std::move(*bytes);
    return true;
}

bool fsWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err)
        *err += "writing is not supported\n";
    return false;
}

// Returning true tells tinygltf that the image was handled. Returning false would make the whole
// file fail to load over a picture the mesh does not need.
bool skipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    return true;
}

// Reads one accessor as floats (`width` per element); throws on anything out of
// bounds.
std::vector<float> readFloats(const tinygltf::Model& m, int index, int width) {
    // attribute() gives -1 for a missing name, so negative values are tested before the cast to an
    // unsigned type.
    if (index < 0 || std::size_t(index) >= m.accessors.size())
        throw std::runtime_error("no such accessor");
    const tinygltf::Accessor& a = m.accessors[std::size_t(index)];
    if (a.sparse.isSparse)
        throw std::runtime_error("sparse accessors are not supported");
    // Callers step through the result in groups of width, so a VEC4 accessor read with width 3
    // would shift every element after the first.
    if (tinygltf::GetNumComponentsInType(std::uint32_t(a.type)) != width)
        throw std::runtime_error("an attribute has the wrong number of components");
    if (a.bufferView < 0 || std::size_t(a.bufferView) >= m.bufferViews.size())
        throw std::runtime_error("an accessor has no buffer view");
    const tinygltf::BufferView& v = m.bufferViews[std::size_t(a.bufferView)];
    if (v.buffer < 0 || std::size_t(v.buffer) >= m.buffers.size())
        throw std::runtime_error("no such buffer");
    const std::vector<unsigned char>& data = m.buffers[std::size_t(v.buffer)].data;
    const int compSize = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
    if (compSize <= 0)
        throw std::runtime_error("unknown component type");
    const std::size_t elem = std::size_t(compSize) * std::size_t(width);
    // A byteStride of 0 means tightly packed elements; a larger one means interleaved vertex data,
    // with other attributes in between.
    const std::size_t stride = v.byteStride ? v.byteStride : elem;
    const std::size_t start = v.byteOffset + a.byteOffset;
    // The last element needs only its own size, not a full stride: 3 float positions with stride
    // 32 need 32 * 2 + 12 = 76 bytes, not 96. Testing count first keeps count - 1 from wrapping
    // around at zero. The range must fit both the buffer and the view, or an accessor could read
    // bytes of a neighbouring view.
    if (a.count > 0 && (start + stride * (a.count - 1) + elem > data.size() ||
                        a.byteOffset + stride * (a.count - 1) + elem > v.byteLength))
        throw std::runtime_error("an accessor reaches past its buffer");
    std::vector<float> out(a.count * std::size_t(width));
    for (std::size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + i * stride;
        for (int c = 0; c < width; ++c) {
            const unsigned char* q = p + std::size_t(c * compSize);
            float value = 0.0f;
            switch (a.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                // Copied bytewise because file offsets and strides need not give an address
                // aligned for a float.
                std::memcpy(&value, q, 4);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                // Normalized integers map to 0..1, so a byte of 255 becomes 1.0; without the flag
                // it stays 255.0.
                value = float(*q) / (a.normalized ? 255.0f : 1.0f);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, q, 2);
                value = float(s) / (a.normalized ? 65535.0f : 1.0f);
                break;
            }
            default:
                throw std::runtime_error("an attribute's component type is not supported");
            }
            out[i * std::size_t(width) + std::size_t(c)] = value;
        }
    }
    return out;
}

// The caller passes a non-negative index. A missing buffer view is -1, which becomes a huge
// unsigned number in the cast, so at() throws std::out_of_range and the load fails like any other
// bad file.
std::vector<std::uint32_t> readIndices(const tinygltf::Model& m, int index) {
    const tinygltf::Accessor& a = m.accessors.at(std::size_t(index));
    if (a.type != TINYGLTF_TYPE_SCALAR)
        throw std::runtime_error("indices must be scalars");
    const tinygltf::BufferView& v = m.bufferViews.at(std::size_t(a.bufferView));
    const std::vector<unsigned char>& data = m.buffers.at(std::size_t(v.buffer)).data;
    const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
    if (size != 1 && size != 2 && size != 4)
        throw std::runtime_error("bad index type");
    const std::size_t stride = v.byteStride ? v.byteStride : std::size_t(size);
    const std::size_t start = v.byteOffset + a.byteOffset;
    if (a.count > 0 && start + stride * (a.count - 1) + std::size_t(size) > data.size())
        throw std::runtime_error("the indices reach past their buffer");
    std::vector<std::uint32_t> out(a.count);
    for (std::size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + i * stride;
        std::uint32_t value = 0;
        // Indices of one, two or four bytes are all widened to 32 bits, the one width the mesh
        // stores.
        if (size == 1)
            value = *p;
        if (size == 2) {
            std::uint16_t s;
            std::memcpy(&s, p, 2);
            value = s;
        }
        if (size == 4)
            std::memcpy(&value, p, 4);
        out[i] = value;
    }
    return out;
}

// Returns the accessor index, or -1 when the primitive lacks the attribute.
int attribute(const tinygltf::Primitive& p, const char* name) {
    const auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// Appends one primitive to the mesh as a submesh.
void appendPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, Mesh& mesh, bool& hasNormals,
                     bool& hasUvs, bool& hasColors) {
    // A mode of -1 means the file gave none and is treated as triangles. Strips, fans, loops and
    // points are refused, because the index list is copied as it stands and would be misread as
    // separate triangles or lines.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != TINYGLTF_MODE_LINE && p.mode != -1)
        throw std::runtime_error("only triangle and line primitives are supported");
    const int pos = attribute(p, "POSITION");
    if (pos < 0)
        throw std::runtime_error("a primitive has no POSITION");
    const std::vector<float> positions = readFloats(m, pos, 3);
    const std::size_t n = positions.size() / 3;
    // Vertices of earlier primitives come first, so this is the offset to add to the local indices
    // below.
    const std::size_t base = mesh.positions.size();
    // Mesh indices are 32 bits wide, so base + i must not wrap around.
    if (base + n > 0xffffffffu)
        throw std::runtime_error("too many vertices");
    // Negating x alone mirrors the mesh: (1, 2, 3) becomes (-1, 2, 3). The mirror itself reverses
    // the winding, so the index order below must stay unchanged.
    for (std::size_t i = 0; i < n; ++i)
        mesh.positions.emplace_back(-positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]);

    // Reads an optional attribute and gives an empty vector when it is absent. The count must
    // equal the number of positions, since the loop below uses one i for every stream.
    auto stream = [&](const char* name, int width) -> std::vector<float> {
        const int a = attribute(p, name);
        if (a < 0)
            return {};
        std::vector<float> v = readFloats(m, a, width);
        if (v.size() / std::size_t(width) != n)
            throw std::runtime_error(std::string(name) + " has the wrong count");
        return v;
    };
    const std::vector<float> normals = stream("NORMAL", 3);
    const std::vector<float> uvs = stream("TEXCOORD_0", 2);
    const int colorAccessor = attribute(p, "COLOR_0");
    // The 4 used without COLOR_0 merely passes the width check; stream() then returns an empty
    // vector.
    const int colorWidth =
        colorAccessor >= 0
            ? tinygltf::GetNumComponentsInType(std::uint32_t(m.accessors.at(std::size_t(colorAccessor)).type))
            : 4;
    if (colorWidth != 3 && colorWidth != 4)
        throw std::runtime_error("COLOR_0 must have 3 or 4 components");
    const std::vector<float> colors = stream("COLOR_0", colorWidth);

    // Streams missing on some primitives but present on others are filled with
    // defaults.
    hasNormals |= !normals.empty();
    // These flags add up over all primitives, and buildMesh reads them after the last one to
    // decide which arrays to keep.
    hasUvs |= !uvs.empty();
    hasColors |= !colors.empty();
    // Each vertex pushes exactly one normal, uv and colour, even if only as a default, so that the
    // arrays stay as long as positions and base fits them all.
    for (std::size_t i = 0; i < n; ++i) {
        mesh.normals.push_back(normals.empty()
                                   ? glm::vec3(0, 1, 0)
                                   : glm::vec3(-normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]));
        // Flips v, so 0.25 becomes 0.75. Normals get the same x mirror as positions, or lighting
        // would not match the shape.
        mesh.uvs.push_back(uvs.empty() ? glm::vec2(0) : glm::vec2(uvs[i * 2], 1.0f - uvs[i * 2 + 1]));
        if (colors.empty())
            mesh.colors.emplace_back(1.0f);
        else
            mesh.colors.emplace_back(
                colors[i * std::size_t(colorWidth)], colors[i * std::size_t(colorWidth) + 1],
                colors[i * std::size_t(colorWidth) + 2], colorWidth == 4 ? colors[i * 4 + 3] : 1.0f);
    }

    std::vector<std::uint32_t> indices;
    if (p.indices >= 0) {
        indices = readIndices(m, p.indices);
    } else {
        // Without an index accessor the vertices are used in file order, so the indices are 0 to n
        // - 1.
        indices.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            indices[i] = std::uint32_t(i);
    }
    SubMesh sub;
    // Taken before the indices are appended, so it marks where this submesh begins in the shared
    // index array.
    sub.indexStart = std::uint32_t(mesh.indices.size());
    sub.indexCount = std::uint32_t(indices.size());
    sub.topology = p.mode == TINYGLTF_MODE_LINE ? MeshTopology::Lines : MeshTopology::Triangles;
    for (std::uint32_t i : indices) {
        // Checked against this primitive's own n before base is added. With base 100 and n 4,
        // index 3 becomes 103, but index 4 would silently pick a vertex of the next primitive.
        if (i >= n)
            throw std::runtime_error("an index is out of range");
        mesh.indices.push_back(std::uint32_t(base) + i);
    }
    mesh.submeshes.push_back(sub);
}

// Only the first mesh is read, and node transforms are not applied. An unnamed mesh takes the stem
// of the resource path.
std::shared_ptr<Mesh> buildMesh(const tinygltf::Model& model, const LoadContext& context) {
    if (model.meshes.empty())
        throw std::runtime_error("the file holds no mesh");
    const tinygltf::Mesh& src = model.meshes.front();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = src.name.empty() ? std::string(resourcepath::stem(context.path)) : src.name;
    bool normals = false, uvs = false, colors = false;
    for (const tinygltf::Primitive& p : src.primitives)
        appendPrimitive(model, p, *mesh, normals, uvs, colors);
    // When no primitive had the stream, the array holds nothing but defaults and is dropped.
    if (!uvs)
        mesh->uvs.clear();
    if (!colors)
        mesh->colors.clear();
    // Normals are computed only if no primitive had any. In a mixed mesh, primitives without them
    // keep the (0, 1, 0) filled in earlier.
    if (!normals) {
        mesh->normals.clear();
        mesh->recalculateNormals();
    }
    mesh->recalculateBounds();
    mesh->markChanged();
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> loadGltfMesh(const io::Bytes& bytes, const LoadContext& context) {
    // tinygltf keeps only a pointer to the bridge, so it must stay alive until loading ends.
    FsBridge bridge{context.source, std::string(resourcepath::parent(context.file))};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&fsExists, &fsExpand, &fsRead, &fsWrite, &bridge});
    loader.SetImageLoader(&skipImage, nullptr);
    tinygltf::Model model;
    std::string err, warn;
    // A binary file starts with the four characters "glTF"; anything else, including shorter
    // input, is parsed as JSON text. Both calls pass an empty base directory because fileFor()
    // adds the folder.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    const bool ok =
        binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), unsigned(bytes.size()), "")
               : loader.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                            unsigned(bytes.size()), "");
    if (!ok) {
        // Trailing newlines are cut so that the log entry does not end in blank lines.
        while (!err.empty() && err.back() == '\n')
            err.pop_back();
        log::error("assets: " + context.label +
                   ": not a usable glTF file: " + (err.empty() ? "unreadable" : err));
        return nullptr;
    }
    try {
        return buildMesh(model, context);
    } catch (const std::exception& e) {
        log::error("assets: " + context.label + ": " + e.what());
        return nullptr;
    }
}

} // namespace engine::loaders
