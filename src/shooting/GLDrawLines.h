#pragma once
// Red segments through screen points, drawn with immediate lines right after
// the camera of its object has rendered. Points are taken on the main
// camera's near plane; clearPoint empties the lists three seconds later.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {
class Material;
}

class GLDrawLines : public engine::Behaviour {
public:
    static constexpr float kMinLength = 0.01f;
    static constexpr float kCleanDelay = 3.0f;

    std::shared_ptr<engine::Material> lineMat;

    // Appends a screen point (pixels); points within 0.01 of the origin are
    // dropped, and so is every point while there is no main camera.
    void addPoint(const engine::vec3& newPos);
    void clearPoint();
    void delayClean();
    // One red segment per consecutive pair; nothing for fewer than two points.
    void DrawConnectingLines(const std::vector<engine::vec3>& lPoints);

    const std::vector<engine::vec3>& worldPoints() const { return points; }
    const std::vector<engine::vec3>& screenPoints() const { return gizmosPoints; }

    void onCreate() override;
    void onAfterRender() override;

protected:
    void bindMethods() override;

private:
    std::vector<engine::vec3> points;
    std::vector<engine::vec3> gizmosPoints;
};
