/*
 * Reads the parts of an authored mesh and adds their geometry to the whole. A part written as one
 * line of text is turned into the same fields that the long form has, so both are loaded alike.
 * `AddTo` then works out a matrix for each copy of the shape and appends the shape once for each.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "base/reflection.h"
#include "base/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr size_t maximumVertices = 2'000'000;

bool IsNumbers(const std::string& word) { return word.find_first_not_of("0123456789.,-") == word.npos; }

// A list such as "2,0.1,1" needs brackets to be JSON; a single number is parsed as it is.
Json Numbers(const std::string& word) { return Json::Parse(word.find(',') == word.npos ? word : "[" + word + "]"); }

// "wood" becomes "palette#wood", while a name that already has a slash or a hash is kept.
std::string InFolder(const std::string& name, const std::string& folder) {
    return name.find_first_of("/#") == name.npos ? folder + name : name;
}

/// "box wood on 0,0,1 2,0.1,1 turn 0,90,0 mirror times 3 1,0,0"
Json FieldsOfLine(const std::string& line) {
    std::vector<std::string> words = Split(line, " ");
    std::erase(words, "");
    size_t at = 0;
    // Takes the next word, so a keyword at the end of the line without its value is an error
    // rather than a read past the end.
    const auto next = [&]() -> const std::string& {
        if (at == words.size()) throw FormatError("'" + line + "' ends too early");
        return words[at++];
    };

    Json fields = Json::Object({{"mesh", InFolder(next(), "meshes/")}, {"repeats", Json::List()}});
    Vector3 position;
    Vector3 scale(1);
    bool stands = false;
    while (at < words.size()) {
        const std::string& word = next();
        if (word == "at" || word == "on") {
            stands = word == "on";
            Reader().Read(position, Numbers(next()));
        } else if (word == "turn") {
            fields.Set("rotation", Numbers(next()));
        } else if (word == "mirror") {
            fields.Set("mirror", true);
        } else if (word == "times") {
            // Values in braces are evaluated from left to right, so the count is read before the
            // step.
            fields.Find("repeats")->Add(Json::Object({{"count", Numbers(next())}, {"step", Numbers(next())}}));
        } else if (IsNumbers(word)) {
            // The order of these tests decides what a word means: keyword, size, colour, and only
            // then the name of a paint.
            Reader().Read(scale, Numbers(word));
        } else if (Colour::TryParse(word)) {
            fields.Set("colour", word);
        } else {
            fields.Set("paint", InFolder(word, "palette#"));
        }
    }
    // Done after the loop because the size may follow "on". For "on 0,0,1 2,0.1,1" the centre
    // rises by 0.05, so that a shape of height 1 about its origin stands at 0.
    if (stands) position.y += scale.y / 2;
    fields.Set("position", Writer().Write(position));
    fields.Set("scale", Writer().Write(scale));
    return fields;
}

}

void MeshPart::Repeat::Describe(Reflect<Repeat>& type) {
    type.Field("count", &Repeat::count);
    type.Field("step", &Repeat::step);
}

void MeshPart::Describe(Reflect<MeshPart>& type) {
    type.Field("primitive", &MeshPart::primitive);
    type.Field("sides", &MeshPart::sides);
    type.Field("faceted", &MeshPart::faceted);
    type.Field("mesh", &MeshPart::mesh);
    type.Field("position", &MeshPart::position);
    type.Field("rotation", &MeshPart::rotation);
    type.Field("scale", &MeshPart::scale);
    type.Field("colour", &MeshPart::colour);
    type.Field("paint", &MeshPart::paint);
    type.Field("mirror", &MeshPart::mirror);
    type.Field("repeats", &MeshPart::repeats);
    // A text that is just a primitive's name makes that primitive; a longer line names a mesh in
    // its first word.
    type.Shorthand([](const Json& json) {
        if (!json.IsText()) return json;
        return TryParseEnum<Primitive>(json.AsText()) ? Json::Object({{"primitive", json}})
                                                      : FieldsOfLine(json.AsText());
    });
}

void MeshPart::AddTo(MeshData& whole) const {
    const MeshData shape = mesh ? mesh->Data() : Shape();
    if (shape.vertices.empty()) throw InvalidOperationError("'" + mesh->Name() + "' is used before it is written");

    // Applied from right to left: scaled, turned, then moved.
    std::vector<Matrix4> placings{glm::scale(glm::translate(Matrix4(), position) * glm::mat4_cast(rotation), scale)};
    // Multiplied from the left, this mirrors the placed part in the whole mesh's x: one at x = 2
    // gets a twin at x = -2.
    if (mirror) placings.push_back(glm::scale(Matrix4(), {-1, 1, 1}) * placings.front());
    for (const Repeat& repeat : repeats) {
        // Each repeat copies all placings so far, and `row` is fixed first so that its own copies
        // are not copied again. A mirrored part with counts of 3 and 2 grows from 2 to 6 to 12.
        const size_t row = placings.size();
        // Checked before the placings are made, so that a huge count fails without filling the
        // memory. A count below 1 is taken as 1.
        if (whole.vertices.size() + shape.vertices.size() * row * std::max(repeat.count, 1) > maximumVertices) {
            throw ArgumentOutOfRangeError("the mesh has too many vertices");
        }
        for (int i = 1; i < repeat.count; ++i) {
            const Matrix4 shift = glm::translate(Matrix4(), repeat.step * static_cast<float>(i));
            for (size_t j = 0; j < row; ++j) placings.push_back(shift * placings[j]);
        }
    }
    for (const Matrix4& placing : placings) whole.Append(shape, placing, paint ? colour * paint->MainColour() : colour);
}

}
