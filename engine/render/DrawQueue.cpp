/*
 * Filters the items of a view, copies the survivors and orders the copies. Each copy gains a depth
 * along the camera's forward axis and a flag for mirrored transforms, and the sort reads that
 * depth. The result is a list of pointers into the copies, so it holds only until the next build.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
bool sortsBackToFront(const DrawItem& d) {
    return d.material->renderQueue() >= renderqueue::Transparent;
}
} // namespace

void DrawQueue::build(const ViewSetup& view, std::span<const DrawItem> items) {
    work_.clear();
    work_.reserve(items.size());
    for (const DrawItem& item : items) {
        if (!item.mesh || !item.material)
            continue;
        // Only the low five bits of the layer count, which keeps the shift below 32: layer 33
        // tests bit 1.
        if ((view.cullingMask & (1u << (item.layer & 31u))) == 0)
            continue;
        DrawItem d = item;
        // The mesh's centre, not the object's origin: world-space strips and billboards have an identity
        // matrix.
        const glm::vec3 centre = glm::vec3(d.model * glm::vec4(d.mesh->bounds.center, 1.0f));
        d.viewDepth = glm::dot(centre - view.cameraPosition, view.cameraForward);
        d.mirrored = glm::determinant(glm::mat3(d.model)) < 0.0f;
        work_.push_back(d);
    }
    std::stable_sort(work_.begin(), work_.end(), [](const DrawItem& a, const DrawItem& b) {
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb)
            return qa < qb;
        // Both items have the same queue here, so testing one decides for both and the ordering
        // stays consistent.
        if (sortsBackToFront(a))
            return a.viewDepth > b.viewDepth;
        const auto pa = a.material->program(), pb = b.material->program();
        if (pa != pb)
            return pa < pb;
        if (a.material->id() != b.material->id())
            return a.material->id() < b.material->id();
        return a.mesh->id() < b.mesh->id();
    });
    sorted_.clear();
    sorted_.reserve(work_.size());
    for (const DrawItem& d : work_)
        sorted_.push_back(&d);
}

} // namespace engine
