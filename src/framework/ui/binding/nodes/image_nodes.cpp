/*
 * Describes the image, material, mesh and video nodes for reflection and holds the logic of the
 * two that do more than store values. An image reference turns an asset name into a sprite through
 * the asset manager, with one handle for the load in progress that success, failure and
 * cancellation all clear. A mesh turns its list of colours into a lookup by id on first use and
 * keeps the result.
 */
#include "framework/ui/binding/nodes/image_nodes.h"

#include "base/reflection.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/foundation/helper/holding_helpers.h"
#include "framework/ui/binding/scene_utilities.h"
#include "framework/ui/binding/ui_manager.h"

namespace Zelvoran::Ui {

REGISTER_TYPE(UiDataStorageNodeImage);
REGISTER_TYPE(UiDataStorageNodeImageReference);
REGISTER_TYPE(UiDataStorageNodeImageSequence);
REGISTER_TYPE(UiDataStorageNodeRawImage);
REGISTER_TYPE(UiDataStorageNodeMaterial);
REGISTER_TYPE(UiDataStorageNodeMesh);
REGISTER_TYPE(UiDataStorageNodeVideoPlayer);

void UiDataStorageNodeImage::Describe(Reflect<UiDataStorageNodeImage>& type) {
    type.Field("sprite", &UiDataStorageNodeImage::sprite);
    type.Field("colour", &UiDataStorageNodeImage::colour);
    type.Field("disabled", &UiDataStorageNodeImage::disabled);
    type.Field("material", &UiDataStorageNodeImage::material);
    type.Field("fillAmount", &UiDataStorageNodeImage::fillAmount);
}

void UiDataStorageNodeImageReference::Describe(Reflect<UiDataStorageNodeImageReference>& type) {
    type.Field("imageReference", &UiDataStorageNodeImageReference::imageReference);
}

void UiDataStorageNodeImageReference::SetReference(const std::string& assetName) {
    // The name is stored before the load starts, so a repeated call with the same name leaves a
    // running load or a finished sprite alone.
    if (imageReference.Assigned() && imageReference.Value() == assetName) return;
    imageReference.SetValue(assetName);
    // The cancel action of a load clears the handle, so the old load is cancelled before the new
    // handle is stored in its place. The old sprite is not unset here and stays until the new one
    // arrives or the load fails.
    Helper::HandleHelper::CancelAndMakeDefault(handle);

    DefaultAsynchronousOperationOf<Shared<SpriteReference>> operation(this,
                                                                      [this](const Shared<SpriteReference>& holder) {
                                                                          sprite.SetValue(holder->sprite);
                                                                          handle = nullptr;
                                                                      });
    operation.failedAction.Add(this, [this](const Shared<IError>&) { OnLoadFailed(); });
    operation.exceptionAction.Add(this, [this](std::exception_ptr) { OnLoadFailed(); });
    operation.cancelAction.Add(this, [this] { handle = nullptr; });
    handle = GetManager()->GetAssetManager()->LoadAsset<SpriteReference>(assetName, operation);
}

// Forgetting the name matters as much as dropping the sprite: with the name still assigned, the
// next SetReference for the same asset would return early instead of trying again.
void UiDataStorageNodeImageReference::OnLoadFailed() {
    imageReference.Unset();
    sprite.Unset();
    handle = nullptr;
}

void UiDataStorageNodeImageReference::Unset() {
    // Cancelled first, so that a load still under way does not bring the sprite back after it was
    // unset.
    Helper::HandleHelper::CancelAndMakeDefault(handle);
    sprite.Unset();
    imageReference.Unset();
}

void UiDataStorageNodeImageReference::OnShutdown() {
    // The callbacks of the load capture this node, so the load is ended before the base class
    // shuts down.
    Helper::HandleHelper::CancelAndMakeDefault(handle);
    UiDataStorageNodeImage::OnShutdown();
}

void UiDataStorageNodeImageSequence::Describe(Reflect<UiDataStorageNodeImageSequence>& type) {
    type.Field("spriteArray", &UiDataStorageNodeImageSequence::spriteArray);
    type.Field("colour", &UiDataStorageNodeImageSequence::colour);
    type.Field("disabled", &UiDataStorageNodeImageSequence::disabled);
    type.Field("speed", &UiDataStorageNodeImageSequence::speed);
    type.Field("index", &UiDataStorageNodeImageSequence::index);
}

void UiDataStorageNodeRawImage::Describe(Reflect<UiDataStorageNodeRawImage>& type) {
    type.Field("texture", &UiDataStorageNodeRawImage::texture);
}

void UiDataStorageNodeMaterial::Describe(Reflect<UiDataStorageNodeMaterial>& type) {
    type.Field("colourShaderValue", &UiDataStorageNodeMaterial::colourShaderValue);
    type.Field("floatShaderValue", &UiDataStorageNodeMaterial::floatShaderValue);
}

void UiDataStorageNodeMesh::ShaderColour::Describe(Reflect<ShaderColour>& type) {
    // The id is the key of the entry in ShaderColourMap, which is why it is expected while the
    // colour may be left out.
    type.Field("id", &ShaderColour::id).Expected();
    type.Field("colour", &ShaderColour::colour);
}

void UiDataStorageNodeMesh::Describe(Reflect<UiDataStorageNodeMesh>& type) {
    type.Field("shaderColourList", &UiDataStorageNodeMesh::shaderColourList);
}

// The list has to be complete before the first call, because entries added later do not reach the
// map. The map refers to the colour values by Ref and is keyed by id alone.
const OrderedMap<std::string, Ref<UiDataStorageNode::ColourValue>>& UiDataStorageNodeMesh::ShaderColourMap() {
    if (!cachedShaderColourMap) {
        // Filled as a local and moved into the cache only when complete. If a repeated id throws
        // halfway, the cache stays empty and the next call builds, and throws, again.
        OrderedMap<std::string, Ref<ColourValue>> colours;
        for (ShaderColour& entry : shaderColourList) colours.Add(entry.id, entry.colour);
        cachedShaderColourMap = std::move(colours);
    }
    return *cachedShaderColourMap;
}

void UiDataStorageNodeVideoPlayer::Describe(Reflect<UiDataStorageNodeVideoPlayer>& type) {
    type.Field("url", &UiDataStorageNodeVideoPlayer::url);
    type.Field("cacheUrl", &UiDataStorageNodeVideoPlayer::cacheUrl);
    type.Field("videoClip", &UiDataStorageNodeVideoPlayer::videoClip);
}

}
