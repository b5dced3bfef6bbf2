/*
 * Turns a camera's view, or the overlay, into OpenGL draws. `PaintView` gathers the view in a
 * `ViewQueue`, then paints shadows, opaque meshes, blended items, debug lines and the camera's
 * lists, in that order; `PaintOverlay` draws its lists on the flat picture. Meshes go through
 * `DrawInstances` and lists through `PaintList`. `SetViewport` stores the viewport that `Clip` and
 * `PaintDebugLines` measure by, so it must come before them.
 */
#include "engine/render/gl_painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"

namespace Engine::Gl {
namespace {

/// What a light of intensity 1 adds: with the default sky, level ground then shows its material's colour.
constexpr float sunShare = 0.38f;
/// A surface looks for its shadow this many texels above itself, or it would shade itself in stripes.
constexpr float shadowLift = 1.2f;
constexpr int shadowUnit = 1;
constexpr float debugLinePixels = 2;

int FeatureOf(Shader shader) {
    switch (shader) {
        case Shader::Greyscale: return Programs::Greyscale;
        case Shader::Gradient: return Programs::Gradient;
        case Shader::Additive: return Programs::Additive;
        default: return 0;
    }
}

/// Gives 0 at the area's left and 1 at its right, or 0 at its top and 1 at its bottom.
Vector4 GradientPlane(const Rect& area, bool isVertical) {
    const Vector2 size = glm::max(area.Size(), 1e-6f);
    // The shader takes the dot product with (x, y, z, 1). For an area that starts at x 100 and is
    // 200 wide, the plane is (1/200, 0, 0, -0.5): x 100 gives 0 and x 300 gives 1.
    return isVertical ? Vector4(0, -1, 0, area.YMax()) / size.y : Vector4(1, 0, 0, -area.x) / size.x;
}

}

// Even with a shadow size of 0 the map gets a side of 4, so that its texture and the scissor
// inside its rim have a valid size.
Painter::Painter(DrawQuality quality)
    : cache(quality.samples), shadowMapSize(quality.shadowMapSize), shadowMap(std::max(shadowMapSize, 4)) {
    programs.UseForLists(Programs::Textured);
}

void Painter::PaintView(const Camera& camera, const Target& target) {
    const std::vector<Ref<Light>>& lights = Slot<RenderWorld>().lights;
    const Light* sceneLight = lights.empty() ? nullptr : lights.front().Get();
    const Light& light = sceneLight ? *sceneLight : defaultLight;
    const ViewQueue view(camera, sceneLight, shadowMapSize);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Suits colours multiplied by alpha: half-transparent red, (0.5, 0, 0, 0.5), over white gives
    // (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows go first because they switch framebuffer, viewport and scissor, which the lines
    // below set again for the target.
    if (view.worldToShadow) PaintShadows(view);

    target.BindScene();
    // Of the target's own size, which is smaller than the screen's when the screen is larger than the driver can draw.
    const Vector2 size = target.Size();
    // Through the scissor this also confines the clear below to the camera's part, so cameras can
    // share a target: two halves of a width of 1280 cover 0 to 640 and 640 to 1280.
    SetViewport(Rect::FromCorners(camera.viewport.Min() * size, camera.viewport.Max() * size));
    if (camera.clear != CameraClear::Nothing) {
        const Colour background = camera.backgroundColour;
        // A texture keeps the background's alpha, so the colour is multiplied by it; the screen is
        // opaque.
        const float alpha = camera.targetTexture ? background.a : 1;
        glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
        glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == CameraClear::Colour ? GL_COLOR_BUFFER_BIT : 0));
    }
    for (const auto& [kind, instances] : view.opaque.Groups()) PaintMeshes(view, light, kind, instances);

    glEnable(GL_BLEND);
    // Blended surfaces are tested against the opaque depths but write none, so one does not hide
    // another that is drawn after it.
    glDepthMask(GL_FALSE);
    PaintBlended(view, light);
    PaintDebugLines(camera, true);
    glDisable(GL_DEPTH_TEST);
    PaintDebugLines(camera, false);
    for (const DrawList* list : view.cameraLists) PaintList(*list, view.worldToClip * list->matrix);
    // `glClear` leaves depth alone while the mask is off, and `PaintScreen` may clear before the
    // next `PaintView` sets it.
    glDepthMask(GL_TRUE);
}

// Belongs after `Resolve`, which on a multisampled target would overwrite it. On a screen 1920
// wide, x 960 becomes 960 * 2 / 1920 - 1 = 0, the middle.
void Painter::PaintOverlay(const Target& target) {
    target.BindFlat();
    SetViewport(Rect::FromCorners({}, target.Size()));
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The lists are laid out in the screen's pixels, whatever the target's size.
    const Matrix4 pixelsToClip = glm::scale(glm::translate(Matrix4(), {-1, -1, 0}), {2.0f / Screen::Size(), 0});
    for (const DrawList* list : OverlayLists()) PaintList(*list, pixelsToClip * list->matrix);
}

void Painter::PaintShadows(const ViewQueue& view) {
    shadowMap.BindAndClear();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    programs.UseForMeshes(Programs::DepthOnly).Set("toClip", *view.worldToShadow);
    for (const auto& [kind, instances] : view.casters.Groups()) {
        DrawInstances(kind, instances);
        ++statistics.shadowDrawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0 + shadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
    // Texture binds go to the active unit; were it left at 1, a later picture could take the
    // shadow map's place.
    glActiveTexture(GL_TEXTURE0);
}

// Keeps the queue's order, on which blending depends, and so merges only neighbours of one kind:
// A, A, B, A takes three draws, not two.
void Painter::PaintBlended(const ViewQueue& view, const Light& light) {
    for (auto item = view.blended.begin(); item != view.blended.end();) {
        if (item->list) {
            PaintList(*item->list, view.worldToClip * item->matrix);
            ++item;
            continue;
        }
        const InstanceKind kind = item->kind;
        std::vector<MeshInstance> instances;
        for (; item != view.blended.end() && item->kind == kind; ++item) instances.push_back(item->instance);
        PaintMeshes(view, light, kind, instances);
    }
}

void Painter::PaintMeshes(const ViewQueue& view, const Light& light, const InstanceKind& kind,
                          std::span<const MeshInstance> instances) {
    const Program& program =
        programs.UseForMeshes((kind.texture ? Programs::Textured : 0) | (view.worldToShadow ? Programs::Shadowed : 0));
    program.Set("toClip", view.worldToClip);
    program.Set("towardsSun", Vector4(-view.sunDirection, 0));
    program.Set("sun", light.colour * (light.intensity * sunShare));
    program.Set("sky", light.skyColour);
    program.Set("ground", light.groundColour);
    if (view.worldToShadow) {
        program.Set("toShadow", *view.worldToShadow);
        program.Set("shadowSettings", Vector4(Clamp01(light.shadowStrength), view.shadowTexelSize * shadowLift, 0, 0));
        // Must not be the unit of `picture`, whose uniform is never set and so stays 0: samplers
        // of different types on one unit make the draw fail.
        program.Set("shadowMap", shadowUnit);
    }
    if (kind.texture) cache.Bind(*kind.texture);
    DrawInstances(kind, instances);

    ++statistics.drawCalls;
    statistics.instances += static_cast<int>(instances.size());
    statistics.triangles += static_cast<int>(instances.size() * kind.mesh->TriangleCount());
}

void Painter::DrawInstances(const InstanceKind& kind, std::span<const MeshInstance> instances) {
    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise. A mirroring transform reverses that, and without the switch its
    // near sides would be culled.
    glFrontFace(kind.isMirrored ? GL_CCW : GL_CW);
    cache.Bind(*kind.mesh, instances);
    glDrawElementsInstanced(GL_TRIANGLES, kind.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, instances.size());
}

void Painter::PaintList(const DrawList& list, const Matrix4& toClip) {
    glDisable(GL_CULL_FACE);
    cache.Bind(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Material& material = *(batch.state.material ? batch.state.material : Material::DefaultUi());
        const Shared<Texture>& texture = batch.state.texture ? batch.state.texture : material.MainTexture();
        int features = FeatureOf(material.GetShader());
        // White would only multiply by 1, so such batches take the shader variant that reads no
        // texture.
        if (texture && texture != Texture::White()) {
            cache.Bind(*texture);
            features |= texture->IsGlyphAtlas() ? Programs::Glyphs : Programs::Textured;
        }

        const Program& program = programs.UseForLists(features);
        program.Set("toClip", toClip);
        program.Set("tint", material.MainColour());
        if (features & Programs::Gradient) {
            program.Set("secondTint", material.GetColour("_SecondaryColor"));
            program.Set("gradientPlane", GradientPlane(batch.area, material.GetFloat("_Orientation") == 0));
        }
        Clip(batch.state.clip, toClip);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        ++statistics.drawCalls;
        statistics.triangles += batch.indexCount / 3;
    }
    // The scissor outlives the list, so it is opened to the whole viewport for the next draw.
    Clip(std::nullopt, toClip);
}

void Painter::PaintDebugLines(const Camera& camera, bool depthTest) {
    const Vector3 ahead = camera.GetTransform().Forward();
    DrawList ribbons;
    for (const DebugLine& line : Slot<RenderWorld>().debugLines) {
        if (line.depthTest != depthTest) continue;
        const Vector3 across = glm::cross(line.to - line.from, ahead);
        // Zero when the line has no length or runs along the view direction; normalising it would
        // give no usable number.
        if (across == Vector3()) continue;
        const auto edge = [&](Vector3 point, float side) {
            // The world size of one pixel at the point's depth. A view 10 high there, on 1000
            // pixels, gives 0.01, so each edge lies 0.01 from the line and the ribbon is 2 pixels
            // wide.
            const float pixel = camera.ViewHeightAt(camera.WorldToViewportPoint(point).z) / viewport.height;
            return DrawVertex{point + glm::normalize(across) * (side * pixel * debugLinePixels / 2), line.colour};
        };
        ribbons.AddQuad({}, std::array{edge(line.from, -1), edge(line.from, 1), edge(line.to, 1), edge(line.to, -1)});
    }
    if (!ribbons.Batches().empty()) PaintList(ribbons, camera.WorldToClip());
}

void Painter::SetViewport(const Rect& pixels) {
    // Rounding corners, not sizes, lets neighbours meet: a shared edge at 500.5 rounds alike for
    // both, with no gap or overlap.
    viewport = Rect::FromCorners(glm::round(pixels.Min()), glm::round(glm::max(pixels.Min(), pixels.Max())));
    glViewport(Saturate(viewport.x), Saturate(viewport.y), Saturate(viewport.width), Saturate(viewport.height));
    Clip(std::nullopt, {});
}

// The scissor is an upright box, so a turned area is clipped to the box round its corners. Clip
// positions of -0.5 to 0.5 become the fractions 0.25 to 0.75, which are pixels 200 to 600 of a
// viewport 800 wide. Without an area the whole viewport is open.
void Painter::Clip(const std::optional<Rect>& area, const Matrix4& toClip) const {
    Vector2 least(area ? 1 : 0);
    Vector2 greatest(area ? 0 : 1);
    if (area) {
        for (const Vector2& corner :
             {area->Min(), area->Max(), Vector2(area->x, area->YMax()), Vector2(area->XMax(), area->y)}) {
            const Vector4 projected = toClip * Vector4(corner, 0, 1);
            const Vector2 point =
                glm::clamp(Vector2(projected) / std::max(projected.w, 1e-6f) / 2.0f + 0.5f, 0.0f, 1.0f);
            least = glm::min(least, point);
            greatest = glm::max(greatest, point);
        }
        // The corners of an area with negative size would still span a box; this closes it, so
        // nothing is drawn.
        if (area->width <= 0 || area->height <= 0) greatest = least;
    }
    const Vector2Int from(glm::round(viewport.Min() + least * viewport.Size()));
    const Vector2Int to(glm::round(viewport.Min() + greatest * viewport.Size()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

}
