#pragma once

#include "framework/ui/binding/panel.h"
#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Template {

class BasicTemplateGameManager;
class UiDataPanelGdpr;

struct GdprPanelData {
    GdprMode Mode = GdprMode::None;
};

/// Asks for the player's consent, a page at a time, and takes requests for their data. Closing it stores the choices.
/// It goes only once its mode selector reports a completed state, so the scene must animate the state `None`.
class GdprPanel : public Ui::UiManager::Panel {
public:
    GdprPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData, Ui::UiManager::SecondaryDataList secondary);

    /// A consent panel is loaded afresh each time it opens, so `recycled` is false.
    void Setup(bool recycled, BasicTemplateGameManager& owner, const GdprPanelData& opening);
    void OnPause(bool paused) override;
    void OnShutdown() override;

    void OnClose();
    void OnReject();
    void OnSettings() { SetPage(GdprMode::Settings); }
    void OnInformation() { SetPage(GdprMode::Information); }
    void OnBack();
    void OnAccess(Ui::UiDataStorageNodeButton& button);
    void OnAgeToggled();
    void OnAdsToggled();
    void OnNameChanged(const std::string& text);
    void OnEmailChanged(const std::string& text);
    void OnUrl(Ui::UiDataStorageNodeUrlButton& urlButton);
    void OnSend();
    void OnDeviceSettings();
    /// Leaves the page for `None`, and closes once the selector has finished animating it; then `closeAction` runs.
    void Close(Action<> closeAction);

    const Shared<UiDataPanelGdpr> PanelData;

private:
    GdprMode Page() const;
    void SetPage(GdprMode page);
    void AttachHandlers();
    void DetachHandlers();
    void RefreshButtons();
    void AllowRequests(bool allowed);
    void ClearIdentifier();
    void RefreshIdentifier();
    void RefreshAvailability();

    Ref<BasicTemplateGameManager> gameManager;
    EventToken availabilityReady;
    EventToken identifierReady;
    /// Whether the form asks for deletion rather than access.
    bool isDeletion = false;
    std::string name;
    std::string email;
};

}
