/*
 * Registers a font's fields for loading, supplies the default font from a slot, and checks the
 * typeface on load.
 */
#include "engine/text/font.h"

#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "engine/text/typeface.h"

REGISTER_TYPE(Engine::Font);

namespace Engine {
namespace {

struct DefaultFont {
    Shared<Font> font = CreateAsset<Font>();
};

}

void Font::Describe(Reflect<Font>& type) {
    type.Field("family", &Font::family);
    type.Field("weight", &Font::weight);
    type.Field("nativeSize", &Font::nativeSize);
    type.Field("sprites", &Font::sprites);
}

const Shared<Font>& Font::Default() { return Slot<DefaultFont>().font; }

// The result is dropped: the lookup is for its error, so that a missing family shows up on
// loading.
void Font::OnAfterLoad() { Slot<Typefaces>().Find(family, weight); }

}
