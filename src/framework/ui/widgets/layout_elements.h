#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "framework/ui/widgets/reference_scale.h"

namespace Zelvoran::Ui {

/// The base of the layout elements whose minimum and preferred sizes are authored in some other unit. The setters take
/// that unit; the getters give the canvas's.
class ConvertingLayoutElement : public Engine::LayoutElement {
public:
    float MinWidth() override { return Convert(LayoutElement::MinWidth()); }
    float PreferredWidth() override { return Convert(LayoutElement::PreferredWidth()); }
    float MinHeight() override { return Convert(LayoutElement::MinHeight()); }
    float PreferredHeight() override { return Convert(LayoutElement::PreferredHeight()); }

protected:
    virtual float Convert(float authored) const = 0;
};

/// A layout element whose sizes follow a reference rectangle.
class ScaledLayoutElement : public ConvertingLayoutElement, public ReferenceScale {
public:
    using Mode = ScaleMode;

    static void Describe(Reflect<ScaledLayoutElement>& type);

protected:
    float Convert(float authored) const override { return authored * Scale(); }
};

/// A scaled layout element that opens and closes over time. It starts closed.
class ResizableLayoutElement : public ScaledLayoutElement {
public:
    static void Describe(Reflect<ResizableLayoutElement>& type);

    /// With the expansion: on arriving, and at each step before that.
    Event<float> ElementHasResized;
    Event<float> ElementIsResizing;

    bool Active() const { return active; }
    bool Expanded() const { return targetExpansion == 1; }
    /// Grows from nothing, unless it is fully open.
    void Expand();
    void Contract();
    /// Without one, it runs on scaled time.
    void SetDeltaTimeFunction(std::function<float()> function) { deltaTimeFunction = std::move(function); }

    float FlexibleWidth() override { return Expansion(LayoutElement::FlexibleWidth()); }
    float FlexibleHeight() override { return Expansion(LayoutElement::FlexibleHeight()); }

    void OnFrame() override;

protected:
    float Convert(float authored) const override { return Expansion(ScaledLayoutElement::Convert(authored)); }

private:
    float Expansion(float size) const { return size >= 0 ? size * expansion : -1; }

    float expansion = 0;
    float targetExpansion = 0;
    float moveSpeed = 3;

    std::function<float()> deltaTimeFunction;
    bool active = true;
};

/// A layout element whose sizes are pixels of the screen.
class PixelLayoutElement : public ConvertingLayoutElement {
public:
    static void Describe(Reflect<PixelLayoutElement>& type);

    float Scale() const { return 1 / canvas->ScaleFactor(); }

protected:
    float Convert(float authored) const override { return authored * Scale(); }

private:
    Ref<Engine::Canvas> canvas;
};

/// A layout element whose sizes are points of 1/160 inch.
class PointLayoutElement : public PixelLayoutElement {
public:
    /// Pixels to a point; the base's scale applies as well.
    float Scale() const;

    void OnEnable() override;

protected:
    float Convert(float authored) const override { return PixelLayoutElement::Convert(authored) * Scale(); }

private:
    float devicePointDpi = 0;
};

/// A point-sized element that marks the room kept for a notch.
class IPhoneXNotchLayoutElement : public PointLayoutElement {
public:
    enum class Placement { Top, Bottom };
    enum class Orientation { Portrait, Landscape };

    static void Describe(Reflect<IPhoneXNotchLayoutElement>& type);

    Placement placement = Placement::Top;
    Orientation orientation = Orientation::Portrait;
};
DESCRIBE_ENUM(IPhoneXNotchLayoutElement::Placement, Top, Bottom)
DESCRIBE_ENUM(IPhoneXNotchLayoutElement::Orientation, Portrait, Landscape)

}
