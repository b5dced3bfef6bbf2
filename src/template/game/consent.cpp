/*
 * Stores the privacy choices in the save game and passes them to analytics, crash reporting,
 * adverts and social services. At start-up SettleAtStart either applies the earlier choices or
 * opens the panel and waits until it has closed. The services are told through UpdateGdpr and
 * UpdateCcpa, which read the choices back through the manager. Shutdown takes back the identifier
 * callback that SettleAtStart registered.
 */
#include "template/game/consent.h"

#include "framework/foundation/device/firebase_managers.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "framework/services/social/social_manager.h"
#include "template/adverts/template_advert_manager.h"
#include "template/analytics/template_analytics_manager.h"
#include "template/game/basic_template_game_manager.h"
#include "template/game/gdpr_panel.h"
#include "template/ui/template_ui_manager.h"

namespace Template {

// The enumerator's name is part of the saved key: a manager key of "game" gives "game_GDPRAds".
// Renaming an enumerator would lose the choices already saved under it.
std::string Consent::KeyOf(Choice choice) const { return game.GameManagerKey() + "_" + EnumName(choice); }

// Existing saves hold the advert consent as a number.
bool Consent::Get(Choice choice) const {
    const Ref<SaveGameManager> save = game.GetSaveGameManager();
    // Analytics, age and adverts fall back to GdprBasicWelcome. The mark that the questions were
    // answered and the CCPA refusal start as false, or a new player would count as having chosen.
    const bool unchosen = choice != Choice::GDPR && choice != Choice::CCPADoNotSell && game.GdprBasicWelcome();
    return choice == Choice::GDPRAds ? save->GetInt(KeyOf(choice), unchosen) != 0
                                     : save->GetBoolean(KeyOf(choice), unchosen);
}

void Consent::Set(Choice choice, bool value) {
    const Ref<SaveGameManager> save = game.GetSaveGameManager();
    choice == Choice::GDPRAds ? save->SetInt(KeyOf(choice), value) : save->SetBoolean(KeyOf(choice), value);
    save->Save();
}

void Consent::UpdateGdpr() {
    const bool applicable = game.GdprApplicable();
    // Where GDPR does not apply, analytics runs whatever is saved. The advert manager below gets
    // the saved answers as they are.
    const bool analytics = !applicable || game.AcceptedGdprAnalytics();
    analytics ? game.GetAnalyticsManager()->Activate() : game.GetAnalyticsManager()->Deactivate();
    game.GetFirebaseCrashlyticsManager()->Enable(analytics);
    game.GetAdvertManager()->UpdateConsent(game.GdprAgeConfirmed(), game.AcceptedGdprAds());
    game.GetSocialManager()->UpdateGdpr(!applicable || game.AcceptedGdprAds());
}

void Consent::UpdateCcpa() {
    game.GetAdvertManager()->UpdateCcpa(game.CcpaDoNotSell());
    game.GetSocialManager()->UpdateCcpa(game.CcpaDoNotSell());
}

Routine Consent::SettleAtStart() {
    const bool applicable = game.GdprApplicable();
    const auto onIdentifier = applicable ? &Consent::OnAdvertIdentifierReady : &Consent::OfferBannerIfUntracked;
    identifierReady = game.GetAdvertManager()->RegisterIdentifierReadyAction(Bind(this, onIdentifier));

    if (applicable && !game.CompletedGdpr()) {
        // Covers the time before the panel exists, when ShowingPanel is still false and the loop
        // below could end too early.
        isLoadingAtStart = true;
        game.ShowGdpr(GdprMode::BasicWelcome, Bind(this, [this] { isLoadingAtStart = false; }));
    } else {
        if (applicable && !game.AcceptedAllGdpr()) game.LoadGdprBanner();
        UpdateGdpr();
    }
    while (isLoadingAtStart || ShowingPanel()) co_await NextFrame();
}

void Consent::OnAdvertIdentifierReady() {
    const Ref<TemplateAdvertManager> adverts = game.GetAdvertManager();
    // This can only withdraw the advert consent. Tracking that is allowed on the device does not
    // grant it.
    if (adverts->IdentifierSupported() && !adverts->TrackingEnabled()) game.SetAcceptedGdprAds(false);
}

void Consent::OfferBannerIfUntracked() {
    // Only the first call gets past this, so the banner is offered at most once from here.
    if (std::exchange(hasHeardIdentifier, true)) return;
    const Ref<TemplateAdvertManager> adverts = game.GetAdvertManager();
    if (!adverts->IdentifierSupported() || !adverts->TrackingEnabled()) game.LoadGdprBanner();
}

void Consent::Shutdown() { game.GetAdvertManager()->UnregisterIdentifierReadyAction(identifierReady); }

void Consent::LoadPanel(GdprMode mode, Action<> completionAction) {
    const auto loaded = [this, mode](Shared<GdprPanel> panel) {
        gdprPanel = panel;
        panel->Setup(false, game, {mode});
    };
    Ui::UiManager& uiManager = *game.GetUiManager();
    uiManager.Load<GdprPanel>("uiscene_gdpr", {this, loaded}, {}, std::move(completionAction));
}

void Consent::ClosePanel() {
    // The member is emptied before the panel closes, so ShowingPanel is already false during the
    // close and a second call does nothing.
    if (const auto panel = std::exchange(gdprPanel, nullptr)) game.GetUiManager()->Close(*panel);
}

}
