/*
 * Turns the short form of a mesh renderer into its fields and supplies the mesh and default
 * material to draw with. `Expand` takes text and objects alike, so short mesh names and plain
 * colours work in both.
 */
#include "engine/render/mesh_renderer.h"

#include "base/reflection.h"
#include "base/text.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

REGISTER_TYPE(Engine::MeshRenderer);
REGISTER_TYPE(Engine::SkinnedMeshRenderer);

namespace Engine {
namespace {

Json FieldsOfWords(const std::string& text) {
    std::vector<std::string> words = Split(text, " ");
    std::erase(words, "");
    Json fields = Json::Object();
    // Needs a word before it, so "noshadow" alone is read as the name of a mesh.
    if (words.size() > 1 && words.back() == "noshadow") {
        fields.Set("castsShadows", false);
        words.pop_back();
    }
    if (words.empty() || words.size() > 2) throw FormatError("expected a mesh, a material and perhaps \"noshadow\"");
    fields.Set("mesh", words[0]);
    if (words.size() > 1) fields.Set("material", words[1]);
    return fields;
}

Json Expand(const Json& written) {
    Json fields = written.IsText() ? FieldsOfWords(written.AsText()) : written;
    Json* mesh = fields.Find("mesh");
    // "box" becomes "meshes/box"; a name with a slash or a hash is already complete.
    if (mesh && mesh->IsText() && mesh->AsText().find_first_of("/#") == std::string::npos) {
        *mesh = "meshes/" + mesh->AsText();
    }
    Json* material = fields.Find("material");
    // A colour in place of a material's name becomes a material written out with that colour.
    if (material && material->IsText() && Colour::TryParse(material->AsText())) {
        *material = Json::Object({{"colour", *material}});
    }
    return fields;
}

}

void MeshRenderer::Describe(Reflect<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh);
    type.Field("castsShadows", &MeshRenderer::castsShadows);
    type.Shorthand(Expand);
}

const Mesh* MeshRenderer::MeshToDraw() const { return mesh.Get(); }

const Shared<Material>& MeshRenderer::DefaultMaterial() const { return Material::Default(); }

}
