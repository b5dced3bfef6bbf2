#pragma once

#include <optional>

#include "base/rect.h"
#include "base/vector.h"
#include "engine/ui/immediate_gui.h"

/// What the debug layout's elements draw and how much room they take.
namespace Zelvoran::Gui {

using Base::Rect;
using Base::Vector2;
using Engine::GuiContent;
using Engine::GuiStyle;

/// Room around an element, inside the rectangle that the layout gives it.
struct GuiPadding {
    static const GuiPadding zero;

    Vector2 TopLeft() const { return {left, top}; }
    Vector2 BottomRight() const { return {right, bottom}; }
    Vector2 Size() const { return {left + right, top + bottom}; }
    Vector2 CalculatePaddedSize(Vector2 size) const { return size + Size(); }

    bool operator==(const GuiPadding&) const = default;

    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
};

/// Limits to an element's size in a horizontal row; a component of 0 sets no limit.
struct GuiAlignment {
    GuiAlignment() = default;
    GuiAlignment(float minX, float minY, float maxX, float maxY) : minSize(minX, minY), maxSize(maxX, maxY) {}

    static GuiAlignment FixedSize(float size) { return {size, size, size, size}; }
    static GuiAlignment FixedSize(float x, float y) { return {x, y, x, y}; }
    static GuiAlignment FixedWidth(float width) { return {width, 0, width, 0}; }
    static GuiAlignment FixedHeight(float height) { return {0, height, 0, height}; }

    float CalculateWidth(float width) const;
    float CalculateHeight(float height) const;

    Vector2 minSize{0, 0};
    Vector2 maxSize{0, 0};
};

/// What an element shows, in which style (none takes the element's own), with its padding and size limits.
struct GuiFormat {
    /// Top and bottom 1: what a format made without a padding gets.
    static const GuiPadding defaultPadding;

    GuiFormat() = default;
    GuiFormat(GuiContent content, std::optional<GuiStyle> style, float top, float left, float bottom, float right,
              std::optional<GuiAlignment> alignment = std::nullopt)
        : content(std::move(content)),
          style(std::move(style)),
          padding{top, left, bottom, right},
          alignment(alignment) {}
    GuiFormat(GuiContent content, std::optional<GuiStyle> style = std::nullopt)
        : content(std::move(content)), style(std::move(style)), padding(defaultPadding) {}
    GuiFormat(const std::string& text, std::optional<GuiStyle> style = std::nullopt)
        : GuiFormat(GuiContent(text), std::move(style)) {}
    GuiFormat(const char* text, std::optional<GuiStyle> style = std::nullopt)
        : GuiFormat(GuiContent(text), std::move(style)) {}
    explicit GuiFormat(GuiStyle style) : GuiFormat(GuiContent(), std::move(style)) {}

    /// No content and no style. Like the three below it, it has no padding at all.
    static GuiFormat Blank();
    /// In the current skin's style of that name.
    static GuiFormat Box();
    static GuiFormat Button();
    static GuiFormat Label();

    bool HasStyle() const { return style.has_value(); }
    bool HasContent() const { return content != GuiContent(); }
    Vector2 CalculatePaddedSize(Vector2 size) const { return padding.CalculatePaddedSize(size); }

    GuiContent content;
    std::optional<GuiStyle> style;
    GuiPadding padding;
    std::optional<GuiAlignment> alignment;
};

/// A place that the layout moves through as it hands out rectangles.
class IGuiPositioning {
public:
    virtual ~IGuiPositioning() = default;

    virtual Rect Position() const = 0;
    /// Each move takes the distance off the room left, so the far edges stay where they are.
    virtual void MoveHorizontal(float delta) = 0;
    virtual void MoveVertical(float delta) = 0;
    virtual void Move(Vector2 delta) = 0;
    virtual void Move(float deltaX, float deltaY) = 0;
};

class GuiPositioning : public IGuiPositioning {
public:
    static constexpr float indentSpacing = 10;

    GuiPositioning(Vector2 position, Vector2 size) : GuiPositioning(Rect{position.x, position.y, size.x, size.y}) {}
    GuiPositioning(float x, float y, float width, float height) : GuiPositioning(Rect{x, y, width, height}) {}
    explicit GuiPositioning(Rect position) : initialPosition(position), position(position) {}
    /// Starts where the other one is now, without its indent.
    explicit GuiPositioning(const IGuiPositioning& other) : GuiPositioning(other.Position()) {}
    GuiPositioning(const GuiPositioning& other) : GuiPositioning(other.Position()) {}
    GuiPositioning& operator=(const GuiPositioning&) = default;

    Rect Position() const override { return position; }
    void MoveHorizontal(float delta) override;
    void MoveVertical(float delta) override;
    void Move(Vector2 delta) override { Move(delta.x, delta.y); }
    void Move(float deltaX, float deltaY) override;

    /// Back to the first position, without indent.
    void Reset();
    int IndentLevel() const { return internalIndentLevel; }
    /// Each level moves the left edge `indentSpacing` to the right.
    void SetIndentLevel(int level);

    Rect initialPosition;
    Rect position;
    int internalIndentLevel = 0;
};

}
