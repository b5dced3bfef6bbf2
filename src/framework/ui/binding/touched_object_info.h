#pragma once

#include "framework/prelude.h"

namespace Zelvoran::Ui {

/// What lay under a pointer when it went down or up.
struct TouchedObjectInfo {
    bool HasObject() const { return static_cast<bool>(touchedObject); }
    bool IsPressable() const { return static_cast<bool>(relatedPressableObject); }

    Ref<GameObject> touchedObject;
    /// The object of the button on `touchedObject` or on its nearest ancestor.
    Ref<GameObject> relatedPressableObject;
};

}
