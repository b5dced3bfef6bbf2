#pragma once

#include "framework/ui/binding/panel.h"
#include "template/prelude.h"

namespace Template {

class BaseTemplateGameManager;
class BaseTemplateInitialiser;
class TemplateDataManager;

/// The UI manager of a template game. Its own kind of panel stays loaded when closed, and is used again.
class TemplateUiManager : public Ui::UiManager {
public:
    /// A panel that is only hidden when it closes.
    class Panel : public UiManager::Panel {
    public:
        using UiManager::Panel::Panel;

        /// With whether the panel is kept.
        Event<bool> HasClosed;

        /// Runs at every load; `recycled` at all but the first.
        virtual void Setup(bool recycled, BaseTemplateGameManager& gameManager) = 0;
        virtual void OnClose(bool recycle) { HasClosed(recycle); }
    };

    /// Such a panel that needs something to show.
    template <class TData>
    class PanelOf : public Panel {
    public:
        using Panel::Panel;

        void Setup(bool, BaseTemplateGameManager&) final {
            throw InvalidOperationError("This method must not be called");
        }
        virtual void Setup(bool recycled, BaseTemplateGameManager& gameManager, const TData& data) = 0;
    };

    Ref<Ui::UiSoundManager> SoundManager() const override;
    Ref<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    void Close(UiManager::Panel& panel) override;
    void SetDataMananger(const Ref<TemplateDataManager>& dataManager);

    using UiManager::Load;
    /// These throw `InvalidOperationError` when that name is loaded as another class.
    template <std::derived_from<Panel> TPanel>
    Shared<IAssetHandle> Load(const std::string& panelName, const Ref<BaseTemplateGameManager>& gameManager,
                              DefaultAsynchronousOperationOf<Shared<TPanel>> asynchronousOperation,
                              const Shared<IAssetHandle>& parentHandle = {}, Action<> finaliseAction = {},
                              bool persistLoadedScene = false) {
        const auto setup = [gameManager](TPanel& panel, bool recycled) { panel.Setup(recycled, *gameManager); };
        return LoadOrReuse<TPanel>(panelName, setup, asynchronousOperation, parentHandle, finaliseAction,
                                   persistLoadedScene);
    }
    template <class TPanel, class TData>
    requires std::derived_from<TPanel, PanelOf<TData>> Shared<IAssetHandle> Load(
        const std::string& panelName, const Ref<BaseTemplateGameManager>& gameManager, TData data,
        DefaultAsynchronousOperationOf<Shared<TPanel>> asynchronousOperation,
        const Shared<IAssetHandle>& parentHandle = {}, Action<> finaliseAction = {}, bool persistLoadedScene = false) {
        const auto setup = [gameManager, data](TPanel& panel, bool recycled) {
            panel.Setup(recycled, *gameManager, data);
        };
        return LoadOrReuse<TPanel>(panelName, setup, asynchronousOperation, parentHandle, finaliseAction,
                                   persistLoadedScene);
    }
    /// Leaves the panel hidden and not set up, but shows one that was loaded already.
    template <std::derived_from<Panel> TPanel>
    Shared<IAssetHandle> Preload(const std::string& panelName, const Shared<IAssetHandle>& parentHandle = {},
                                 bool persistLoadedScene = false) {
        return LoadOrReuse<TPanel>(panelName, {}, {}, parentHandle, {}, persistLoadedScene);
    }

private:
    template <class TPanel>
    Shared<IAssetHandle> LoadOrReuse(const std::string& panelName, Action<TPanel&, bool> setup,
                                     DefaultAsynchronousOperationOf<Shared<TPanel>> operation,
                                     const Shared<IAssetHandle>& parentHandle, Action<> finaliseAction,
                                     bool persistLoadedScene) {
        const auto present = [setup, operation](const Shared<TPanel>& panel, bool recycled) {
            if (setup) setup(*panel, recycled);
            panel->SceneSetActive(recycled || setup);
            operation.OnComplete(panel);
        };
        if (const auto loaded = LoadedAs(panelName, TypeOf<TPanel>()).template Cast<TPanel>()) {
            return LoadNothing({[present, loaded] { present(loaded, true); }, operation}, parentHandle, finaliseAction,
                               persistLoadedScene);
        }
        return UiManager::Load<TPanel>(panelName,
                                       {[present](Shared<TPanel> panel) { present(panel, false); }, operation},
                                       parentHandle, finaliseAction, persistLoadedScene);
    }
    /// Empty when no such panel is loaded.
    Shared<UiManager::Panel> LoadedAs(const std::string& panelName, const TypeInfo& type) const;
    /// Lets a reused panel arrive as a loaded one does.
    Shared<IAssetHandle> LoadNothing(DefaultAsynchronousOperation operation, const Shared<IAssetHandle>& parentHandle,
                                     Action<> finaliseAction, bool persistLoadedScene);
};

}
