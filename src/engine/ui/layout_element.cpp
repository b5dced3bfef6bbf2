/*
 * Registers the element's fields for reflection and lets written data use a short form for fixed
 * sizes. `ExpandFixedSizes` rewrites that form into the ordinary field names, so the component
 * itself knows nothing of it.
 */
#include "engine/ui/layout_element.h"

#include "base/reflection.h"

namespace Engine {
namespace {

/// "width" and "height" fix a size: they stand for both its minimum and its preferred value.
Json ExpandFixedSizes(const Json& written) {
    if (!written.IsObject()) return written;
    Json fields = written;
    for (const auto& [name, suffix] : {std::pair("width", "Width"), std::pair("height", "Height")}) {
        const Json size = fields.Take(name);
        if (size.IsNull()) continue;
        for (const std::string prefix : {"min", "preferred"}) {
            // A field that is written out wins over the short form: "width" 100 beside "minWidth"
            // 40 leaves the minimum at 40 and sets "preferredWidth" to 100.
            if (!fields.Find(prefix + suffix)) fields.Set(prefix + suffix, size);
        }
    }
    return fields;
}

}

REGISTER_TYPE(Engine::LayoutElement);

void LayoutElement::Describe(Reflect<LayoutElement>& type) {
    type.Field("minWidth", &LayoutElement::minWidth);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    type.Field("minHeight", &LayoutElement::minHeight);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight);
    type.Field("layoutPriority", &LayoutElement::layoutPriority);
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Shorthand(ExpandFixedSizes);
}

}
