#pragma once

#include "framework/ui/binding/panel.h"
#include "template/game/token_set.h"

namespace Template {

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
    BusyScreen();

    void Load(Ui::UiManager& uiManager, const Shared<IAssetHandle>& parentHandle);
    /// Empty until it has loaded.
    const Ref<BusyPanel>& GetPanel() const { return busyPanel; }

    bool Busy() const { return !busyBlockerSet.Empty(); }
    Shared<TokenSet::Token> Hold(bool solid, const std::optional<std::string>& message);
    void Release(const IDisposable& token) { busyBlockerSet.Release(token); }

private:
    void Hide();

    Ref<BusyPanel> busyPanel;
    TokenSet busyBlockerSet;
};

}
