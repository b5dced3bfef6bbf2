// The populators of pictures, colours, materials and fills.

#include "framework/ui/populators/image_populators.h"

#include "base/reflection.h"
#include "framework/ui/widgets/zelvoran_image.h"

namespace Zelvoran::Ui {

void UiImagePopulator::Refresh() {
    SetImageSprite(sprite.Value());
    UiImagePopulatorOf::Refresh();
    SetImageMaterial(material.Value());
    SetFillAmount(fillAmount.Value());
}

void UiImagePopulator::Initialise() {
    // The base call fills colour and disabled, which the base refresh reads. The fallbacks below
    // come off the image itself, so they are read before a refresh writes to it.
    UiImagePopulatorOf::Initialise();
    sprite = {data->sprite, ImageSprite()};
    material = {data->material, ImageMaterial()};
    fillAmount = {data->fillAmount, FillAmount()};
}

void UiSequencePopulator::Refresh() {
    const SpriteArray& frames = spriteArray.Value();
    // ChooseFrame needs a count of at least 1, as the timed one takes a remainder by it and the
    // manual one clamps to count - 1. At 2.5 seconds and speed 24 the timed one gets 60, which is
    // frame 4 of 8; a manual index of 9 gives frame 7.
    if (frames && !frames->empty()) SetImageSprite(frames->at(ChooseFrame(std::ssize(*frames))));
    UiImagePopulatorOf::Refresh();
}

void UiSequencePopulator::Initialise() {
    UiImagePopulatorOf::Initialise();
    // The fallback is a single frame holding the present sprite, so either way of choosing lands
    // on frame 0 and the picture stays.
    spriteArray = {data->spriteArray, MakeShared<std::vector<Shared<Sprite>>>(1, ImageSprite())};
    speed = {data->speed, 24};
    index = {data->index, 0};
}

void UiPhasePopulatorImage::Refresh() {
    // The index wraps, so with 2 states the sibling at 5 takes state 1. Setup turns down an empty
    // list, which would make this a remainder by zero.
    const State& state = stateList[phaseTransform->GetGameObject().SiblingIndex() % stateList.size()];
    // A state without a node puts the captured look back, as the row may have shown another state
    // before its place changed.
    SetImageSprite(state.imageData ? state.spriteValue.Value() : defaultSprite);
    SetImageColor(state.imageData ? state.colourValue.Value() : defaultColour);
}

bool UiPhasePopulatorImage::Setup() {
    if (!phaseTransform || !HasImage() || stateList.empty()) return false;
    defaultSprite = ImageSprite();
    defaultColour = ImageColor();
    for (State& state : stateList) {
        if (!state.imageData) continue;
        state.spriteValue = {state.imageData->sprite, defaultSprite};
        state.colourValue = {state.imageData->colour, defaultColour};
    }
    return true;
}

void UIMaterialPopulator::Refresh() {
    for (const auto& value : data->colourShaderValue) {
        if (value.Assigned()) material->SetColour(value.ShaderName(), value.Value());
    }
    for (const auto& value : data->floatShaderValue) {
        if (value.Assigned()) material->SetFloat(value.ShaderName(), value.Value());
    }
}

void Ui3dMeshPopulator::Initialise() {
    for (const auto& [name, colour] : data->ShaderColourMap()) {
        shaderColourValueMap.Add(name, {colour, target->GetMaterial()->GetColour(name)});
    }
}

void UiProgressPopulator::Describe(Reflect<UiProgressPopulator>& type) {
    DescribeNode(type, "progressData");
    type.Field("progressBar", &UiProgressPopulator::progressBar);
    type.Field("filledImage", &UiProgressPopulator::filledImage);
    type.Field("filledZelvoranImage", &UiProgressPopulator::filledZelvoranImage);
}

// Each step runs only while no target is known, so an authored reference stops the search, and a
// component found on the object stops the later steps.
void UiProgressPopulator::OnAfterLoad() {
    if (!HasTarget()) progressBar = GetComponent<ProgressBarScaler>();
    if (!HasTarget()) filledZelvoranImage = GetComponent<ZelvoranImage>();
    if (!HasTarget()) DefaultToOwn(filledImage);
}

void UiProgressPopulator::Refresh() {
    currentProgress = Evaluate(currentProgress, data->Progress());
    if (progressBar) progressBar->progress = currentProgress;
    if (filledImage) filledImage->SetFillAmount(currentProgress);
    if (filledZelvoranImage) filledZelvoranImage->SetFillAmount(currentProgress);
}

void UiProgressPopulator::Initialise() {
    // Setup has made sure of a target, so with neither a bar nor a toolkit image the last branch
    // has its image.
    currentProgress = progressBar   ? progressBar->progress
                      : filledImage ? filledImage->FillAmount()
                                    : filledZelvoranImage->FillAmount();
    progress = {data->progressValue, currentProgress};
}

REGISTER_TYPE(UiImagePopulator);
REGISTER_TYPE(UiImageSequencePopulator);
REGISTER_TYPE(UiManualImageSequencePopulator);
REGISTER_TYPE(UiPhasePopulatorImage);
REGISTER_TYPE(UiRawImagePopulator);
REGISTER_TYPE(UIMaterialPopulator);
REGISTER_TYPE(UiOutlinePopulator);
REGISTER_TYPE(Ui3dMeshPopulator);
REGISTER_TYPE(UiParticlesPopulator);
REGISTER_TYPE(UiProgressPopulator);
}
