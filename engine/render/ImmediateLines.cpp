/*
 * Records coloured line vertices into static batches, one for each run of the same material. The
 * renderer calls open, lets the hook record, and takes the batches with close. Everything is
 * shared static state without locking, so only one recording can run at a time.
 */
#include "engine/render/ImmediateLines.h"

#include "engine/render/Material.h"

namespace engine {

bool ImmediateLines::recording_ = false;
bool ImmediateLines::inPrimitive_ = false;
Color ImmediateLines::color_{1.0f};
std::shared_ptr<Material> ImmediateLines::material_;
std::vector<ImmediateLines::Batch> ImmediateLines::batches_;

void ImmediateLines::setPass(const std::shared_ptr<Material>& material) {
    material_ = material;
}

void ImmediateLines::begin() {
    if (!recording_)
        return;
    inPrimitive_ = true;
    if (!material_)
        material_ = std::make_shared<Material>("Lines/Colored_Blended");
    // Consecutive primitives with the same material share a batch; end keeps its vertex count
    // even, so segments never pair up across primitives.
    if (batches_.empty() || batches_.back().material != material_)
        batches_.push_back({material_, {}});
}

void ImmediateLines::color(const Color& c) {
    color_ = c;
}

void ImmediateLines::vertex(const glm::vec3& p) {
    if (!recording_ || !inPrimitive_)
        return;
    batches_.back().vertices.push_back({p, color_});
}

void ImmediateLines::end() {
    if (!inPrimitive_)
        return;
    inPrimitive_ = false;
    // An odd vertex left over makes no segment.
    if (!batches_.empty() && batches_.back().vertices.size() % 2 != 0)
        batches_.back().vertices.pop_back();
}

void ImmediateLines::open() {
    recording_ = true;
    inPrimitive_ = false;
    color_ = colors::white;
    batches_.clear();
}

std::vector<ImmediateLines::Batch> ImmediateLines::close() {
    recording_ = false;
    inPrimitive_ = false;
    // Forgetting the material keeps it from leaking into the next camera's lines.
    material_.reset();
    std::vector<Batch> out;
    out.swap(batches_);
    return out;
}

} // namespace engine
