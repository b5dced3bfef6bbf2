/*
 * Holds the GLSL sources for meshes and for draw lists, and builds a variant for each set of
 * features that is asked for. `Use` turns the feature bits into `#define` lines, compiles the pair
 * once, keeps it in a map and makes it current, so that uniforms set next go to it. Meshes are lit
 * in their vertex shader; the fragment shaders apply shadow, picture and glyph edges.
 */
#include "engine/render/gl_programs.h"

#include <fmt/format.h>

#include "engine/render/glyph_coordinates.h"

namespace Engine::Gl {
namespace {

// Light is worked out for each vertex, both in the sun and in shadow; a pixel only chooses between the two.
constexpr std::string_view meshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColour;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
layout(location = 7) in vec4 colour;
layout(location = 8) in vec4 emission;
uniform mat4 toClip, toShadow;
uniform vec4 towardsSun, sun, sky, ground, shadowSettings;
out vec4 lit;
#if SHADOWED
out vec3 shaded, shadowPoint;
#endif
#if TEXTURED
out vec2 uv;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
    gl_Position = toClip * vec4(world, 1.0);
#if !DEPTH_ONLY
    mat3 cofactors = mat3(cross(rowY.xyz, rowZ.xyz), cross(rowZ.xyz, rowX.xyz), cross(rowX.xyz, rowY.xyz));
    vec3 facing = normalize(normal * cofactors) * (dot(rowX.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    vec4 surface = colour * vertexColour;
    vec3 ambient = mix(vec3(1.0), mix(ground.rgb, sky.rgb, facing.y * 0.5 + 0.5), emission.a);
    vec3 direct = sun.rgb * max(dot(facing, towardsSun.xyz), 0.0) * emission.a * surface.rgb * surface.a;
    lit = vec4((surface.rgb * ambient + emission.rgb) * surface.a + direct, surface.a);
#if SHADOWED
    shaded = lit.rgb - direct * shadowSettings.x;
    shadowPoint = (toShadow * vec4(world + facing * shadowSettings.y, 1.0)).xyz * 0.5 + 0.5;
#endif
#if TEXTURED
    uv = vertexUv;
#endif
#endif
})";

constexpr std::string_view meshFragment = R"(
in vec4 lit;
#if SHADOWED
in vec3 shaded, shadowPoint;
uniform highp sampler2DShadow shadowMap;
#endif
#if TEXTURED
in vec2 uv;
uniform sampler2D picture;
#endif
out vec4 result;

void main() {
#if !DEPTH_ONLY
    result = lit;
#if SHADOWED
    result.rgb = mix(shaded, lit.rgb, texture(shadowMap, shadowPoint));
#endif
#if TEXTURED
    result *= texture(picture, uv);
#endif
#endif
})";

// For glyphs `uv.x` also carries the growth, in steps of 2: 6.3 holds growth 3 and the coordinate
// 0.3. The 0.25 lets the coordinate run from -0.5 to just below 1.5 without being taken for
// another step. More growth lowers `edge`, which moves the outline outwards.
constexpr std::string_view listVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColour;
layout(location = 2) in vec2 vertexUv;
uniform mat4 toClip;
uniform vec4 tint, secondTint, gradientPlane;
out vec4 colour;
out vec2 uv;
#if GLYPHS
flat out float edge;
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
#if GRADIENT
    colour = vertexColour * mix(tint, secondTint, dot(gradientPlane, vec4(position, 1.0)));
#else
    colour = vertexColour * tint;
#endif
    colour.rgb *= colour.a;
    uv = vertexUv;
#if GLYPHS
    float growth = floor(uv.x * 0.5 + 0.25);
    uv.x -= growth * 2.0;
    edge = 0.5 - 0.5 * growth / GROWTH_STEPS;
#endif
})";

// `pixel` sets the width of a glyph's soft edge. Its cap of 2 * `edge` keeps places of alpha 0
// clear however small the text: -edge / (2 * edge) + 0.5 = 0. `ADDITIVE` writes alpha 0, so that
// blending keeps what lies behind in full and adds to it.
constexpr std::string_view listFragment = R"(
in vec4 colour;
in vec2 uv;
uniform sampler2D picture;
#if GLYPHS
flat in float edge;
#endif
out vec4 result;

void main() {
    result = colour;
#if GLYPHS || TEXTURED
    vec2 size = vec2(textureSize(picture, 0));
    vec2 texels = vec2(length(dFdx(uv) * size), length(dFdy(uv) * size));
#endif
#if GLYPHS
    float pixel = min((texels.x + texels.y) * 0.25 / SPREAD, 2.0 * edge);
    result *= clamp((texture(picture, uv).a - edge) / pixel + 0.5, 0.0, 1.0);
#elif TEXTURED
    // The sharper axis picks the mipmap, or the squeezed strips of a nine-slice frame would blur.
    result *= textureLod(picture, uv, clamp(log2(min(texels.x, texels.y) + 0.001) - 0.25, 0.0, 3.0));
#endif
#if GREYSCALE
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if ADDITIVE
    result.a = 0.0;
#endif
})";

// The reference stays good while `made` lives, since a map does not move its entries. If `Program`
// throws, nothing is entered and the next call tries again.
const Program& Use(std::map<int, Program>& made, int features, std::string_view vertex, std::string_view fragment) {
    if (!made.contains(features)) {
        std::string definitions = fmt::format("#define SPREAD {}.0\n#define GROWTH_STEPS {}.0\n",
                                              GlyphCoordinates::spread, GlyphCoordinates::growthSteps);
        int bit = 0;
        // Must follow the order of the bits in `Programs::Feature`: features 9 sets `TEXTURED` and
        // `GLYPHS` to 1 and the others to 0. Those are defined too, as `#if` on an unknown name is
        // an error in GLSL ES.
        for (const char* name : {"TEXTURED", "SHADOWED", "DEPTH_ONLY", "GLYPHS", "GREYSCALE", "GRADIENT", "ADDITIVE"}) {
            definitions += fmt::format("#define {} {}\n", name, features >> bit++ & 1);
        }
        made.try_emplace(features, vertex, fragment, definitions);
    }
    const Program& program = made.at(features);
    program.Use();
    return program;
}

}

const Program& Programs::UseForMeshes(int features) { return Use(forMeshes, features, meshVertex, meshFragment); }

const Program& Programs::UseForLists(int features) { return Use(forLists, features, listVertex, listFragment); }

}
