#pragma once

#include <optional>
#include <vector>

#include "framework/core/vantor_behaviour.h"

namespace Engine {
class Canvas;
class CanvasRaycaster;
class EventSystem;
}

namespace Zelvoran::Ui {

class Occluder;
class UiDataStorage;
class GraphicRaycaster;
class UiPopulator;

/// Tells the UI manager, from a root object of a panel's scene, what the scene holds.
class UiPanel : public VantorBehaviour {
public:
    static void Describe(Reflect<UiPanel>& type);

    const Ref<UiDataStorage>& PrimaryDataStorage() const { return dataStorage; }
    /// Nothing only when content says `null`, which is a fault.
    const std::optional<std::vector<Ref<UiDataStorage>>>& SecondaryDataStorage() const {
        return secondaryDataStorageList;
    }
    /// Its whole object is destroyed on loading: the manager's event system serves every panel.
    const Ref<Engine::EventSystem>& RemovableEventSystem() const { return eventSystem; }
    const std::vector<Ref<Occluder>>& OccluderList() const { return occluders; }
    const std::vector<Ref<Engine::Canvas>>& CanvasList() const { return canvases; }
    /// Live: each adds itself when it wakes.
    const std::vector<Ref<GraphicRaycaster>>& RaycasterList() const { return raycasters; }
    const std::vector<Ref<Engine::CanvasRaycaster>>& LegacyRaycasterList() const { return legacyRaycasters; }

    /// Authoring tools list a scene's populators and storages through these; a running game has nothing to list.
    static void RegisterElement(const UiPopulator& /*populator*/) {}
    static void RegisterDataStorage(const UiDataStorage& /*storage*/) {}

    void OnRaycasterAdded(GraphicRaycaster& raycaster);
    void OnRaycasterRemoved(GraphicRaycaster& raycaster);

private:
    Ref<UiDataStorage> dataStorage;
    Ref<Engine::EventSystem> eventSystem;
    std::optional<std::vector<Ref<UiDataStorage>>> secondaryDataStorageList{std::in_place};
    std::vector<Ref<Occluder>> occluders;
    std::vector<Ref<Engine::Canvas>> canvases;
    std::vector<Ref<GraphicRaycaster>> raycasters;
    std::vector<Ref<Engine::CanvasRaycaster>> legacyRaycasters;
};

}
