// Draws a scene or template of a content folder into a PNG file; docs/drawing.md shows how.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/text.h"
#include "engine/content/content.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/logger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "platform/clock.h"

namespace Preview {
namespace {

using namespace Engine;

constexpr double frameSeconds = 1.0 / 30;

struct Options {
    std::vector<std::string> folders;
    std::array<int, 2> size{540, 960};
    double seconds = 0;
    // Empty unless given, and then three numbers. Setting this or lookAt replaces the scene's own
    // cameras.
    std::vector<float> camera;
    std::vector<float> lookAt;
    // Used only by the camera that PlaceCamera makes, so a scene shown in its own view ignores it.
    float fieldOfView = 30;
    std::string names;
    std::string output;
};

Vector3 PointOf(const std::vector<float>& numbers) { return {numbers.at(0), numbers.at(1), numbers.at(2)}; }

void Show(const std::string& name) {
    if (Slot<Scenes>().LoadNow(name)) return;
    const Shared<GameObject> original = Slot<Content>().Load<GameObject>(name);
    if (!original) throw FileNotFoundError(fmt::format("There is no scene or template {}", name));

    Ref<GameObject> parent;
    // An interface template without a canvas of its own needs one above it to be laid out and
    // drawn. Anything else gets no parent.
    if (original->GetComponent<RectTransform>() && !original->GetComponent<Canvas>()) {
        parent = GameObject::Create("Canvas");
        parent->AddComponent<Canvas>();
    }
    Instantiate(*original, {.parent = parent})->SetActive(true);
}

Bounds BoundsOfEverything() {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : Slot<RenderWorld>().Renderers()) {
        const Bounds& bounds = renderer->GetBounds();
        // Starting from the first renderer keeps the origin out: things from x = 4 to 6 give 4 to
        // 6, not 0 to 6.
        if (!all) all = bounds;
        all->Encapsulate(bounds.Min());
        all->Encapsulate(bounds.Max());
    }
    return all.value_or(Bounds());
}

/// Leaves the scene's own view, unless it has none or another is asked for.
void PlaceCamera(const Options& options) {
    // Copied before the preview camera is added, so that one is neither switched off below nor
    // taken for the scene's own.
    const std::vector<Ref<Camera>> own = Slot<RenderWorld>().cameras;
    if (!own.empty() && options.camera.empty() && options.lookAt.empty()) return;
    for (const Ref<Camera>& camera : own) camera->SetEnabled(false);

    const Ref<GameObject> object = GameObject::Create("Preview Camera");
    object->SetTag("MainCamera");
    const Ref<Camera> camera = object->AddComponent<Camera>();
    camera->fieldOfView = options.fieldOfView;
    if (!own.empty()) camera->backgroundColour = own.front()->backgroundColour;

    const Bounds bounds = BoundsOfEverything();
    // At least 1, or an empty scene would put the camera right on its target, with no direction to
    // look in.
    const float span = std::max(glm::length(bounds.size), 1.0f);
    // ViewHeightAt(1) is the height seen one unit away, so the span divided by it is how far back
    // the span fills the height. A picture narrower than it is high needs more, to fit the width:
    // at 540 by 960 and 30 degrees, a span of 10 gives 10 / 0.536 / 0.5625, about 33.
    const float distance = span / camera->ViewHeightAt(1) / std::min(camera->Aspect(), 1.0f);
    const Vector3 target = options.lookAt.empty() ? bounds.centre : PointOf(options.lookAt);
    const Vector3 fittedPosition = target - FromEuler({35, 35, 0}) * Direction::forward * distance;
    object->GetTransform().SetPosition(options.camera.empty() ? fittedPosition : PointOf(options.camera));
    object->GetTransform().LookAt(target);
    // From the fitted position, this reaches a whole span beyond the target, so the far side of
    // the scene is not cut off.
    camera->farClip = std::max(camera->farClip, distance + span);
}

void Run(const Options& options) {
    const CaughtErrorListener listener([](std::string_view where, std::exception_ptr error) {
        fmt::print(stderr, "{}: {}\n", where, MessageOf(error));
    });
    Platform::Services services;
    auto& clock = services.Provide<Platform::Clock>(std::make_shared<Platform::SimulatedClock>());
    Runtime runtime(services);
    Slot<Logger>().SetEnabled(false);
    // Has to come before PlaceCamera, which fits the distance to the aspect of the picture.
    Screen::SetSize(options.size[0], options.size[1]);
    // OpenGL calls need a current context, so this is made before the renderer and destroyed after
    // it.
    const OffscreenContext context;
    GlRenderer renderer;
    renderer.SetDrawsEveryFrame(false);

    for (const std::string& folder : options.folders) Slot<Content>().Files().Mount(folder);
    for (const std::string& name : Split(options.names, "+")) Show(name);
    PlaceCamera(options);
    // Start hooks and the layout that follows them take two frames.
    for (int frames = 2 + CeilToInt(options.seconds / frameSeconds); frames > 0; --frames) {
        // With 0.05 seconds asked for, 1.5 frames are rounded up to 2, so 4 run in all.
        clock.Advance(frameSeconds);
        runtime.RunFrame();
    }

    GrabScreen().SavePng(options.output);
    const DrawStatistics& drawn = renderer.Statistics();
    fmt::print("{}: {} draws, {} meshes, {} triangles\n", options.output, drawn.drawCalls, drawn.instances,
               drawn.triangles);
}

}
}

int main(int argumentCount, char** arguments) {
    Preview::Options options;
    CLI::App app("Draws a scene or template into a PNG file.");
    // If extra arguments were allowed, a list option would also swallow the name and the output
    // that follow it.
    app.add_option("--content", options.folders, "A content folder; later ones hide files of earlier ones")
        ->required()
        ->allow_extra_args(false);
    app.add_option("--size", options.size, "WIDTHxHEIGHT")->delimiter('x');
    app.add_option("--seconds", options.seconds, "How long to run first");
    app.add_option("--camera", options.camera, "x,y,z")->delimiter(',')->expected(3)->allow_extra_args(false);
    app.add_option("--look-at", options.lookAt, "x,y,z")->delimiter(',')->expected(3)->allow_extra_args(false);
    app.add_option("--fov", options.fieldOfView, "The vertical field of view of that camera");
    app.add_option("name", options.names, "A scene or template, or several joined by +")->required();
    app.add_option("output", options.output, "The PNG file")->required();
    // Returns from main by itself on bad arguments or a call for help.
    CLI11_PARSE(app, argumentCount, arguments);

    try {
        Preview::Run(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
