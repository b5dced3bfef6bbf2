#pragma once

#include "base/colour.h"
#include "game/ui/tweens/tweener.h"

namespace Game {

/// Tweens the colour of every graphic, label, renderer and light on its object.
class TweenColor : public Tweener {
public:
    static void Describe(Reflect<TweenColor>& type);

    Colour StartColor() const { return m_StartColor; }
    void SetStartColor(Colour value) { m_StartColor = value; }
    Colour EndColor() const { return m_EndColor; }
    void SetEndColor(Colour value) { m_EndColor = value; }

    void UpdateTween() override;

private:
    Colour m_StartColor = Colour::White();
    Colour m_EndColor = Colour::Black();
};

/// Tweens the world, local or anchored position.
class TweenPosition : public Tweener {
public:
    static void Describe(Reflect<TweenPosition>& type);

    void SetStartFromCurrent() { m_StartPosition = CurrentPosition(); }
    void SetEndFromCurrent() { m_EndPosition = CurrentPosition(); }

    void UpdateTween() override;

private:
    Vector3 CurrentPosition() const;

    Vector3 m_StartPosition;
    Vector3 m_EndPosition;
    bool m_LocalSpace = false;
    /// Only for a rectangle.
    bool m_Anchored = false;
};

/// Tweens the local Euler angles without wrapping them, so it can make whole turns.
class TweenRotate : public Tweener {
public:
    static void Describe(Reflect<TweenRotate>& type);

    void UpdateTween() override;

private:
    Vector3 m_StartEulers;
    Vector3 m_EndEulers;
};

/// Tweens the size of a rectangle.
class TweenSizeDelta : public Tweener {
public:
    static void Describe(Reflect<TweenSizeDelta>& type);

    void UpdateTween() override;

private:
    Vector2 m_StartSize;
    Vector2 m_EndSize;
};

}
