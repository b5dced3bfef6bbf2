#pragma once

#include <string>
#include <vector>

#include "base/json.h"

namespace Engine {

class Content;

/// Turns objects as they are written into plain trees, without templates, parameters, overrides, copies or repeats.
class TemplateExpander {
public:
    explicit TemplateExpander(Content& content) : content(content) {}

    /// Throws `FormatError`, with the objects and templates that lead to the fault.
    std::vector<Base::Json> ExpandAll(const Base::Json& objects);
    Base::Json ExpandTemplate(const std::string& path, const Base::Json& arguments);

private:
    Base::Json ExpandOne(Base::Json object);
    void Apply(Base::Json& target, Base::Json changes);

    Content& content;
    std::vector<std::string> openTemplates;
};

}
