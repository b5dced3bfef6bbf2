#pragma once

#include <vector>

#include "framework/ui/binding/panel.h"
#include "template/game/busy_blocker.h"

namespace Template {

class BasicTemplateGameManager;
class UiDataPanelBusy;

/// Dims or hides the whole game and takes its touches, perhaps with a message.
class BusyPanel : public Ui::UiManager::Panel {
public:
    BusyPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData, Ui::UiManager::SecondaryDataList secondary);

    void Setup() { SetVisible(false); }
    bool Solid() const;
    void SetSolid(bool value);
    bool Visible() const { return !disabled; }
    void SetVisible(bool value);
    void SetMessage(const std::string& key);

    const Shared<UiDataPanelBusy> PanelData;

private:
    bool disabled = false;
};

/// Shows the busy panel for as long as anyone holds a token for it.
class BusyScreen : public Tracked {
public:
    void Load(Ui::UiManager& uiManager, const Shared<IAssetHandle>& parentHandle);
    /// Empty until it has loaded.
    const Ref<BusyPanel>& GetPanel() const { return busyPanel; }

    bool Busy() const { return !busyBlockerSet.empty(); }
    Shared<BusyBlocker> Hold(BasicTemplateGameManager& manager, bool solid, const std::optional<std::string>& message);
    /// A token that is no longer held changes nothing, unless none is: the panel is hidden again.
    void Release(const BusyBlocker& token);

private:
    Ref<BusyPanel> busyPanel;
    std::vector<Shared<BusyBlocker>> busyBlockerSet;
};

}
