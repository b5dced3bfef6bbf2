/*
 * Shows the open on-screen keyboard's text in a canvas of its own. `ShowIfWanted` creates the
 * object and hands it the keyboard, `Build` makes the shade, field and label once, and `OnFrame`
 * then copies the text across each frame until the keyboard is no longer visible. The box polls
 * the keyboard and keeps no text itself.
 */
#include "engine/ui/keyboard_box.h"

#include "base/reflection.h"
#include "engine/scene/runtime.h"
#include "engine/text/rich_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr Colour shade(0, 0, 0, 0.55f);
constexpr Colour ink(0.1f, 0.13f, 0.2f);
constexpr float margin = 40;

struct ShownBox {
    Ref<KeyboardBox> box;
};

template <class T>
Ref<T> AddFillingChild(GameObject& parent, std::string name, float inset = 0) {
    // A positive inset moves the lower corner in and the upper corner back, leaving the same
    // margin on all four sides.
    const Ref<T> graphic = GameObject::Create(std::move(name), parent)->AddComponent<T>();
    graphic->GetRectTransform().Fill();
    graphic->GetRectTransform().SetOffsets(Vector2(inset), Vector2(-inset));
    return graphic;
}

}

REGISTER_TYPE(Engine::KeyboardBox);

void KeyboardBox::ShowIfWanted() {
    const Shared<OnScreenKeyboard> open = OnScreenKeyboard::Current();
    Ref<KeyboardBox>& box = Slot<ShownBox>().box;
    // The slot remembers the box, so repeated calls while it is there do not stack a second one.
    if (!open || open->Options().hideInput || box) return;
    const Ref<GameObject> root = GameObject::Create("Keyboard");
    root->KeepAcrossScenes();
    box = root->AddComponent<KeyboardBox>();
    // The keyboard must be set before `Build`, which reads its options.
    box->keyboard = open;
    box->Build();
}

void KeyboardBox::OnPointerClick(const PointerEvent& event) {
    // The hit is the root itself only for a click on the shade. A click on the field or its text
    // has that child as its hit and leaves the keyboard open.
    if (event.hit.object == &GetGameObject()) keyboard->Close(OnScreenKeyboard::Status::LostFocus);
}

void KeyboardBox::OnFrame() {
    // Returns at once, whatever ended the keyboard, so nothing is written to the label of an
    // object being destroyed.
    if (keyboard->GetStatus() != OnScreenKeyboard::Status::Visible) return Destroy(GetGameObject());
    const std::string& placeholder = keyboard->Options().placeholder;
    const bool showsPlaceholder = keyboard->Text().empty() && !placeholder.empty();
    label->SetText(showsPlaceholder ? placeholder : keyboard->DisplayText());
    label->SetColour(ink.WithAlpha(showsPlaceholder ? 0.4f : 1));
}

void KeyboardBox::Build() {
    GameObject& root = GetGameObject();
    root.AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<int>::max());
    root.AddComponent<CanvasScaler>();
    root.AddComponent<CanvasRaycaster>();
    // This image on the root is both the dimming and the surface that a click beside the field
    // lands on.
    root.AddComponent<Image>()->SetColour(shade);

    RectTransform& field = AddFillingChild<Image>(root, "Field", margin)->GetRectTransform();
    field.PlaceAgainstEdge(RectTransform::Edge::Bottom, margin, keyboard->Options().multiline ? 360 : 140);
    label = AddFillingChild<RichLabel>(field.GetGameObject(), "Text", margin / 2);
    // Typed text is shown literally, so markup that the player enters is not interpreted.
    label->SetRichText(false);
    label->SetAlignment(keyboard->Options().multiline ? TextAlignment::TopLeft : TextAlignment::Left);
    label->SetAutoSize(true);
    label->SetAutoSizeMaximum(52);
}

}
