#pragma once

#include "base/rect.h"
#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// A named place in a scroll view's content. Implemented by components.
class IUiLocator {
public:
    virtual ~IUiLocator() = default;

    virtual std::string Id() const = 0;
    /// In the content's own space.
    virtual Vector2 Position() const = 0;
    /// What a scroll view should show of it, in the content's own space: by default just the point.
    virtual Rect Area() const { return {Position().x, Position().y, 0, 0}; }
    virtual bool Active() const = 0;
};

using UiLocatorMap = OrderedMap<std::string, Ref<IUiLocator>>;

/// A component whose locators come and go, such as a list with its cells.
class IUiLocatorContainer {
public:
    virtual ~IUiLocatorContainer() = default;

    virtual UiLocatorMap GetLocators() const = 0;
};

}
