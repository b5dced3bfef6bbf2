// The populators of pictures, colours, materials and fills. Only content names them.

#include "base/reflection.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/ui_particles.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/populators/image_target.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/populators/ui_prefab_controller.h"
#include "framework/ui/widgets/progress_bar_scaler.h"
#include "framework/ui/widgets/zelvoran_image.h"

namespace Zelvoran::Ui {
namespace {

using Engine::Material;
using Engine::Sprite;

/// What a still image and a sequence have in common: a colour, and being shown at all.
template <class TNode>
class UiImagePopulatorOf : public UiPopulatorOf<TNode>, public ImageTarget {
public:
    void OnAfterLoad() override { DefaultToImageOn(this->GetGameObject()); }
    void Refresh() override {
        SetImageColor(colour.Value());
        SetImageEnabled(!disabled.Value());
    }

protected:
    bool Setup() override { return HasImage() && UiPopulatorOf<TNode>::Setup(); }
    void Initialise() override {
        colour = {this->data->colour, ImageColor()};
        disabled = {this->data->disabled, !ImageEnabled()};
    }

    ElementValue<Colour> colour;
    ElementValue<bool> disabled;
};

class UiImagePopulator : public UiImagePopulatorOf<UiDataStorageNodeImage> {
public:
    static void Describe(Reflect<UiImagePopulator>& type) { DescribeNode(type, "imageData"); }

    void Refresh() override {
        SetImageSprite(sprite.Value());
        UiImagePopulatorOf::Refresh();
        SetImageMaterial(material.Value());
        SetFillAmount(fillAmount.Value());
    }

private:
    void Initialise() override {
        UiImagePopulatorOf::Initialise();
        sprite = {data->sprite, ImageSprite()};
        material = {data->material, ImageMaterial()};
        fillAmount = {data->fillAmount, FillAmount()};
    }
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(sprite, colour, disabled, material, fillAmount); }

    ElementValue<Shared<Sprite>> sprite;
    ElementValue<Shared<Material>> material;
    ElementValue<float> fillAmount;
};

/// Shows one of the node's frames; with none, the sprite stays.
class UiSequencePopulator : public UiImagePopulatorOf<UiDataStorageNodeImageSequence> {
public:
    static void Describe(Reflect<UiSequencePopulator>& type) { DescribeNode(type, "imageSequenceData"); }

    void Refresh() override {
        const SpriteArray& frames = spriteArray.Value();
        if (frames && !frames->empty()) SetImageSprite(frames->at(ChooseFrame(std::ssize(*frames))));
        UiImagePopulatorOf::Refresh();
    }

protected:
    virtual int64_t ChooseFrame(int64_t count) const = 0;

    void Initialise() override {
        UiImagePopulatorOf::Initialise();
        spriteArray = {data->spriteArray, MakeShared<std::vector<Shared<Sprite>>>(1, ImageSprite())};
        speed = {data->speed, 24};
        index = {data->index, 0};
    }

    ElementValue<SpriteArray> spriteArray;
    ElementValue<float> speed;
    ElementValue<int> index;
};

/// On real time since the start, so that all sequences of one speed keep step.
class UiImageSequencePopulator : public UiSequencePopulator {
    int64_t ChooseFrame(int64_t count) const override {
        return (Saturate<int64_t>(Engine::Time::RealSinceStart() * speed.Value()) % count + count) % count;
    }
};

/// Drives the toolkit's image only: a framework image beside it is left alone.
class UiManualImageSequencePopulator : public UiSequencePopulator {
public:
    void OnAfterLoad() override {
        zelvoranImage = nullptr;
        DefaultToOwn(image);
    }

private:
    int64_t ChooseFrame(int64_t count) const override { return Clamp<int64_t>(index.Value(), 0, count - 1); }
};

/// Gives the rows of a list alternating looks, by their place among their siblings. It has no node of its own.
class UiPhasePopulatorImage : public UiPopulator, public ImageTarget {
public:
    struct State {
        static void Describe(Reflect<State>& type) {
            type.Field("imageData", &State::imageData);
            type.Shorthand(ShortFor("imageData"));
        }

        Shared<UiDataStorageNodeImage> imageData;
        /// Built at the set-up, for a state that has its node.
        ElementValue<Shared<Sprite>> spriteValue;
        ElementValue<Colour> colourValue;
    };

    static void Describe(Reflect<UiPhasePopulatorImage>& type) {
        type.Field("phaseTransform", &UiPhasePopulatorImage::phaseTransform);
        type.Field("stateList", &UiPhasePopulatorImage::stateList).Expected();
    }

    void OnAfterLoad() override {
        DefaultToOwn(phaseTransform);
        DefaultToImageOn(GetGameObject());
    }
    Shared<UiDataStorageNode> Node() const override { return nullptr; }
    void Register(const Shared<UiDataStorageNode>&) override {}
    void Refresh() override {
        const State& state = stateList[phaseTransform->GetGameObject().SiblingIndex() % stateList.size()];
        SetImageSprite(state.imageData ? state.spriteValue.Value() : defaultSprite);
        SetImageColor(state.imageData ? state.colourValue.Value() : defaultColour);
    }

private:
    bool Setup() override {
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

    Ref<Engine::RectTransform> phaseTransform;
    std::vector<State> stateList;
    Shared<Sprite> defaultSprite;
    Colour defaultColour;
};

class UiRawImagePopulator : public UiComponentPopulator<UiDataStorageNodeRawImage, Engine::RawImage> {
public:
    static void Describe(Reflect<UiRawImagePopulator>& type) { DescribeParts(type, "imageData", "rawImage"); }

    void Refresh() override { target->SetTexture(texture.Value()); }

private:
    void Initialise() override { texture = {data->texture, target->GetTexture()}; }

    ElementValue<Shared<Engine::Texture>> texture;
};

/// Sets named properties on a copy of the graphic's material, so that no other graphic changes.
class UIMaterialPopulator : public UiComponentPopulator<UiDataStorageNodeMaterial, Engine::Graphic> {
public:
    static void Describe(Reflect<UIMaterialPopulator>& type) { DescribeParts(type, "graphicsData", "graphics"); }

    void Refresh() override {
        for (const auto& value : data->colourShaderValue) {
            if (value.Assigned()) material->SetColour(value.ShaderName(), value.Value());
        }
        for (const auto& value : data->floatShaderValue) {
            if (value.Assigned()) material->SetFloat(value.ShaderName(), value.Value());
        }
    }

private:
    void Initialise() override { target->SetMaterial(material = Engine::Instantiate(*target->GetMaterial())); }
    void Shutdown() override { Engine::Destroy(material); }

    Shared<Material> material;
};

class UiOutlinePopulator : public UiComponentPopulator<UiDataStorageNodeOutline, Engine::Outline> {
public:
    static void Describe(Reflect<UiOutlinePopulator>& type) { DescribeParts(type, "outlineData", "outline"); }

    void Refresh() override { target->SetColour(colorValue.Value()); }

private:
    void Initialise() override { colorValue = {data->colour, target->GetColour()}; }

    ElementValue<Colour> colorValue;
};

class Ui3dMeshPopulator : public UiComponentPopulator<UiDataStorageNodeMesh, Engine::MeshRenderer> {
public:
    static void Describe(Reflect<Ui3dMeshPopulator>& type) { DescribeParts(type, "meshData", "meshRenderer"); }

    void Refresh() override {
        for (const auto& [name, colour] : shaderColourValueMap) target->GetMaterial()->SetColour(name, colour.Value());
    }

private:
    void Initialise() override {
        for (const auto& [name, colour] : data->ShaderColourMap()) {
            shaderColourValueMap.Add(name, {colour, target->GetMaterial()->GetColour(name)});
        }
    }

    OrderedMap<std::string, ElementValue<Colour>> shaderColourValueMap;
};

class UiParticlesPopulator : public UiComponentPopulator<UiDataStorageNodeParticles, Engine::UiParticles> {
public:
    static void Describe(Reflect<UiParticlesPopulator>& type) { DescribeParts(type, "particlesData", "particles"); }

    void Refresh() override { system->SetStartColour(colorValue.Value()); }

private:
    void Initialise() override {
        system = target->GetComponent<Engine::ParticleSystem>();
        colorValue = {data->colour, system->StartColour()};
    }

    Ref<Engine::ParticleSystem> system;
    ElementValue<Colour> colorValue;
};

/// Writes the node's progress to a bar and to fills. A smoothed one eases from its authored look at the start.
class UiProgressPopulator : public UiPopulatorOf<UiDataStorageNodeProgress>, public ProgressSmoothing {
public:
    static void Describe(Reflect<UiProgressPopulator>& type) {
        DescribeNode(type, "progressData");
        type.Field("progressBar", &UiProgressPopulator::progressBar);
        type.Field("filledImage", &UiProgressPopulator::filledImage);
        type.Field("filledZelvoranImage", &UiProgressPopulator::filledZelvoranImage);
    }

    void OnAfterLoad() override {
        if (!HasTarget()) progressBar = GetComponent<ProgressBarScaler>();
        if (!HasTarget()) filledZelvoranImage = GetComponent<ZelvoranImage>();
        if (!HasTarget()) DefaultToOwn(filledImage);
    }
    void Refresh() override {
        currentProgress = Evaluate(currentProgress, data->Progress());
        if (progressBar) progressBar->progress = currentProgress;
        if (filledImage) filledImage->SetFillAmount(currentProgress);
        if (filledZelvoranImage) filledZelvoranImage->SetFillAmount(currentProgress);
    }

private:
    bool HasTarget() const { return progressBar || filledImage || filledZelvoranImage; }
    bool Setup() override { return HasTarget() && UiPopulatorOf::Setup(); }
    void Initialise() override {
        currentProgress = progressBar   ? progressBar->progress
                          : filledImage ? filledImage->FillAmount()
                                        : filledZelvoranImage->FillAmount();
        progress = {data->progressValue, currentProgress};
    }

    Ref<ProgressBarScaler> progressBar;
    Ref<Engine::Image> filledImage;
    Ref<ZelvoranImage> filledZelvoranImage;
    float currentProgress = 0;
    /// The refresh asks the node itself instead, whose progress falls back on the node's default, not on the bar's.
    ElementValue<float> progress;
};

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
}
