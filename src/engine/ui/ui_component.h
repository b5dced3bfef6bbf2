#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component whose object has a rectangle.
class UiComponent : public Component {
public:
    const TypeInfo* RequiredTransform() const override;

    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

protected:
    /// Assigns and answers true only for a different value: populators write every property in every frame.
    template <class Value>
    static bool Assign(Value& field, const std::type_identity_t<Value>& value) {
        if (field == value) return false;
        field = value;
        return true;
    }
};

}
