#pragma once
// Immediate-mode lines, drawn in a camera's after-render hook:
//   ImmediateLines::setPass(material);   // a material from "Lines/Colored_Blended"
//   ImmediateLines::begin();
//   ImmediateLines::color(colors::red);
//   ImmediateLines::vertex(a); ImmediateLines::vertex(b);
//   ImmediateLines::end();
// Vertices are world points; each pair is one segment. What is recorded goes
// through the view and projection of the camera whose hook is running, right
// after the hook returns. Outside a hook the lines are dropped.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Material;

class ImmediateLines {
public:
    static void setPass(const std::shared_ptr<Material>& material);
    static void begin();
    static void color(const Color& c);
    static void vertex(const glm::vec3& p);
    static void end();

    struct Batch {
        std::shared_ptr<Material> material;
        std::vector<LineVertex> vertices;
    };
    // For the renderer: opens recording for one camera, then takes what was drawn.
    static void open();
    static std::vector<Batch> close();

private:
    static bool recording_;
    static bool inPrimitive_;
    static Color color_;
    static std::shared_ptr<Material> material_;
    static std::vector<Batch> batches_;
};

} // namespace engine
