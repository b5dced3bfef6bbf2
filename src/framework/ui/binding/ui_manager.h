#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/rect.h"
#include "framework/content/localisation/localisation_string.h"
#include "framework/core/asynchronous_operation.h"
#include "framework/core/handle.h"
#include "framework/core/manager.h"
#include "framework/core/scenes/scene_interface.h"
#include "framework/ui/binding/node_kinds.h"
#include "framework/ui/binding/value_types.h"

namespace Engine {
class EventSystem;
class Material;
}

namespace Zelvoran {
class AssetManager;
}

namespace Zelvoran::Cache {
class CacheManager;
}

namespace Zelvoran::Ui {

class ReferenceMap;
class StandaloneInputModuleExtended;
class UiDataStorage;
class UiDataStorageAsset;
class UiSoundManager;

/// Loads panels by name and keeps those that are open, with the input, occlusion and clock that they share.
class UiManager : public Manager {
public:
    /// In framework/ui/binding/panel.h.
    class Panel;

    /// Keeps every panel from input until it is disposed. Dropping it releases nothing.
    class InputBlocker : public IDisposable {
    public:
        explicit InputBlocker(UiManager& ownerManager);
        /// Throws `InvalidOperationError` the second time.
        void Dispose() override;

    private:
        Ref<UiManager> manager;
        bool disposed = false;
    };

    using SecondaryDataList = std::vector<Shared<UiDataStorage>>;

    static constexpr const char* LogCategory = "Zelvoran.Ui.UiManager";
    /// Of `ShortValue`: entry i stands for a thousand to the power i + 1.
    static constexpr std::array<const char*, 30> StringSuffixes{
        "K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK",
        "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

    static void Describe(Reflect<UiManager>& type);

    Event<> LanguageHasChanged;
    /// With the identifier of the node that asked for the sound.
    Event<ButtonSound, const std::string&> SoundHasTriggered;

    /// Loads the scene `panelName` and makes a `TPanel` of it, from (scene, primary storage, secondary storages).
    /// Input is blocked until the frame after. `persistLoadedScene` keeps the panel from scene to scene.
    template <class TPanel>
    Shared<IAssetHandle> Load(const std::string& panelName,
                              DefaultAsynchronousOperationOf<Shared<TPanel>> asynchronousOperation,
                              const Shared<IAssetHandle>& parentHandle = {}, Action<> finaliseAction = {},
                              bool persistLoadedScene = false, bool enable = true) {
        const auto create = [](const Shared<IScene>& scene, const Shared<UiDataStorage>& data,
                               const SecondaryDataList& secondary) -> Shared<Panel> {
            return MakeShared<TPanel>(scene, data, secondary);
        };
        const auto complete = [asynchronousOperation](const Shared<Panel>& panel) {
            asynchronousOperation.OnComplete(panel.template Cast<TPanel>());
        };
        return LoadPanel({panelName, create, complete, asynchronousOperation, persistLoadedScene}, parentHandle,
                         std::move(finaliseAction), enable);
    }
    /// Shuts the panel down and unloads its scene. A handler of the panel itself may call it.
    virtual void Close(Panel& panel);
    /// Throws `KeyNotFoundError` unless such a panel is open.
    Shared<Panel> GetPanelByName(const std::string& name) const { return namePanelDictionary.At(name); }
    void SetActive(Panel& panel, bool active);

    /// These copy the list's element into the panel's asset and append the copy. With one map for several lists, later
    /// copies refer to earlier ones.
    Shared<UiDataStorageNode> CloneListElement(Panel& panel, UiDataStorageNodeList& list,
                                               const std::string& customIdentifier = {}, bool disabled = false);
    Shared<UiDataStorageNode> CloneListElement(const TypeInfo& elementType, Panel& panel, UiDataStorageNodeList& list,
                                               const std::string& customIdentifier = {}, bool disabled = false);
    Shared<UiDataStorageNode> CloneListElement(ReferenceMap& referenceMap, Panel& panel, UiDataStorageNodeList& list,
                                               const std::string& customIdentifier = {}, bool disabled = false);
    template <class TElement>
    Shared<TElement> CloneListElement(Panel& panel, UiDataStorageNodeList& list,
                                      const std::string& customIdentifier = {}, bool disabled = false) {
        return CloneListElement(TypeOf<TElement>(), panel, list, customIdentifier, disabled).template Cast<TElement>();
    }
    template <class TElement>
    Shared<TElement> CloneListElement(ReferenceMap& referenceMap, Panel& panel, UiDataStorageNodeList& list,
                                      const std::string& customIdentifier = {}, bool disabled = false) {
        return Clone(referenceMap, TypeOf<TElement>(), panel, list, customIdentifier, disabled)
            .template Cast<TElement>();
    }

    /// These take a copy out of its list and destroy it. The type is the one under which it was cloned.
    void RemoveListElement(Panel& panel, UiDataStorageNodeList& list, UiDataStorageNode& node);
    void RemoveListElement(const TypeInfo& elementType, Panel& panel, UiDataStorageNodeList& list,
                           UiDataStorageNode& node);
    template <class TElement>
    void RemoveListElement(Panel& panel, UiDataStorageNodeList& list, std::type_identity_t<TElement>& node) {
        RemoveListElement(TypeOf<TElement>(), panel, list, node);
    }

    void TriggerSound(ButtonSound sound, const std::string& identifier);
    const Ref<ILocalisationConverter>& LocalisationConverter() const { return localisationConverter; }
    /// Makes localised nodes translate again.
    void LanguageChanged() { LanguageHasChanged(); }

    /// Authoring tools copy a panel's data into its scene through this; a running game has nothing to copy.
    void EditorCloneAsset(const Shared<IScene>& /*scene*/, const Shared<UiDataStorage>& /*data*/) {}

    virtual void LoadDefaultAssets();
    virtual bool Ready() const { return static_cast<bool>(greyscaleMaterial); }
    const Shared<Engine::Material>& GreyscaleMaterial() const { return greyscaleMaterial; }
    const Ref<AssetManager>& GetAssetManager() const { return assetManager; }
    const Ref<Cache::CacheManager>& GetCacheManager() const { return cacheManager; }

    [[nodiscard]] Shared<InputBlocker> BlockInput() { return MakeShared<InputBlocker>(*this); }
    bool InputBlocked() const { return inputBlocked; }
    /// Whether input is blocked or that pointer, by default any, is over the UI.
    bool IsHandlingInput(int pointerId = -1) const;
    /// True for only the first call of a frame.
    bool AcquireSingleTouch();
    const Ref<StandaloneInputModuleExtended>& InputModule() const { return inputModule; }

    /// As of the last late update. Any overlap with the occlusion area counts.
    bool IsScreenOccluded() const { return isScreenOccluded; }
    bool IsRectangleOccluded(const Rect& rectangle) const;
    /// One rectangle round every opaque occluder of every panel.
    std::optional<Rect> GetOcclusionArea() const;
    bool HasCameraCanvas() const;

    /// The UI clock's step: at most 1/15 s, and free of the game's time scale.
    float DeltaTime() const;
    /// From 10000 on, three digits, cut and not rounded, and a suffix: "12.3K", "1.00AA". Below that, `shortFormat`.
    static std::string ShortValue(double value, std::string_view shortFormat = "0");
    /// In a pattern of `TimeSpan::ToString`.
    static std::string FormatTime(double seconds, std::string_view format);
    /// Replaces what `stringBuilder` holds by "1h 2m", "2m 5s", or above `minutesThreshold` just "2m".
    static void FormatTimeDynamic(std::string& stringBuilder, float time, int minutesThreshold);

    UpdateState OnLateUpdate() override;

protected:
    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

    /// May be empty.
    virtual Ref<UiSoundManager> SoundManager() const = 0;
    /// Appended to a panel's name to give its scene's.
    virtual std::string PanelSuffix() const { return {}; }
    /// The callbacks that a load starts with, before the manager adds its own.
    virtual DefaultAsynchronousOperationOf<Shared<IScene>> CreateUiLoadingOperation(bool /*enable*/) { return {}; }
    void SetLocalisationConverter(const Ref<ILocalisationConverter>& converter) { localisationConverter = converter; }

    OrderedMap<std::string, Shared<Panel>> namePanelDictionary;

private:
    struct PanelRequest {
        std::string panelName;
        Shared<Panel> (*create)(const Shared<IScene>&, const Shared<UiDataStorage>&, const SecondaryDataList&);
        Action<const Shared<Panel>&> complete;
        FailureCallbacks failures;
        bool persistLoadedScene;
    };

    Shared<IAssetHandle> LoadPanel(PanelRequest request, const Shared<IAssetHandle>& parentHandle,
                                   Action<> finaliseAction, bool enable);
    Shared<Panel> OpenPanel(const PanelRequest& request, const Shared<IScene>& scene);
    void AnnouncePanel(const Shared<Panel>& panel);
    void PanelClosed(Panel& panel);
    void ReleaseSharedAssets(bool includingPersistent);
    Shared<UiDataStorageNode> Clone(ReferenceMap& referenceMap, const TypeInfo& elementType, Panel& panel,
                                    UiDataStorageNodeList& list, const std::string& customIdentifier, bool disabled);
    void SetInputBlocked(bool blocked);

    Ref<Engine::EventSystem> uiEventSystem;
    float timeScale = 1;

    Ref<AssetManager> assetManager;
    Ref<Cache::CacheManager> cacheManager;
    Ref<StandaloneInputModuleExtended> inputModule;
    Ref<ILocalisationConverter> localisationConverter;
    Shared<Engine::Material> greyscaleMaterial;
    OrderedMap<Ref<Panel>, std::string> panelNameDictionary;
    /// The secondary assets that have been initialised.
    OrderedSet<Shared<UiDataStorageAsset>> sharedAssetMap;
    int blockInputReferenceCount = 0;
    bool inputBlocked = false;
    int64_t singleTouchFrame = 0;
    bool isScreenOccluded = false;
};

}
