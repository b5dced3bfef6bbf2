#pragma once

#include <vector>

#include "base/colour.h"
#include "framework/foundation/maths/normal.h"

/// Shapes made of the engine's debug lines.
namespace Zelvoran::Helper::DebugHelper {

/// What a line sets beyond its ends; what it leaves out is the engine's plain line.
struct LineAttributes {
    enum class Type { Default, Colour, ColourDuration, ColourDurationDepthTest };

    constexpr LineAttributes() = default;
    constexpr explicit LineAttributes(Base::Colour colour) : type(Type::Colour), colour(colour) {}
    constexpr LineAttributes(Base::Colour colour, float duration)
        : type(Type::ColourDuration), colour(colour), duration(duration) {}
    constexpr LineAttributes(Base::Colour colour, float duration, bool depthTest)
        : type(Type::ColourDurationDepthTest), colour(colour), duration(duration), depthTest(depthTest) {}

    Type type = Type::Default;
    Base::Colour colour = Base::Colour::White();
    /// In seconds; 0 is one frame.
    float duration = 0;
    /// Whether nearer surfaces hide the line. The engine's plain lines show through everything.
    bool depthTest = false;
};

constexpr LineAttributes defaultAttributes;

void DrawLine(Base::Vector3 start, Base::Vector3 end, const LineAttributes& attributes = defaultAttributes);
/// From the first point to each of the others.
void DrawLineFan(const std::vector<Base::Vector3>& points, const LineAttributes& attributes = defaultAttributes);
void DrawLineStrip(const std::vector<Base::Vector3>& points, const LineAttributes& attributes = defaultAttributes);

void DrawArrow(Base::Vector3 from, Base::Vector3 to, const LineAttributes& attributes = defaultAttributes);
void DrawArrow(Base::Vector3 from, Maths::Normal direction, const LineAttributes& attributes = defaultAttributes);
void DrawArrow(Base::Vector3 from, Maths::Normal direction, float length,
               const LineAttributes& attributes = defaultAttributes);

/// Each arm is `size` long.
void DrawCrosshair(Base::Vector3 position, float size, const LineAttributes& attributes = defaultAttributes);
/// A circle about each axis.
void DrawSphere(Base::Vector3 position, float radius, int numSegments,
                const LineAttributes& attributes = defaultAttributes);

}
