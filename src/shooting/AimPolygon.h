#pragma once
// The pair of nested polygons around the crosshair, shaped for the hand that
// holds the bow, with hysteresis: a finger counts as covering once it enters
// the small polygon and stays covering while it remains in the large one.
// Vertices are world x and y relative to the crosshair's centre.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "src/data/PlayerTypes.h"
#include "src/targets/Polygon2D.h"

enum class PolygonStatus : int32_t {
    None = 0,
    Enter_Small = 1, // inside the small polygon
    Enter_Big = 2,   // entered through the small polygon, still inside the large one
};

class AimPolygon {
public:
    using PolygonStatus = ::PolygonStatus;

    static constexpr float kSmallScale = 1.6f;
    static constexpr float kLargeScale = 2.6f;

    AimPolygon(float crosshair_radius, Tarvo::Data::Hand handLike);
    virtual ~AimPolygon() = default;

    // Selects the pair of the hand (the right hand's, or the left hand's for
    // anything else).
    virtual void OnHandLikeChanged(Tarvo::Data::Hand handLike);
    virtual void Reset() { status = PolygonStatus::None; }
    PolygonStatus inPolygon(const glm::vec2& pos);

    // Draws both polygons of the current hand at `offset` in red (debug builds).
    void drawPolygon(const glm::vec3& offset) const;
    static void DrawLine(const glm::vec3& offset, const Polygon2D& polygon);
    static glm::vec3 add(const glm::vec3& p, const glm::vec2& q) { return {p.x + q.x, p.y + q.y, p.z}; }

    Tarvo::Data::Hand hand() const { return hand_; }

    Polygon2D righthandPolygonIn, righthandPolygonOut, lefthandPolygonIn, lefthandPolygonOut;
    Polygon2D mPolygonIn, mPolygonOut;
    PolygonStatus status = PolygonStatus::None;

private:
    Tarvo::Data::Hand hand_;
};
