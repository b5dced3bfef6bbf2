#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// A component that takes part in layout, and has it rebuilt whenever it comes, goes or changes.
class LayoutComponent : public UiComponent {
public:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { Layout::MarkForRebuild(GetRectTransform()); }
    void OnParentChanged() override { SetDirty(); }
    void OnAnimated() override { SetDirty(); }

protected:
    void SetDirty() {
        if (IsActiveAndEnabled()) Layout::MarkForRebuild(GetRectTransform());
    }
    template <class Value>
    void Change(Value& field, const std::type_identity_t<Value>& value) {
        if (Assign(field, value)) SetDirty();
    }
};

}
