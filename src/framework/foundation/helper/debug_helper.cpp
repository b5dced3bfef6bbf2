/*
 * Builds arrows, crosshairs and wire spheres out of single debug lines. Every shape ends in
 * DrawLine, some by way of the fan or the strip, so the line attributes are interpreted in one
 * place.
 */
#include "framework/foundation/helper/debug_helper.h"

#include "engine/render/render_world.h"

namespace Zelvoran::Helper::DebugHelper {

using Base::Vector3;
using Maths::Angle;
using Maths::Normal;

// The type decides which attributes reach the engine. The ones it does not name are left out of
// the call, even if they are set.
void DrawLine(Vector3 start, Vector3 end, const LineAttributes& attributes) {
    switch (attributes.type) {
        case LineAttributes::Type::Default: return Engine::DrawDebugLine(start, end);
        case LineAttributes::Type::Colour: return Engine::DrawDebugLine(start, end, attributes.colour);
        case LineAttributes::Type::ColourDuration:
            return Engine::DrawDebugLine(start, end, attributes.colour, attributes.duration);
        case LineAttributes::Type::ColourDurationDepthTest:
            return Engine::DrawDebugLine(start, end, attributes.colour, attributes.duration, attributes.depthTest);
    }
}

// Joins the first point to each of the others. Fewer than two points draw nothing.
void DrawLineFan(const std::vector<Vector3>& points, const LineAttributes& attributes) {
    for (size_t index = 1; index < points.size(); ++index) DrawLine(points.front(), points[index], attributes);
}

// Joins neighbours and does not close the shape, so a closed outline has to repeat its first point
// at the end.
void DrawLineStrip(const std::vector<Vector3>& points, const LineAttributes& attributes) {
    for (size_t index = 1; index < points.size(); ++index) DrawLine(points[index - 1], points[index], attributes);
}

void DrawArrow(Vector3 from, Vector3 to, const LineAttributes& attributes) {
    const float length = glm::distance(from, to);
    const Normal direction = Normal::FromVectorBetween(from, to);
    // A reference along the arrow, either way round, would collapse its head.
    const Normal reference = std::abs(Normal::Dot(direction, Normal::forward)) > 0.707f ? Normal::up : Normal::forward;
    const Normal side = Normal::Cross(direction, reference);
    const Vector3 across = side * (0.1f * length);
    const Vector3 over = Normal::Cross(direction, side) * (0.1f * length);
    // The head scales with the arrow: one of length 4 along the forward axis gets a base 1 behind
    // the tip and 0.4 out to each side.
    const Vector3 base = to - direction * (0.25f * length);
    // The tip comes first because the fan starts there: one line is the shaft and four are the
    // head.
    DrawLineFan({to, from, base + over, base - over, base + across, base - across}, attributes);
}

void DrawArrow(Vector3 from, Normal direction, const LineAttributes& attributes) {
    DrawArrow(from, direction, 1, attributes);
}

void DrawArrow(Vector3 from, Normal direction, float length, const LineAttributes& attributes) {
    DrawArrow(from, from + direction * length, attributes);
}

// The size is measured from the centre, so each line is twice as long.
void DrawCrosshair(Vector3 position, float size, const LineAttributes& attributes) {
    for (const Normal& axis : {Normal::left, Normal::up, Normal::forward}) {
        DrawLine(position + axis * size, position - axis * size, attributes);
    }
}

// Draws one circle in each of three planes at right angles to each other. The number of segments
// must be above 0, as it divides the full turn.
void DrawSphere(Vector3 position, float radius, int numSegments, const LineAttributes& attributes) {
    for (const auto& [sineAxis, cosineAxis] :
         {std::pair(Normal::up, Normal::forward), {Normal::right, Normal::forward}, {Normal::right, Normal::up}}) {
        std::vector<Vector3> circle;
        // The last index is included so that the strip returns to its start: 4 segments take five
        // points, at 0, 90, 180, 270 and 360 degrees.
        for (int index = 0; index <= numSegments; ++index) {
            // Multiplying the angle first matters, because index / numSegments alone would be an
            // integer division and give 0 for all but the last point.
            const Angle angle = Angle::degrees360 * index / numSegments;
            circle.push_back(position + sineAxis * (angle.Sin() * radius) + cosineAxis * (angle.Cos() * radius));
        }
        DrawLineStrip(circle, attributes);
    }
}

}
