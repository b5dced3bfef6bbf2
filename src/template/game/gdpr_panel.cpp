/*
 * Runs the consent dialogue as a set of pages held by one mode selector. `Setup` shows the stored
 * choices, attaches the handlers and registers for news of the advertising identifier;
 * `OnShutdown` undoes the last two. The age is stored as soon as it is toggled, while the
 * analytics and sale switches are read in `OnClose`, which stores them and either closes the panel
 * or asks once more. `RefreshIdentifier` brings the controls in line with the advert manager. A
 * data request goes from the access page through `OnSend` into an email.
 */
#include "template/game/gdpr_panel.h"

#include "framework/foundation/device/application.h"
#include "framework/foundation/device/sharing.h"
#include "framework/ui/binding/all_nodes.h"
#include "platform/product.h"
#include "template/adverts/template_advert_manager.h"
#include "template/data/template_data_manager.h"
#include "template/game/basic_template_game_manager.h"
#include "template/game/game_panel_data.h"
#include "template/startup/runtime_configuration.h"
#include "template/ui/web_view.h"

namespace Template {
namespace {

using FadeState = Ui::UiDataStorageNodeAnimate::State;

constexpr int anyOrientation = -1;

// A switch that holds no value counts as its node's default.
bool IsOn(const Ui::UiDataStorageNodeSwitch& node) { return node.state.ValueOr(node.DefaultState()); }

}

GdprPanel::GdprPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData,
                     Ui::UiManager::SecondaryDataList secondary)
    : Panel(std::move(uiScene), std::move(uiData), std::move(secondary)), PanelData(GetPanelData<UiDataPanelGdpr>()) {}

void GdprPanel::Setup(bool /*recycled*/, BasicTemplateGameManager& owner, const GdprPanelData& opening) {
    // Comes first, since the handlers and refreshes below read through it.
    gameManager = owner;
    SetPage(opening.Mode);
    PanelData->fadeAnimate->SetAnimateState(FadeState::Forward);
    AttachHandlers();

    // Shows the stored answer, not the scene's: the accept button follows that, and a switch drawn otherwise would
    // take two taps to change it.
    PanelData->ageSwitch->state.SetValue(owner.GdprAgeConfirmed());
    PanelData->analyticsSwitch->state.SetValue(owner.AcceptedGdprAnalytics());
    PanelData->adsSwitch->state.SetValue(owner.AcceptedGdprAds());
    // The switch shows permission while the store keeps the refusal, so a stored `true` appears as
    // off. `OnClose` turns it back.
    PanelData->ccpaAllowSaleSwitch->state.SetValue(!owner.CcpaDoNotSell());
    ClearIdentifier();
    const Ref<TemplateAdvertManager> adverts = owner.GetAdvertManager();
    // Two handlers for one event: the first leaves the access page when tracking is off, the
    // second fills in the identifier. Both tokens are kept because `OnShutdown` needs them to
    // unregister.
    availabilityReady = adverts->RegisterIdentifierReadyAction(Bind(this, &GdprPanel::RefreshAvailability));
    identifierReady = adverts->RegisterIdentifierReadyAction(Bind(this, &GdprPanel::RefreshIdentifier));
    RefreshButtons();
}

// A handler added here needs its counterpart in `DetachHandlers`, or it stays attached to the node
// after shutdown.
void GdprPanel::AttachHandlers() {
    const UiDataPanelGdpr& nodes = *PanelData;
    nodes.acceptButton->pressedAction.Add(this, &GdprPanel::OnClose);
    nodes.closeButton->pressedAction.Add(this, &GdprPanel::OnClose);
    nodes.rejectButton->pressedAction.Add(this, &GdprPanel::OnReject);
    nodes.settingsButton->pressedAction.Add(this, &GdprPanel::OnSettings);
    nodes.informationButton->pressedAction.Add(this, &GdprPanel::OnInformation);
    nodes.backButton->pressedAction.Add(this, &GdprPanel::OnBack);
    nodes.ageSwitch->toggledAction.Add(this, &GdprPanel::OnAgeToggled);
    nodes.adsSwitch->toggledAction.Add(this, &GdprPanel::OnAdsToggled);
    // The shared action passes the pressed button, so one handler can serve both and tell them
    // apart.
    nodes.forgetButton->pressedActionShared.Add(this, &GdprPanel::OnAccess);
    nodes.accessButton->pressedActionShared.Add(this, &GdprPanel::OnAccess);
    nodes.nameButton->changedActionWithValue.Add(this, &GdprPanel::OnNameChanged);
    nodes.emailButton->changedActionWithValue.Add(this, &GdprPanel::OnEmailChanged);
    for (const auto& link : {nodes.policyButton, nodes.partnerButton, nodes.iosResetButton, nodes.androidResetButton}) {
        link->pressedActionShared.Add(this, &GdprPanel::OnUrl);
    }
    nodes.sendButton->pressedAction.Add(this, &GdprPanel::OnSend);
    nodes.deviceSettingsButton->pressedAction.Add(this, &GdprPanel::OnDeviceSettings);
}

void GdprPanel::DetachHandlers() {
    const UiDataPanelGdpr& nodes = *PanelData;
    for (const auto& button :
         {nodes.acceptButton, nodes.closeButton, nodes.rejectButton, nodes.settingsButton, nodes.informationButton,
          nodes.backButton, nodes.sendButton, nodes.deviceSettingsButton}) {
        button->pressedAction.RemoveAll(this);
    }
    for (const auto& button : {nodes.forgetButton, nodes.accessButton}) button->pressedActionShared.RemoveAll(this);
    nodes.ageSwitch->toggledAction.RemoveAll(this);
    nodes.adsSwitch->toggledAction.RemoveAll(this);
    nodes.nameButton->changedActionWithValue.RemoveAll(this);
    nodes.emailButton->changedActionWithValue.RemoveAll(this);
    for (const auto& link : {nodes.policyButton, nodes.partnerButton, nodes.iosResetButton, nodes.androidResetButton}) {
        link->pressedActionShared.RemoveAll(this);
    }
}

void GdprPanel::OnPause(bool paused) {
    Panel::OnPause(paused);
    // The player may reset the identifier while away; it is asked for again on return.
    if (paused) ClearIdentifier();
}

void GdprPanel::OnShutdown() {
    DetachHandlers();
    // The manager is unset if `Setup` never ran, and then nothing was registered.
    if (gameManager && gameManager->GetInitialiser()) {
        const Ref<TemplateAdvertManager> adverts = gameManager->GetAdvertManager();
        adverts->UnregisterIdentifierReadyAction(availabilityReady);
        adverts->UnregisterIdentifierReadyAction(identifierReady);
    }
    Panel::OnShutdown();
}

GdprMode GdprPanel::Page() const { return PanelData->modeSelector->CurrentState(); }

void GdprPanel::SetPage(GdprMode page) { PanelData->modeSelector->SetCurrentState(page); }

void GdprPanel::RefreshButtons() {
    // Follows the stored confirmation, not the switch, so a caller must store the age before
    // refreshing.
    PanelData->acceptButton->pressEnabled.SetValue(gameManager->GdprAgeConfirmed());
    PanelData->sendButton->pressEnabled.SetValue(!name.empty() && Helper::EmailHelper::ValidateAddress(email));
}

void GdprPanel::AllowRequests(bool allowed) {
    PanelData->forgetButton->pressEnabled.SetValue(allowed);
    PanelData->accessButton->pressEnabled.SetValue(allowed);
}

// Nothing is known about tracking until `RefreshIdentifier` runs, so both notices go off and data
// requests are blocked.
void GdprPanel::ClearIdentifier() {
    PanelData->idfaText->text.Unset();
    PanelData->limitedSelector->SetCurrentBooleanState(false);
    PanelData->attSelector->SetCurrentBooleanState(false);
    AllowRequests(false);
}

// With tracking on, both selectors go off and requests are allowed. With tracking off, on a device
// that supports the identifier and uses transparency tracking, both selectors go on, the ads
// switch goes off and requests are blocked.
void GdprPanel::RefreshIdentifier() {
    const Ref<TemplateAdvertManager> adverts = gameManager->GetAdvertManager();
    const bool tracking = adverts->TrackingEnabled();
    PanelData->idfaText->text.SetValue(adverts->Identifier());
    PanelData->attSelector->SetCurrentBooleanState(!tracking && adverts->UsingTransparencyTracking());
    PanelData->limitedSelector->SetCurrentBooleanState(!tracking && adverts->IdentifierSupported());
    if (!tracking) PanelData->adsSwitch->state.SetValue(false);
    // Without tracking the switch is the way to the device's settings.
    PanelData->adsSwitch->pressEnabled.SetValue(!tracking ||
                                                (gameManager->GdprAgeConfirmed() && gameManager->GdprApplicable()));
    AllowRequests(tracking);
}

// Steps back from the request form, since the buttons that lead to it are disabled without
// tracking.
void GdprPanel::RefreshAvailability() {
    if (!gameManager->GetAdvertManager()->TrackingEnabled() && Page() == GdprMode::Access)
        SetPage(GdprMode::Information);
}

// Where GDPR applies, full acceptance closes at once. A refusal on the welcome page leads to the
// confirm page first; a second press there closes and then loads the banner. From a page such as
// the settings, the banner is loaded only if an accepted choice was withdrawn or tracking is off.
void GdprPanel::OnClose() {
    BasicTemplateGameManager& game = *gameManager;
    const bool analytics = IsOn(*PanelData->analyticsSwitch);
    const bool ads = IsOn(*PanelData->adsSwitch);
    // Compared before the stored answers are overwritten below. Read afterwards, the two would
    // agree and a withdrawal would go unnoticed.
    const bool rejectedAnalytics = !analytics && game.AcceptedGdprAnalytics();
    const bool rejectedAds = !ads && game.AcceptedGdprAds();
    // GDPR takes precedence where both rules apply. Where neither does, no switch is stored here.
    if (game.GdprApplicable()) {
        game.SetAcceptedGdprAnalytics(analytics);
        game.SetAcceptedGdprAds(ads);
        game.SetCompletedGdpr(true);
    } else if (game.CcpaApplicable()) {
        game.SetCcpaDoNotSell(!IsOn(*PanelData->ccpaAllowSaleSwitch));
        game.UpdateCcpa();
    }
    game.UpdateGdpr();
    PanelData->fadeAnimate->SetAnimateState(FadeState::Backward);

    const bool tracking = game.GetAdvertManager()->TrackingEnabled();
    const auto loadBanner = [this] { gameManager->LoadGdprBanner(); };
    if (!game.GdprApplicable()) {
        Close(tracking ? Action<>() : Action<>(loadBanner));
    } else if (game.AcceptedAllGdpr()) {
        Close({});
    } else if (Page() == GdprMode::Welcome) {
        SetPage(GdprMode::Confirm);
    } else if (Page() == GdprMode::Confirm || rejectedAnalytics || rejectedAds || !tracking) {
        Close(loadBanner);
    } else {
        Close({});
    }
}

void GdprPanel::Close(Action<> closeAction) {
    // Each close waits on its own; a second one while the first fades runs its action too.
    const auto once = std::make_shared<EventToken>();
    *once = PanelData->modeSelector->stateCompleteAction.Add(
        this, [this, once, closeAction = std::move(closeAction)](const std::string&) {
            PanelData->modeSelector->stateCompleteAction.Remove(*once);
            gameManager->CloseGdpr();
            if (closeAction) closeAction();
        });
    // Comes after the handler is added, so that the completion is not missed however soon the
    // selector reports it.
    SetPage(GdprMode::None);
}

// Leads only from the basic welcome page to its confirmation, and stores nothing.
void GdprPanel::OnReject() {
    if (Page() == GdprMode::BasicWelcome) SetPage(GdprMode::BasicConfirm);
}

void GdprPanel::OnBack() {
    if (Page() == GdprMode::Access) {
        SetPage(GdprMode::Information);
    } else if (Page() == GdprMode::Information) {
        SetPage(gameManager->GdprApplicable() ? GdprMode::Settings : GdprMode::CcpaSettings);
    }
}

void GdprPanel::OnAccess(Ui::UiDataStorageNodeButton& button) {
    // The choice is kept in a field because `OnSend` needs it later, when the pressed button is no
    // longer known.
    isDeletion = &button == PanelData->forgetButton.Get();
    SetPage(GdprMode::Access);
    PanelData->accessTitleText->text.SetValue(isDeletion ? PanelData->deleteTitle : PanelData->accessTitle);
}

void GdprPanel::OnAgeToggled() {
    gameManager->SetGdprAgeConfirmed(IsOn(*PanelData->ageSwitch));
    RefreshButtons();
    // The age also decides whether the ads switch can be pressed, so that is worked out again, but
    // only once there is an identifier to show.
    if (gameManager->GetAdvertManager()->IdentifierReady()) RefreshIdentifier();
}

void GdprPanel::OnAdsToggled() {
    // Switching off needs no permission from the device; `OnClose` reads the new value.
    if (!IsOn(*PanelData->adsSwitch)) return;
    const Ref<TemplateAdvertManager> adverts = gameManager->GetAdvertManager();
    if (!adverts->IdentifierSupported()) {
        adverts->RequestTracking({});
    } else if (!adverts->TrackingEnabled()) {
        // Stored before the player leaves for the device's settings, rather than waiting for
        // `OnClose`.
        gameManager->SetAcceptedGdprAds(true);
        OnDeviceSettings();
    }
}

void GdprPanel::OnNameChanged(const std::string& text) {
    name = text;
    RefreshButtons();
}

void GdprPanel::OnEmailChanged(const std::string& text) {
    email = text;
    RefreshButtons();
}

void GdprPanel::OnUrl(Ui::UiDataStorageNodeUrlButton& urlButton) {
    const std::string closeText = gameManager->GetDataManager()->ConvertLocalisationText(PanelData->webClose);
    WebView::OpenWebView(urlButton.Url(), urlButton.Title(), closeText, true, true, anyOrientation, false, "");
}

void GdprPanel::OnSend() {
    const Ref<TemplateAdvertManager> adverts = gameManager->GetAdvertManager();
    // The identifier goes into both subject and body, so nothing is sent and the form stays open
    // while it is not ready.
    if (!adverts->IdentifierReady()) return;
    const std::string mode = isDeletion ? "Delete" : "Access";
    // A deletion request from Ann starts with the lines `mode: Delete` and `name: Ann`, under a
    // subject that starts with `Delete my data`.
    const std::string body = "mode: " + mode + "\nname: " + name + "\nemail: " + email + "\nadvertising_identifier: [" +
                             adverts->Identifier() + "]\nplatform: " + PanelData->deviceSelector->CurrentStateString() +
                             "\ngame: " + ::Platform::productName;
    Helper::EmailHelper::SendEmail(gameManager->GetRuntimeConfiguration()->dataRequestEmail,
                                   mode + " my data [" + adverts->Identifier() + "]", body);
    OnBack();
}

void GdprPanel::OnDeviceSettings() { DeviceSettings::OpenSettings(DeviceSettings::Category::Advertising); }

}
