#pragma once

#include "base/colour.h"
#include "game/ui/tweens/tweener.h"

namespace Game {

/// Tweens the colour of every graphic, label, renderer and light on its object.
class TweenColor : public Tweener {
public:
    static void Describe(Reflect<TweenColor>& type);

    Colour startColor = Colour::White();
    Colour endColor = Colour::Black();

private:
    void UpdateTween() override;
};

/// Tweens the world, local or anchored position.
class TweenPosition : public Tweener {
public:
    static void Describe(Reflect<TweenPosition>& type);

    void SetStartFromCurrent() { startPosition = CurrentPosition(); }
    void SetEndFromCurrent() { endPosition = CurrentPosition(); }

private:
    void UpdateTween() override;
    Vector3 CurrentPosition() const;

    Vector3 startPosition;
    Vector3 endPosition;
    bool localSpace = false;
    /// Only for a rectangle.
    bool anchored = false;
};

/// Tweens the local Euler angles without wrapping them, so it can make whole turns.
class TweenRotate : public Tweener {
public:
    static void Describe(Reflect<TweenRotate>& type);

private:
    void UpdateTween() override;

    Vector3 startEulers;
    Vector3 endEulers;
};

/// Tweens the size of a rectangle.
class TweenSizeDelta : public Tweener {
public:
    static void Describe(Reflect<TweenSizeDelta>& type);

private:
    void UpdateTween() override;

    Vector2 startSize;
    Vector2 endSize;
};

}
