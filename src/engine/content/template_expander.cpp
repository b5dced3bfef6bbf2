#include "engine/content/template_expander.h"

#include <algorithm>

#include "base/reflection.h"
#include "base/text.h"
#include "engine/content/content.h"

namespace Engine {
namespace {

constexpr int64_t maximumRepeats = 10'000;

void Merge(Json& target, Json changes) {
    const Json* newType = changes.Find("type");
    if (!target.IsObject() || !changes.IsObject() ||
        (newType && target.Find("type") && *newType != target.At("type"))) {
        target = std::move(changes);
        return;
    }
    for (auto& [name, value] : changes.Members()) {
        if (value.IsNull()) {
            target.Take(name);
        } else if (Json* present = target.Find(name)) {
            Merge(*present, std::move(value));
        } else {
            target.Set(name, std::move(value));
        }
    }
}

void Substitute(Json& json, const Json& parameters) {
    if (json.IsList()) {
        for (Json& item : json.Items()) Substitute(item, parameters);
    } else if (json.IsObject()) {
        std::vector<std::string> emptied;
        for (auto& [name, value] : json.Members()) {
            const bool wasNull = value.IsNull();
            Substitute(value, parameters);
            if (value.IsNull() && !wasNull) emptied.push_back(name);
        }
        for (const std::string& name : emptied) json.Take(name);
    } else if (json.IsText() && json.AsText().find('$') != std::string::npos) {
        std::string text = json.AsText();
        if (const Json* whole = text.front() == '$' ? parameters.Find(text.substr(1)) : nullptr) {
            json = *whole;
            return;
        }
        for (const auto& [name, value] : parameters.Members()) {
            text = Replace(text, "${" + name + "}", value.IsText() ? value.AsText() : value.ToString());
        }
        json = text;
    }
}

std::string NameOf(const Json& object) {
    const Json* name = object.Find("name");
    return name && name->IsText() ? name->AsText() : "";
}

/// The shallowest descendant whose path ends with `wanted`.
Json& FindDescendant(Json& root, const std::string& wanted) {
    using Level = std::vector<std::pair<std::string, Json*>>;
    for (Level level{{"", &root}}; !level.empty();) {
        Level below;
        for (const auto& [path, object] : level) {
            if (!object->Find("children")) continue;
            for (Json& child : object->Find("children")->Items())
                below.emplace_back(path + "/" + NameOf(child), &child);
        }
        const auto matches = [&](const auto& entry) { return entry.first.ends_with("/" + wanted); };
        if (std::ranges::count_if(below, matches) > 1) throw FormatError("several objects are called '" + wanted + "'");
        if (const auto found = std::ranges::find_if(below, matches); found != below.end()) return *found->second;
        level = std::move(below);
    }
    throw FormatError("there is no '" + wanted + "' to override");
}

std::vector<Json> Repeated(std::vector<Json> objects, const Json& repeat) {
    if (repeat.IsNull()) return objects;
    if (repeat.IsList()) {
        for (const Json& axis : repeat.Items()) objects = Repeated(std::move(objects), axis);
        return objects;
    }
    const int64_t count = repeat.At("count").AsInteger();
    if (count > maximumRepeats || count * std::ssize(objects) > maximumRepeats) throw FormatError("too many repeats");
    Vector3 step;
    if (const Json* written = repeat.Find("step")) Reader().Read(step, *written);

    std::vector<Json> stamped;
    for (int64_t i = 0; i < count; ++i) {
        for (Json object : objects) {
            Vector3 position;
            if (const Json* written = object.Find("position")) Reader().Read(position, *written);
            object.Set("position", Writer().Write(position + step * static_cast<float>(i)));
            stamped.push_back(std::move(object));
        }
    }
    return stamped;
}

}

std::vector<Json> TemplateExpander::ExpandAll(const Json& objects) {
    std::vector<Json> expanded;
    for (const Json& written : objects.Items()) {
        try {
            Json object = written;
            Json copies = object.Take("copies");
            if (copies.IsNull()) copies = Json::List({Json::Object()});
            for (const Json& difference : copies.Items()) {
                Json copy = object;
                Merge(copy, difference.IsList() ? Json::Object({{"position", difference}}) : difference);
                const Json repeat = copy.Take("repeat");
                std::vector<Json> one;
                one.push_back(ExpandOne(std::move(copy)));
                std::ranges::move(Repeated(std::move(one), repeat), std::back_inserter(expanded));
            }
        } catch (const FormatError& error) {
            if (NameOf(written).empty()) throw;
            throw FormatError(NameOf(written) + ": " + error.what());
        }
    }
    return expanded;
}

Json TemplateExpander::ExpandTemplate(const std::string& path, const Json& arguments) {
    const ContentFile* file = content.Files().Find(path, ".template.json");
    if (!file) throw FormatError("there is no template '" + path + "'");
    if (std::ranges::count(openTemplates, file->path)) throw FormatError("the template '" + path + "' contains itself");

    Json object = content.Document(*file);
    object.Take("abstract");
    Json parameters = object.Take("parameters");
    if (parameters.IsNull()) parameters = Json::Object();
    if (!arguments.IsNull()) {
        for (const auto& [name, value] : arguments.Members()) {
            if (!parameters.Find(name))
                throw FormatError("the template '" + path + "' has no parameter '" + name + "'");
            parameters.Set(name, value);
        }
    }
    if (!parameters.Members().empty()) Substitute(object, parameters);
    if (!object.Find("name")) object.Set("name", file->Stem());

    openTemplates.push_back(file->path);
    object = ExpandOne(std::move(object));
    openTemplates.pop_back();
    return object;
}

Json TemplateExpander::ExpandOne(Json object) {
    const Json source = object.Take("template");
    Json expanded = source.IsNull() ? Json::Object() : ExpandTemplate(source.AsText(), object.Take("with"));
    Apply(expanded, std::move(object));
    return expanded;
}

void TemplateExpander::Apply(Json& target, Json changes) {
    const Json children = changes.Take("children");
    Json overrides = changes.Take("overrides");
    for (auto& [name, value] : changes.Members()) {
        if (name == "rect") name = "RectTransform";
    }
    Merge(target, std::move(changes));

    if (!overrides.IsNull()) {
        for (auto& [path, inner] : overrides.Members()) Apply(FindDescendant(target, path), std::move(inner));
    }
    if (!children.IsNull()) {
        Json& list = target.Find("children") ? *target.Find("children") : target.Set("children", Json::List());
        for (Json& child : ExpandAll(children)) list.Add(std::move(child));
    }
}

}
