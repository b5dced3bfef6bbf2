#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/managed/managed_object.h"
#include "framework/ui/binding/nodes/panel_nodes.h"
#include "framework/ui/binding/ui_data_storage.h"
#include "framework/ui/binding/ui_manager.h"

namespace Engine {
class Canvas;
class CanvasRaycaster;
}

namespace Zelvoran::Ui {

class Occluder;
class UiPanel;

/// A loaded screen. A subclass fetches its data in its constructor, where it has no manager yet, and drives the nodes.
class UiManager::Panel : public ManagedObject<UiManager> {
public:
    Panel(Shared<IScene> uiScene, Shared<UiDataStorage> uiData, std::vector<Shared<UiDataStorage>> secondaryDataList);

    const std::string& Name() const { return scene->Name(); }
    const Shared<IScene>& GetScene() const { return scene; }
    const Shared<UiDataStorage>& Data() const { return data; }
    const std::vector<Shared<UiDataStorage>>& SecondaryDataList() const { return secondaryData; }
    bool Persistent() const { return persistent; }

    /// The only root node of that class, whatever its identifier. Among several the identifier chooses, and without one
    /// this throws `ArgumentError`. Empty when nothing fits.
    template <std::derived_from<UiDataStorageNodePanel> TPanelData>
    Shared<TPanelData> GetPanelData(const std::string& identifer = {}) const {
        return ChoosePanelData({data}, typeid(TPanelData), identifer).template Cast<TPanelData>();
    }
    template <std::derived_from<UiDataStorageNodePanel> TPanelData>
    Shared<TPanelData> GetSecondaryPanelData(const std::string& identifer = {}) const {
        return ChoosePanelData(secondaryData, typeid(TPanelData), identifer).template Cast<TPanelData>();
    }

    /// These search the primary asset, copies included.
    template <class TNode>
    Shared<TNode> FindDataStorageNode(const std::string& identifier, const std::string& customIdentifier = {}) const {
        for (const Shared<TNode>& node : FindDataStorageNodeList<TNode>(identifier)) {
            if (customIdentifier.empty() || node->customIdentifier == customIdentifier) return node;
        }
        return nullptr;
    }
    template <class TNode>
    std::vector<Shared<TNode>> FindDataStorageNodeList(const std::string& identifier) const {
        std::vector<Shared<TNode>> found;
        for (const Shared<UiDataStorageNode>& node : data->UiAsset().GetUiDataStorage()) {
            if (node->identifier != identifier) continue;
            if (Shared<TNode> match = node.As<TNode>()) found.push_back(std::move(match));
        }
        return found;
    }

    void Close() { GetManager()->Close(*this); }
    void UnloadScene() { scene->Unload(true); }
    void SceneSetActive(bool active) { scene->SetActive(active); }

    void BlockInput(bool blocked);
    bool IsTouchOver(Vector2 position) const;
    std::optional<Rect> GetOcclusionArea() const;
    bool HasCameraCanvas() const;
    /// The scene's component that lists its canvases, raycasters and occluders. Empty in the constructor.
    const Ref<UiPanel>& View() const { return view; }

    void OnShutdown() override;
    virtual void OnPause(bool /*paused*/) {}

protected:
    /// Runs `action`, if there is one, after that much of the UI clock, or at once for no delay. Shutting the panel
    /// down drops it.
    void DelayedAction(float delay, Action<> action);
    /// The same, with all input blocked until then.
    void DelayedActionBlocked(float delay, Action<> action = {});

private:
    friend class UiManager;

    static Shared<UiDataStorageNode> ChoosePanelData(const std::vector<Shared<UiDataStorage>>& storages,
                                                     const std::type_info& type, const std::string& identifier);
    void ReleaseBlocker(const Shared<InputBlocker>& blocker);

    Shared<IScene> scene;
    Shared<UiDataStorage> data;
    std::vector<Shared<UiDataStorage>> secondaryData;
    /// Holds the live list of raycasters, which add and remove themselves.
    Ref<UiPanel> view;
    std::vector<Ref<Occluder>> occluderList;
    std::vector<Ref<Engine::CanvasRaycaster>> legacyRaycasterList;
    std::vector<Ref<Engine::Canvas>> canvasList;
    bool persistent = false;
    std::vector<RoutineHandle> delayedActionSet;
    OrderedSet<Shared<InputBlocker>> heldBlockers;
};

}
