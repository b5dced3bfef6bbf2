#include "engine/ui/immediate_gui.h"

#include <imgui.h>

#include <cfloat>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/text/font.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

/// The two sizes at which the font is rasterised; others are scaled from the nearest larger.
constexpr float smallFontPixels = 20;
constexpr float largeFontPixels = 48;
/// Over every canvas.
constexpr int guiSortingOrder = 32000;
constexpr float disabledAlpha = 0.5f;
constexpr float checkSpacing = 4;

ImU32 Packed(Colour colour, float alpha) {
    const Colour32 packed(colour.WithAlpha(colour.a * alpha));
    return IM_COL32(packed.r, packed.g, packed.b, packed.a);
}

ImVec2 Corner(Vector2 point) { return {point.x, point.y}; }

/// The state of this launch's immediate-mode controls: `Slot<GuiState>()`. Made on first use, it starts a frame of
/// controls at every frame's input and turns it into triangles just before drawing, or at the end of a frame that is
/// not drawn.
class GuiState : public Tracked {
public:
    GuiState();
    ~GuiState() override;
    GuiState(const GuiState&) = delete;

    /// Opens a frame of controls unless one is open, and makes this launch's the current context. Each frame's input
    /// opens a new one.
    void Open();
    ImFont& FontFor(float pixels) const { return *(pixels <= smallFontPixels ? small : large); }
    float FontPixels(const GuiStyle& style) const {
        return static_cast<float>(style.fontSize > 0 ? style.fontSize : skin.fontSize);
    }
    /// A new id for each control of the frame, in the order of the calls.
    int NextControl() { return ++controlCount; }

    GuiSkin skin;
    bool enabled = true;

private:
    void LoadFonts();
    /// A new frame of the one window that holds every control, with the pointer in the controls' pixels.
    void BeginControls(Vector2 pointer, bool isDown);
    void Close();

    ImGuiContext* context;
    /// The atlas reads the font from here.
    std::string fontFile;
    ImFont* small = nullptr;
    ImFont* large = nullptr;
    Shared<Texture> atlas;
    DrawList list;
    int controlCount = 0;
    bool isOpen = false;
};

GuiState::GuiState() : context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    LoadFonts();

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // The atlas's first row is where its texture coordinates begin, and so is a picture's.
    Picture picture(width, height);
    std::memcpy(picture.pixels.data(), pixels, picture.pixels.size() * sizeof(Colour32));
    atlas = CreateAsset<Texture>(std::move(picture));

    // A control is hovered only in a window that an earlier frame made, so a first frame makes it, away from the
    // pointer; a press in the next one is then seen.
    io.DeltaTime = 1e-4f;
    BeginControls({-FLT_MAX, -FLT_MAX}, false);
    ImGui::End();
    ImGui::EndFrame();

    list.space = DrawSpace::Overlay;
    list.sortingOrder = guiSortingOrder;
    list.SetShown(true);
    // The input begins each frame before the controls read it, even when they are used first.
    Slot<Input>();
    // A frame opened between frames, by a first use before any frame ran, read the pointer of no frame: it is dropped.
    Runtime::Current().Phase(FramePhase::Input).Add(this, [this] {
        Close();
        Open();
    });
    Slot<RenderWorld>().WillDraw.Add(this, [this] { Close(); });
    Runtime::Current().Phase(FramePhase::Overlay).Add(this, [this] { Close(); });
}

GuiState::~GuiState() { ImGui::DestroyContext(context); }

void GuiState::LoadFonts() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    int index = 0;
    try {
        const Typeface& typeface = Slot<Typefaces>().Find(Font::Default()->family, Font::Default()->weight);
        std::ifstream stream(typeface.File(), std::ios::binary);
        fontFile.assign(std::istreambuf_iterator<char>(stream), {});
        index = typeface.Index();
    } catch (const Error&) {
        fontFile.clear();
    }
    if (fontFile.empty()) {
        small = large = fonts.AddFontDefault();
        return;
    }
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    config.FontNo = index;
    for (const auto& [font, pixels] : {std::pair(&small, smallFontPixels), {&large, largeFontPixels}}) {
        *font = fonts.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), pixels, &config);
    }
}

void GuiState::Open() {
    ImGui::SetCurrentContext(context);
    if (isOpen) return;
    ImGuiIO& io = ImGui::GetIO();
    const Input& input = Slot<Input>();
    const Vector2 pointer = input.PointerPosition();
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    BeginControls({pointer.x, static_cast<float>(Screen::Height()) - pointer.y}, input.PrimaryIsDown());
    controlCount = 0;
    isOpen = true;
}

void GuiState::BeginControls(Vector2 pointer, bool isDown) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    io.MousePos = Corner(pointer);
    io.MouseDown[0] = isDown;
    ImGui::NewFrame();

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("controls", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::PopStyleVar(2);
}

void GuiState::Close() {
    if (!isOpen) return;
    ImGui::SetCurrentContext(context);
    ImGui::End();
    ImGui::Render();
    isOpen = false;

    list.Clear();
    // From the controls' pixels, y down, to the screen's, y up.
    list.matrix = glm::scale(glm::translate(Matrix4(1), {0, static_cast<float>(Screen::Height()), 0}), {1, -1, 1});
    const ImDrawData& data = *ImGui::GetDrawData();
    std::vector<DrawVertex> vertices;
    std::vector<int> triangles;
    for (int listIndex = 0; listIndex < data.CmdListsCount; ++listIndex) {
        const ImDrawList& commands = *data.CmdLists[listIndex];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            vertices.clear();
            triangles.clear();
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                const ImDrawVert& vertex =
                    commands.VtxBuffer[command.VtxOffset + commands.IdxBuffer[command.IdxOffset + i]];
                const ImU32 colour = vertex.col;
                vertices.push_back({{vertex.pos.x, vertex.pos.y, 0},
                                    {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                     static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 24)},
                                    {vertex.uv.x, vertex.uv.y}});
                triangles.push_back(static_cast<int>(i));
            }
            const ImVec4& clip = command.ClipRect;
            list.Add({.texture = atlas, .clip = Rect::FromCorners({clip.x, clip.y}, {clip.z, clip.w})}, vertices,
                     triangles);
        }
    }
}

GuiState& State() {
    GuiState& state = Slot<GuiState>();
    state.Open();
    return state;
}

/// The text's place within the padded rectangle, by its anchor.
Vector2 TextCorner(Rect inner, Vector2 textSize, TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {inner.x + (inner.width - textSize.x) * column / 2.f, inner.y + (inner.height - textSize.y) * row / 2.f};
}

/// Draws the background and the text; `leftInset` keeps room at the left for a toggle's box.
void Paint(const GuiState& state, Rect position, const GuiContent& content, const GuiStyle& style, Colour background,
           float leftInset = 0) {
    ImDrawList& drawing = *ImGui::GetWindowDrawList();
    const float alpha = state.enabled ? 1 : disabledAlpha;
    const Vector2 least = position.Min();
    const Vector2 most = position.Max();
    if (background.a > 0) drawing.AddRectFilled(Corner(least), Corner(most), Packed(background, alpha));
    if (content.text.empty()) return;

    const float pixels = state.FontPixels(style);
    const ImFont& font = state.FontFor(pixels);
    const char* text = content.text.c_str();
    const ImVec2 size = font.CalcTextSizeA(pixels, FLT_MAX, 0, text);
    const Rect inner = Rect::FromCorners(least + Vector2(style.padding.left + leftInset, style.padding.top),
                                         most - Vector2(style.padding.right, style.padding.bottom));
    const Vector2 corner = TextCorner(inner, {size.x, size.y}, style.alignment);
    drawing.PushClipRect(Corner(least), Corner(most), true);
    drawing.AddText(&font, pixels, Corner(glm::round(corner)), Packed(style.textColour, alpha), text);
    drawing.PopClipRect();
}

/// Whether a click on the rectangle ended in this frame, and whether the pointer is over it or holds it.
struct Clicks {
    bool clicked = false;
    bool hovered = false;
    bool held = false;
};

Clicks Interact(GuiState& state, Rect position) {
    const int id = state.NextControl();
    if (position.width <= 0 || position.height <= 0) return {};
    ImGui::SetCursorScreenPos(Corner(position.Min()));
    ImGui::PushID(id);
    ImGui::BeginDisabled(!state.enabled);
    Clicks clicks;
    clicks.clicked = ImGui::InvisibleButton("control", {position.width, position.height});
    clicks.hovered = ImGui::IsItemHovered();
    clicks.held = ImGui::IsItemActive();
    ImGui::EndDisabled();
    ImGui::PopID();
    return clicks;
}

Colour BackgroundOf(const GuiStyle& style, const Clicks& clicks) {
    if (clicks.held && style.activeBackground.a > 0) return style.activeBackground;
    if (clicks.hovered && style.hoverBackground.a > 0) return style.hoverBackground;
    return style.background;
}

}

Vector2 GuiStyle::CalcSize(const GuiContent& content) const {
    const GuiState& state = Slot<GuiState>();
    const float pixels = state.FontPixels(*this);
    const ImVec2 text = content.text.empty()
                            ? ImVec2(0, 0)
                            : state.FontFor(pixels).CalcTextSizeA(pixels, FLT_MAX, 0, content.text.c_str());
    return {text.x + padding.left + padding.right, text.y + padding.top + padding.bottom};
}

GuiSkin::GuiSkin() {
    const Colour panel(0.16f, 0.16f, 0.18f, 0.85f);
    const Colour text(0.92f, 0.92f, 0.92f);
    box = {.name = "box",
           .alignment = TextAnchor::UpperCenter,
           .textColour = text,
           .background = panel,
           .padding = {4, 4, 4, 4}};
    button = {.name = "button",
              .alignment = TextAnchor::MiddleCenter,
              .textColour = text,
              .background = Colour(0.3f, 0.3f, 0.34f),
              .hoverBackground = Colour(0.38f, 0.38f, 0.44f),
              .activeBackground = Colour(0.22f, 0.22f, 0.26f),
              .padding = {6, 6, 3, 3}};
    label = {.name = "label", .textColour = text, .padding = {2, 2, 2, 2}};
    toggle = {.name = "toggle", .alignment = TextAnchor::MiddleLeft, .textColour = text, .padding = {2, 2, 2, 2}};
}

GuiSkin& ImmediateGui::Skin() { return Slot<GuiState>().skin; }

bool ImmediateGui::Enabled() { return Slot<GuiState>().enabled; }

void ImmediateGui::SetEnabled(bool enabled) { Slot<GuiState>().enabled = enabled; }

void ImmediateGui::Label(Rect position, const GuiContent& content, const GuiStyle& style) {
    const GuiState& state = State();
    Paint(state, position, content, style, style.background);
}

void ImmediateGui::Box(Rect position, const GuiContent& content, const GuiStyle& style) {
    const GuiState& state = State();
    Paint(state, position, content, style, style.background);
}

bool ImmediateGui::Button(Rect position, const GuiContent& content, const GuiStyle& style) {
    GuiState& state = State();
    const Clicks clicks = Interact(state, position);
    Paint(state, position, content, style, BackgroundOf(style, clicks));
    return clicks.clicked;
}

bool ImmediateGui::Toggle(Rect position, bool value, const GuiContent& content, const GuiStyle& style) {
    GuiState& state = State();
    const Clicks clicks = Interact(state, position);
    const bool shown = clicks.clicked ? !value : value;

    const float side = std::min(state.FontPixels(style), position.height - style.padding.top - style.padding.bottom);
    Paint(state, position, content, style, BackgroundOf(style, clicks), std::max(side, 0.f) + checkSpacing);
    if (side > 0) {
        ImDrawList& drawing = *ImGui::GetWindowDrawList();
        const float alpha = state.enabled ? 1 : disabledAlpha;
        const Vector2 least(position.x + style.padding.left, position.y + (position.height - side) / 2);
        drawing.AddRect(Corner(least), Corner(least + Vector2(side)), Packed(style.textColour, alpha), 0, 0, 2);
        if (shown) {
            const float inset = side / 4;
            drawing.AddRectFilled(Corner(least + Vector2(inset)), Corner(least + Vector2(side - inset)),
                                  Packed(style.textColour, alpha));
        }
    }
    return shown;
}

}
