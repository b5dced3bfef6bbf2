#pragma once

#include <optional>

#include "framework/core/handle.h"
#include "framework/ui/binding/ui_data_storage_node.h"

namespace Zelvoran::Ui {

class UiDataStorageNodeImage : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeImage>& type);

    SpriteValue sprite;
    ColourValue colour;
    BooleanValue disabled;
    MaterialValue material;
    FloatValue fillAmount;
};

/// An image that loads its sprite by the name of a `SpriteReference`.
class UiDataStorageNodeImageReference : public UiDataStorageNodeImage {
public:
    static void Describe(Reflect<UiDataStorageNodeImageReference>& type);

    StringValue imageReference;

    virtual void SetReference(const std::string& assetName);
    void Unset();
    void OnShutdown() override;

private:
    void OnLoadFailed();

    Shared<IAssetHandle> handle;
};

/// Frames that are shown in turn, `speed` a second, or one at a time by `index`.
class UiDataStorageNodeImageSequence : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeImageSequence>& type);

    SpriteArrayValue spriteArray;
    ColourValue colour;
    BooleanValue disabled;
    FloatValue speed;
    IntegerValue index;
};

class UiDataStorageNodeRawImage : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeRawImage>& type);

    TextureValue texture;
};

/// Values for named properties of an element's material.
class UiDataStorageNodeMaterial : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeMaterial>& type);

    std::vector<ColourShaderValue> colourShaderValue;
    std::vector<FloatShaderValue> floatShaderValue;

    /// Empty when no value is for that property.
    template <class Value>
    static Ref<Value> FindShader(std::vector<Value>& values, std::string_view shaderName) {
        for (Value& value : values) {
            if (value.ShaderName() == shaderName) return value;
        }
        return nullptr;
    }
};

/// Colours for the materials of a mesh.
class UiDataStorageNodeMesh : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeMesh>& type);

    struct ShaderColour {
        static void Describe(Reflect<ShaderColour>& type);

        std::string id;
        ColourValue colour;
    };

    std::vector<ShaderColour> shaderColourList;

    /// Built once. Throws `ArgumentError` for a repeated id.
    const OrderedMap<std::string, Ref<ColourValue>>& ShaderColourMap();

private:
    std::optional<OrderedMap<std::string, Ref<ColourValue>>> cachedShaderColourMap;
};

/// A film from an address, from the download cache or from a clip.
class UiDataStorageNodeVideoPlayer : public UiDataStorageNode {
public:
    static void Describe(Reflect<UiDataStorageNodeVideoPlayer>& type);

    StringValue url;
    CacheUrlValue cacheUrl;
    VideoClipValue videoClip;
    Event<> VideoClipIsReady;
    Event<> VideoClipHasReachedEnd;

    void OnVideoClipReady() { VideoClipIsReady(); }
    void OnVideoEndReached() { VideoClipHasReachedEnd(); }
};

}
