// The populators of pictures, colours, materials and fills.

#pragma once

#include "engine/animation/particle_system.h"
#include "engine/animation/ui_particles.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/binding/nodes/canvas_nodes.h"
#include "framework/ui/binding/nodes/image_nodes.h"
#include "framework/ui/binding/nodes/number_nodes.h"
#include "framework/ui/binding/nodes/prefab_nodes.h"
#include "framework/ui/populators/image_target.h"
#include "framework/ui/populators/ui_populator.h"
#include "framework/ui/populators/ui_prefab_controller.h"
#include "framework/ui/widgets/progress_bar_scaler.h"

namespace Zelvoran::Ui {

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

    void Refresh() override;

private:
    void Initialise() override;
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

    void Refresh() override;

protected:
    virtual int64_t ChooseFrame(int64_t count) const = 0;

    void Initialise() override;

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
    void Refresh() override;

private:
    bool Setup() override;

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

    void Refresh() override;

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
    void Initialise() override;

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
    static void Describe(Reflect<UiProgressPopulator>& type);
    void OnAfterLoad() override;
    void Refresh() override;

private:
    bool HasTarget() const { return progressBar || filledImage || filledZelvoranImage; }
    bool Setup() override { return HasTarget() && UiPopulatorOf::Setup(); }
    void Initialise() override;

    Ref<ProgressBarScaler> progressBar;
    Ref<Engine::Image> filledImage;
    Ref<ZelvoranImage> filledZelvoranImage;
    float currentProgress = 0;
    /// The refresh asks the node itself instead, whose progress falls back on the node's default, not on the bar's.
    ElementValue<float> progress;
};

}
