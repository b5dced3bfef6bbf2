/*
 * Joins the heads-up display's nodes to the game manager and hands most of the work to one object
 * per dialog. `Setup` stores the manager, fills in the first values, builds the dialogs and
 * subscribes to the manager's events; nearly every other method needs it to have run. Game events
 * and button presses then come in through the handlers bound there, and either write to
 * `PanelData` or are passed on to a dialog. Dialogs share the single menu state, whose changes are
 * announced by `MenuStateHasChanged`. `OnShutdown` undoes the subscriptions before it destroys the
 * dialogs.
 */
#include "template/idle/hud/main_menu_panel.h"

#include "engine/ui/canvas.h"
#include "framework/content/localisation/localisation_helper.h"
#include "framework/ui/binding/all_nodes.h"
#include "framework/ui/binding/ui_panel.h"
#include "template/data/economy_rows.h"
#include "template/idle/hud/cross_promotion.h"
#include "template/idle/hud/earn_effects.h"
#include "template/idle/hud/load_game_dialog.h"
#include "template/idle/hud/manager_dialog.h"
#include "template/idle/hud/offline_dialog.h"
#include "template/idle/hud/popup_dialog.h"
#include "template/idle/hud/review_dialog.h"
#include "template/idle/hud/settings_dialog.h"
#include "template/idle/hud/spin_dialog.h"
#include "template/idle/hud/store_dialogs.h"
#include "template/idle/hud/survey_dialog.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/saving/template_save_game_manager.h"
#include "template/ui/bounce.h"

namespace Template {

// The arguments are moved into the base, so the two lookups after it must go through the base and
// not through the parameters, which have been emptied by then. The game manager stays unset until
// `Setup`.
MainMenuPanel::MainMenuPanel(Shared<IScene> uiScene, Shared<Ui::UiDataStorage> uiData,
                             Ui::UiManager::SecondaryDataList secondary)
    : Panel(std::move(uiScene), std::move(uiData), std::move(secondary)),
      PanelData(GetPanelData<UiDataPanelIdleMainMenu>()),
      SpinData(GetSecondaryPanelData<UiDataPanelIdleMainMenuSpin>()) {}

// Covers a panel that is destroyed without `OnShutdown`. After a shutdown the lists are already
// empty and this does nothing.
MainMenuPanel::~MainMenuPanel() { DropEarnEffects(); }

// Order matters here: the manager is stored first because the calls below read it, and a dialog is
// built before the panel subscribes to an event whose handler passes on to that dialog.
void MainMenuPanel::Setup(IdleTemplateGameManager& idleGameManager) {
    gameManager = idleGameManager;
    // The event tells only of later changes, so the present state is applied by hand first.
    OnBannerVisible(gameManager->BannerVisible());
    gameManager->BannerVisibilityHasChanged.Add(this, &MainMenuPanel::OnBannerVisible);
    PanelData->currencyText->SetNumber(gameManager->Currency());
    PanelData->hardCurrencyText->SetNumber(gameManager->HardCurrency());
    PanelData->tokensText->SetNumber(gameManager->Tokens());
    settingsDialog = std::make_unique<SettingsDialog>(*this, idleGameManager);
    reviewDialog = std::make_unique<ReviewDialog>(*this, idleGameManager);
    loadGameDialog = std::make_unique<LoadGameDialog>(*this, idleGameManager);
    spinDialog = std::make_unique<SpinDialog>(*this, idleGameManager);
    surveyDialog = std::make_unique<SurveyDialog>(*this, idleGameManager);
    popupDialog = std::make_unique<PopupDialog>(*this);
    crossPromotion = std::make_unique<CrossPromotion>(*this);
    // The prefixes belong to the world, so they are set here for the current one and again in
    // `OnWorldChanged`.
    UpdateCurrencyPrefix(gameManager->World());
    managerDialog = std::make_unique<ManagerDialog>(*this, idleGameManager);
    // The manager's layout and its button are set up only if the manager is available at this
    // moment; nothing here looks again later. This button opens the dialog over whatever is shown,
    // unlike `managerButton` in `BindButtons`.
    if (gameManager->ManagerAvailable()) {
        PanelData->topRightSelector->SetState(MenuLayout::Manager);
        PanelData->managerMenuButton->pressedAction.Add(this, &MainMenuPanel::ShowManager);
    }
    BindButtons();
    // The language row is hidden; its button still works.
    PanelData->settingSelector->UnsetState(SettingsLayout::Language);
    SetCounters(false);
    PanelData->managerSelector->SetCurrentBooleanState(gameManager->HasManager());

    PanelData->eliteUpgradeSelector->SetCurrentBooleanState(true);
    gameManager->TokensHasChanged.Add(this, &MainMenuPanel::OnTokensChange);
    // Must exist before the next line, as `OnOnline` uses it without a check.
    offlineDialog = std::make_unique<OfflineDialog>(*this, idleGameManager);
    gameManager->OfflineHasEnded.Add(this, &MainMenuPanel::OnOnline);
    storeDialogs = std::make_unique<StoreDialogs>(*this, idleGameManager);
    gameManager->WorldHasChanged.Add(this, &MainMenuPanel::OnWorldChanged);
    gameManager->ZoneHasUnlocked.Add(this, &MainMenuPanel::OnZoneUnlocked);
    gameManager->ZoneHasChanged.Add(this, &MainMenuPanel::OnZoneChanged);
    gameManager->GameModifierHasChanged.Add(this, &MainMenuPanel::OnGameModifierChanged);
    // Likewise built before the two subscriptions that follow, whose handlers call `FlyOut` on it.
    earnEffects = std::make_unique<EarnEffects>(*this, idleGameManager);
    gameManager->ShowSoftCurrencyUIEarnEffect.Add(this, &MainMenuPanel::OnShowUIEarnSoftCurrencyEffect);
    gameManager->ShowHardCurrencyUIEarnEffect.Add(this, &MainMenuPanel::OnShowUIEarnHardCurrencyEffect);
    PanelData->showNotificationsSelector->SetCurrentBooleanState(false);

    // A localisation key goes into the node, not finished text. It is chosen from ownership as it
    // stands during setup.
    PanelData->managerBodyText->text.SetValue(gameManager->HasManager() ? "loc_idle_iap_manager_body3"
                                                                        : "loc_idle_iap_manager_body2");
    // The offer shows only while it can be sold and has not been bought: supported and owned gives
    // false, and so does unsupported. The entry for removing adverts follows the same rule.
    PanelData->doubleMoneyMenuActiveSelector->SetCurrentBooleanState(gameManager->SupportsDoubleMoney() &&
                                                                     !gameManager->HasDoubleMoney());
    PanelData->noAdvertsMenuActiveSelector->SetCurrentBooleanState(gameManager->SupportsNoAds() &&
                                                                   !gameManager->NoAdsMode());
    // Not the same rule as above: this one needs the no-adverts mode to be on, where the menu
    // entry needs it to be off.
    PanelData->campaignNoAdvertsEnable->enabledSelf.SetValue(gameManager->SupportsCampaign() &&
                                                             gameManager->NoAdsMode());
    // The same condition decides in `BindButtons` whether the button gets a handler, so change
    // both together; otherwise a visible button could do nothing.
    PanelData->managerButtonEnable->enabledSelf.SetValue(gameManager->SupportsManager() && !gameManager->HasManager());
    earnEffects->Precache();
    SetCounters(true);
    PanelData->achievementsMenuActiveSelector->SetCurrentBooleanState(true);
}

// Buttons set their states whatever is shown; only the openers wait for the bare display.
void MainMenuPanel::BindButtons() {
    // These three helpers build handlers that run long after this method has returned. Each one
    // therefore holds its own copy of the state or id and refers to nothing local but `this`.
    const auto state = [this](MenuState value) { return [this, value] { SetCurrentMenuState(value); }; };
    const auto panel = [this](std::string id) { return [this, id] { gameManager->OpenPanel(id); }; };
    const auto menu = [this](std::string_view id) {
        // The view is copied into a string that the handler owns, so it does not depend on the
        // storage behind the view.
        return [this, id = std::string(id)] { gameManager->GetGameMenuController()->ShowMenu(id); };
    };
    // Two handlers share this button: one opens the dialog, the other brings its notifications
    // button up to date.
    PanelData->settingsButton->pressedAction.Add(this, state(MenuState::Settings));
    PanelData->settingsButton->pressedAction.Add(this, [this] { settingsDialog->UpdateNotificationsButton(); });
    PanelData->closeMenuButton->pressedAction.Add(this, &MainMenuPanel::CloseAll);
    PanelData->genericMenu1Button->pressedAction.Add(this, state(MenuState::Generic1));
    PanelData->genericMenu2Button->pressedAction.Add(this, state(MenuState::Generic2));
    PanelData->worldMapMenuButton->pressedAction.Add(this, panel("WorldMap"));
    PanelData->prestigeMenuButton->pressedAction.Add(this, panel("Prestige"));
    PanelData->customizationMenuButton->pressedAction.Add(this, panel("Customization"));
    PanelData->managementMenuButton->pressedAction.Add(this, panel("Management"));
    PanelData->golfHoleManagementMenuButton->pressedAction.Add(this, panel("HoleManagement"));
    PanelData->dailyRVButton->pressedAction.Add(this, panel("DailyRV"));
    PanelData->modifierMenuButton->pressedAction.Add(this, menu(EliteUpgradesMenuKey));
    PanelData->achievementsMenuButton->pressedAction.Add(this, menu(AchievementsMenuKey));
    // Tested once, when the buttons are bound. The wrapping lambda drops the result of
    // `ShowManagerIap`, which a press has no use for.
    if (gameManager->SupportsManager() && !gameManager->HasManager())
        PanelData->managerButton->pressedAction.Add(this, [this] { ShowManagerIap(); });

    // Reading the changelog sends its button away again: "Slide" goes to false here and to true in
    // `HandleChangelog`.
    PanelData->changelogButton->pressedAction.Add(this, [this] {
        gameManager->ShowChangelog();
        PanelData->changelogAnimator->stringBoolValue.SetValue({"Slide", false});
    });
    // Each press flips the info screen, but the badge is only ever cleared, so closing the screen
    // does not bring it back.
    PanelData->infoButton->pressedAction.Add(this, [this] {
        PanelData->infoButtonScreenToggle->SetCurrentBooleanState(
            !PanelData->infoButtonScreenToggle->CurrentBooleanState());
        PanelData->infoButtonBadge->SetCurrentBooleanState(false);
    });
    // Sets true instead of flipping, so a repeated press leaves the popup open.
    PanelData->openCollectPopupButton->pressedAction.Add(
        this, [this] { PanelData->collectOfflinePopupToggle->SetCurrentBooleanState(true); });
}

// Handlers come off first, because most of them use the dialogs destroyed further down. The check
// covers a panel that never went through `Setup`; resetting its empty pointers is harmless.
void MainMenuPanel::OnShutdown() {
    if (gameManager) {
        gameManager->BannerVisibilityHasChanged.RemoveAll(this);
        gameManager->TokensHasChanged.RemoveAll(this);
        gameManager->OfflineHasEnded.RemoveAll(this);
        gameManager->WorldHasChanged.RemoveAll(this);
        gameManager->ZoneHasUnlocked.RemoveAll(this);
        gameManager->ZoneHasChanged.RemoveAll(this);
        gameManager->GameModifierHasChanged.RemoveAll(this);
        gameManager->ShowSoftCurrencyUIEarnEffect.RemoveAll(this);
        gameManager->ShowHardCurrencyUIEarnEffect.RemoveAll(this);
        // If another display has already taken this one's place with the game manager, it must
        // stay there, so the entry is cleared only when it is still this panel.
        if (gameManager->GetHud().Get() == this) gameManager->SetHud({});
    }
    offlineDialog.reset();
    storeDialogs.reset();
    settingsDialog.reset();
    reviewDialog.reset();
    loadGameDialog.reset();
    spinDialog.reset();
    surveyDialog.reset();
    popupDialog.reset();
    crossPromotion.reset();
    managerDialog.reset();
    earnEffects.reset();
    // The effects are owned by the panel's two lists and not by `earnEffects`, so resetting that
    // pointer does not end their fades.
    DropEarnEffects();
    Panel::OnShutdown();
}

// Treats the coin and gem lists alike. Every effect is stopped while it still exists, and both
// lists end up empty, which makes a second call harmless.
void MainMenuPanel::DropEarnEffects() {
    for (auto* list : {&earnSoftCurrencyUiEffectList, &earnHardCurrencyUiEffectList}) {
        for (const auto& effect : *list) effect->Stop();
        list->clear();
    }
}

void MainMenuPanel::SetCurrentMenuState(MenuState state) {
    // Must be worked out before the selector is written; afterwards the two states would be equal
    // and no change would ever be announced.
    const bool changes = state != CurrentMenuState();
    PanelData->menuStateSelector->SetCurrentState(state);
    // Raised last, so that a handler reading `CurrentMenuState` sees the new state. Setting the
    // same state again stays silent: `CloseAll` over the bare display wakes nobody. Handlers may
    // set the state themselves, which raises the event again from within.
    if (changes) MenuStateHasChanged();
}

// The selector node is the only place where the state is kept, so there is no member that could
// disagree with the screen.
MenuState MainMenuPanel::CurrentMenuState() const { return PanelData->menuStateSelector->CurrentState(); }

void MainMenuPanel::ToggleAllButtons(bool toggle) { PanelData->allButtonSelector->SetCurrentBooleanState(toggle); }
void MainMenuPanel::SetWorldMapState(bool state) {
    PanelData->worldMapButtonActiveSelector->SetCurrentBooleanState(state);
}
void MainMenuPanel::SetPrestigeState(bool state) {
    PanelData->prestigeButtonActiveSelector->SetCurrentBooleanState(state);
}
void MainMenuPanel::SetCustomizationState(bool state) {
    PanelData->customizationButtonActiveSelector->SetCurrentBooleanState(state);
}
void MainMenuPanel::StopTournamentTimer() { PanelData->tournamentTimerText->ClearEndTime(); }
void MainMenuPanel::BounceCurrency() { PanelData->currencyBounce->Trigger(); }
void MainMenuPanel::BounceHardCurrency() { PanelData->hardCurrencyBounce->Trigger(); }
void MainMenuPanel::BounceTokens() { PanelData->tokensBounce->Trigger(); }

// With Generic2 up this closes the display; with Settings up it leaves the dialog alone.
void MainMenuPanel::CloseGeneric() {
    const MenuState state = CurrentMenuState();
    if (state == MenuState::Generic1 || state == MenuState::Generic2) CloseAll();
}

void MainMenuPanel::OnOnline(int duration, const Shared<DeferredCurrencyChange>& reward, int realDuration,
                             int maximumDuration) {
    offlineDialog->OnOnline(duration, reward, realDuration, maximumDuration);
}

void MainMenuPanel::UpdateCampaign() { offlineDialog->UpdateCampaign(); }

// Static, like `LimitUnits` below, so both work without a panel or a finished `Setup`.
std::string MainMenuPanel::FormatTimeOffline(int displayDuration) {
    return OfflineDialog::FormatTimeOffline(displayDuration);
}

void MainMenuPanel::LimitUnits(bool& showDays, bool& showHours, bool& showMinutes, bool& showSeconds) {
    OfflineDialog::LimitUnits(showDays, showHours, showMinutes, showSeconds);
}

void MainMenuPanel::SetupManagerValues() { managerDialog->SetupManagerValues(); }

void MainMenuPanel::UpdateManagerProgress(float minimum, float maximum) {
    managerDialog->UpdateManagerProgress(minimum, maximum);
}

void MainMenuPanel::ShowManager() { managerDialog->Show(); }

// The values are filled in before the dialog is shown, so it does not open with old ones. A
// refusal happens before either step and changes nothing.
bool MainMenuPanel::ShowManagerIap() {
    if (DisplayingMenu()) return false;
    SetupManagerValues();
    SetCurrentMenuState(MenuState::Manager);
    return true;
}

// The manager dialog takes in the purchase first, and the campaign's figures are refreshed after
// it.
void MainMenuPanel::OnManagerPurchased() {
    managerDialog->OnManagerPurchased();
    UpdateCampaign();
}

bool MainMenuPanel::ShowCampaign() {
    if (DisplayingMenu()) return false;
    offlineDialog->ShowCampaign();
    return true;
}

bool MainMenuPanel::ShowSurveyDialog() { return surveyDialog->Show(); }

// A false result means that another menu was up and has been left as it was, so the caller may ask
// again later. `ShowJoinDiscord` works the same way.
bool MainMenuPanel::ShowSpecialEventDialog() {
    if (DisplayingMenu()) return false;
    SetCurrentMenuState(MenuState::SpecialEvent);
    return true;
}

bool MainMenuPanel::ShowJoinDiscord() {
    if (DisplayingMenu()) return false;
    SetCurrentMenuState(MenuState::Discord);
    return true;
}

bool MainMenuPanel::ShowReview() { return reviewDialog->ShowReview(); }

bool MainMenuPanel::ShowPopup(const std::string& title, const Shared<GameObject>& prefab, Action<> onClose) {
    return popupDialog->Show(title, prefab, std::move(onClose));
}

void MainMenuPanel::ShowCrossPromotion(const Shared<Engine::VideoClip>& clip, const Shared<Cache::CacheUrl>& cacheUrl,
                                       const std::string& url, Action<> impressionAction, Action<> clickAction) {
    crossPromotion->Show(clip, cacheUrl, url, std::move(impressionAction), std::move(clickAction));
}

// The shorter forms fill the missing source with an empty pointer, here the clip and in the next
// one the address, so that all three end in the same `Show`.
void MainMenuPanel::ShowCrossPromotion(const Shared<Cache::CacheUrl>& cacheUrl, const std::string& url,
                                       Action<> impressionAction, Action<> clickAction) {
    crossPromotion->Show({}, cacheUrl, url, std::move(impressionAction), std::move(clickAction));
}

void MainMenuPanel::ShowCrossPromotion(const Shared<Engine::VideoClip>& clip, const std::string& url,
                                       Action<> impressionAction, Action<> clickAction) {
    crossPromotion->Show(clip, {}, url, std::move(impressionAction), std::move(clickAction));
}

void MainMenuPanel::HideCrossPromotion() { crossPromotion->Hide(); }

bool MainMenuPanel::CrossPromotionExpanded() const { return crossPromotion->Expanded(); }

void MainMenuPanel::SetCrossPromotionExpanded(bool value) { crossPromotion->SetExpanded(value); }

bool MainMenuPanel::CrossPromotionAssigned() const { return crossPromotion->Assigned(); }

// The flag passed to `FlyOut` picks the currency: false for coins here, true for gems in the
// handler below.
void MainMenuPanel::OnShowUIEarnSoftCurrencyEffect(int coinsAmount, Vector3 position) {
    earnEffects->FlyOut(false, coinsAmount, position);
}

void MainMenuPanel::OnShowUIEarnHardCurrencyEffect(int gemsAmount, Vector3 position) {
    earnEffects->FlyOut(true, gemsAmount, position);
}

void MainMenuPanel::HandleChangelog() {
    const auto slide = [this] { PanelData->changelogAnimator->stringBoolValue.SetValue({"Slide", true}); };
    if (CurrentMenuState() == MenuState::None) return slide();
    // A token that is no longer blank means a handler has been added, so repeated calls during the
    // wait do not pile up more of them.
    if (changelogWait != EventToken()) return;
    // Runs at each change of state but acts only on the bare display: going from Settings to
    // Worlds passes by, closing Worlds slides the button in. It then removes itself, so one
    // request gives one slide. `slide` is captured by copy because the local is gone by then.
    changelogWait = MenuStateHasChanged.Add(this, [this, slide] {
        if (CurrentMenuState() != MenuState::None) return;
        MenuStateHasChanged.Remove(changelogWait);
        slide();
    });
}

std::string MainMenuPanel::GetWorldLocalisationKey(int world) const {
    // Worlds count from zero in code and from one in the keys: world 0 gives "world_1". With
    // `useWorldId` set, the row's own id is used instead, so the order of the rows no longer
    // matters to the key.
    const std::string key =
        gameManager->Globals()->useWorldId ? gameManager->GetWorld(world)->id : "world_" + std::to_string(world + 1);
    return LocalisationHelper::FormatLocalisationKey("worlds", key);
}

std::string MainMenuPanel::GetZoneLocalisationKey(int zone) {
    // Zone 0 gives "zone1", without the underscore that world keys have.
    return LocalisationHelper::FormatLocalisationKey("zones", "zone" + std::to_string(zone + 1));
}

// Level, index and name all come from the one row that unlocks soonest.
void MainMenuPanel::UpdateNextWorld(int level) {
    const auto& worlds = gameManager->WorldList();
    std::optional<int> next;
    // The whole list is walked, so the rows need not be sorted by level. With unlock levels 0, 10
    // and 25 and `level` 10, world 1 allows the bounce again and world 2 becomes the next one,
    // shown as level 26 with selector index 3.
    for (int world = 0; world < std::ssize(worlds); ++world) {
        const int unlockLevel = worlds.at(world)->unlockLevel;
        // A world that unlocks at exactly this level lets the worlds button bounce again, until
        // `ShowWorlds` cancels it.
        if (unlockLevel == level) SetCancelWorldsButtonBounce(false);
        // The strict comparison keeps the earlier row when two worlds unlock at the same level.
        if (unlockLevel > level && (!next || unlockLevel < worlds.at(*next)->unlockLevel)) next = world;
    }
    if (!next) return;
    // Levels are stored from zero and shown from one.
    PanelData->nextWorldLevel->SetNumber(worlds.at(*next)->unlockLevel + 1);
    PanelData->nextWorldSelector->index.SetValue(*next + 1);
    PanelData->nextWorldName->text.SetValue(GetWorldLocalisationKey(*next));
}

void MainMenuPanel::ShowWorlds() {
    SetCurrentMenuState(MenuState::Worlds);
    SetCancelWorldsButtonBounce(true);
}

void MainMenuPanel::ShowZones() {
    SetCurrentMenuState(MenuState::Zones);
    SetCancelZonesButtonBounce(true);
}

void MainMenuPanel::RestorePurchases() { gameManager->RestorePurchases(); }

// Gives keys such as "IdleGameManager_MainMenu_WorldBounce". They are stored in the save, so
// renaming the prefix or a flag loses the choices already made under the old key.
std::string MainMenuPanel::FlagKey(std::string_view name) const {
    return std::string(GameManagerMainMenuPanelKeyPrefix) + "_" + std::string(name);
}
// A flag that was never stored reads as false: the buttons may bounce and no review counts as
// accepted.
bool MainMenuPanel::Flag(std::string_view name) const {
    return gameManager->GetTemplateSaveGameManager()->GetBoolean(FlagKey(name), false);
}
void MainMenuPanel::SetFlag(std::string_view name, bool value) {
    gameManager->GetTemplateSaveGameManager()->SetBoolean(FlagKey(name), value);
}
// Mind the sense of the stored value: true under "WorldBounce" means that the bounce is cancelled,
// not that it is on. "ZoneBounce" works the same way.
bool MainMenuPanel::CancelWorldsButtonBounce() const { return Flag("WorldBounce"); }
void MainMenuPanel::SetCancelWorldsButtonBounce(bool value) { SetFlag("WorldBounce", value); }
bool MainMenuPanel::CancelZonesButtonBounce() const { return Flag("ZoneBounce"); }
void MainMenuPanel::SetCancelZonesButtonBounce(bool value) { SetFlag("ZoneBounce", value); }
bool MainMenuPanel::AcceptedReview() const { return Flag("AcceptedReview"); }
void MainMenuPanel::SetAcceptedReview(bool value) { SetFlag("AcceptedReview", value); }

// This and the getters below ask the game manager on every call and keep no copy, so they follow
// its changes but cannot be used before `Setup`.
int MainMenuPanel::ActiveWorld() const { return gameManager->World(); }
int MainMenuPanel::ActiveZone() const { return gameManager->Zone(); }
Ref<TemplateIapManager> MainMenuPanel::GetIapManager() const { return gameManager->GetIapManager(); }
Ref<SaveGameManager> MainMenuPanel::GetSaveGameManager() const { return gameManager->GetSaveGameManager(); }
Ref<TemplateSaveGameManager> MainMenuPanel::GetTemplateSaveGameManager() const {
    return gameManager->GetTemplateSaveGameManager();
}
Ref<TemplateAdvertManager> MainMenuPanel::GetAdvertManager() const { return gameManager->GetAdvertManager(); }
Ref<TemplateDataManager> MainMenuPanel::GetDataManager() const { return gameManager->GetDataManager(); }
Ref<DebugManager> MainMenuPanel::GetDebugManager() const { return gameManager->GetDebugManager(); }
double MainMenuPanel::RealEpochSeconds() const { return gameManager->RealEpochSeconds(); }

// Every value other than `Soft` gets the hard-currency counter. The tokens counter cannot be
// reached this way.
Ui::UiDataStorageNodeNumberCountText& MainMenuPanel::Counter(CurrencyType currency) const {
    return currency == CurrencyType::Soft ? *PanelData->currencyText : *PanelData->hardCurrencyText;
}

// Builds a new list on each call, with references that do not own the objects.
std::vector<Ref<GameObject>> MainMenuPanel::CanvasObjects() const {
    std::vector<Ref<GameObject>> objects;
    for (const auto& canvas : View()->CanvasList()) objects.emplace_back(canvas->GetGameObject());
    return objects;
}

// At zero the badge is hidden, though its text is still written as "0". The achievement badge
// below does the same.
void MainMenuPanel::UpdateManagementBadges(int numberOfAreas) {
    PanelData->managementBadgeToggle->SetCurrentBooleanState(numberOfAreas > 0);
    PanelData->managementBadgeText->text.SetValue(std::to_string(numberOfAreas));
}

void MainMenuPanel::UpdateAchievementBadge(int achievementsCompleted) {
    PanelData->achievementsUnclaimedText->text.SetValue(std::to_string(achievementsCompleted));
    PanelData->achievementsUnclaimedSelector->SetCurrentBooleanState(achievementsCompleted > 0);
}

void MainMenuPanel::SetSettingsButtonEnabled(bool enabled) {
    PanelData->settingsButton->pressEnabled.SetValue(enabled);
}

void MainMenuPanel::SetButtonsActive(bool active) {
    PanelData->uAButtonsActiveSelector->SetCurrentBooleanState(active);
}

// These forwards, down to the purchase handlers, need `storeDialogs`, which exists only between
// `Setup` and `OnShutdown`.
bool MainMenuPanel::ShowNoAdvertsIAP() { return storeDialogs->ShowNoAdvertsIAP(); }
bool MainMenuPanel::ShowDoubleMoneyIAP() { return storeDialogs->ShowDoubleMoneyIAP(); }
bool MainMenuPanel::ShowCustomiseIAP() { return storeDialogs->ShowCustomiseIAP(); }
void MainMenuPanel::LoadNonConsumable(const Shared<MetaDataStorageIdleNonConsumable>& row) {
    storeDialogs->LoadNonConsumable(row);
}
void MainMenuPanel::OnSpecialOffer(const Shared<MetaDataStorageIdleSpecialOffer>& offer) {
    storeDialogs->OnSpecialOffer(offer);
}
void MainMenuPanel::OnSpecialOfferExperimentChanged(const Shared<MetaDataStorageIdleSpecialOffer>& offer) {
    storeDialogs->OnSpecialOfferExperimentChanged(offer);
}
void MainMenuPanel::SetupNoAdvertsValues() { storeDialogs->SetupNoAdvertsValues(); }
void MainMenuPanel::SetupCustomiseValues() { storeDialogs->SetupCustomiseValues(); }
void MainMenuPanel::SetupDoubleMoneyValues() { storeDialogs->SetupDoubleMoneyValues(); }
void MainMenuPanel::OnNoAdvertsPurchased() { storeDialogs->OnNoAdvertsPurchased(); }
void MainMenuPanel::OnCustomisePurchased() { storeDialogs->OnCustomisePurchased(); }
void MainMenuPanel::OnDoubleMoneyPurchased() { storeDialogs->OnDoubleMoneyPurchased(); }

void MainMenuPanel::OnProcessProduct(int count, double value, const Ref<Engine::Object>& referenceObject,
                                     AreaId areaId) {
    earnEffects->OnProcessProduct(count, value, referenceObject, areaId);
}
void MainMenuPanel::TriggerEarnEffect(double amount, Vector3 worldPosition,
                                      const Ref<Engine::Animator>& bounceAnimator) {
    earnEffects->TriggerEarnEffect(amount, worldPosition, bounceAnimator);
}

// Called by `Setup` as well as by the event. The height is read afresh each time, since the event
// carries only the visibility.
void MainMenuPanel::OnBannerVisible(bool visible) {
    PanelData->bannerSelector->SetCurrentBooleanState(visible);
    PanelData->bannerLayoutElement->preferredHeight.SetValue(gameManager->BannerHeight());
}

void MainMenuPanel::UpdateCurrencyPrefix(int world) {
    PanelData->currencyPrefixString->Override(gameManager->GetWorldCurrencyPrefix(world));
    PanelData->hardCurrencyPrefixString->Override(gameManager->GetWorldHardCurrencyPrefix(world));
}

void MainMenuPanel::ResetCurrency(double currency) {
    // Start and end are the same amount, which leaves nothing to count through.
    PanelData->currencyText->SetCountValues(currency, currency);
    // The animation is first put at its end, which drops a count still under way, and then set to
    // forward again. The order matters, as the last call decides the state it is left in.
    PanelData->currencyText->animateCountDataStorage->SetAnimateState(Ui::UiDataStorageNodeAnimate::State::End);
    PanelData->currencyText->animateCountDataStorage->SetAnimateState(Ui::UiDataStorageNodeAnimate::State::Forward);
}

// The previous world is not needed. The counter jumps to the new amount, because counting there
// from the old world's money would look like a gain or a loss.
void MainMenuPanel::OnWorldChanged(int, int world) {
    UpdateCurrencyPrefix(world);
    ResetCurrency(gameManager->Currency());
    // The selector counts worlds from one, as `UpdateNextWorld` does: world 0 is index 1.
    PanelData->worldSelector->index.SetValue(world + 1);
}

// The second time, from what each counter shows, which is still the amount: nothing counts.
void MainMenuPanel::SetCounters(bool fromShown) {
    // `std::array` deduces a single element type from the three pairs, so the amounts must share
    // one type, and so must the counter nodes.
    const std::array counters = {std::pair(PanelData->currencyText, gameManager->Currency()),
                                 std::pair(PanelData->hardCurrencyText, gameManager->HardCurrency()),
                                 std::pair(PanelData->tokensText, gameManager->Tokens())};
    for (const auto& [counter, amount] : counters) {
        // With `fromShown` false, an amount of 250 runs from 250 to 250, so the counter does not
        // climb from zero when the display first appears.
        counter->SetCountValues(fromShown ? counter->RawCurrentValue() : amount, amount);
    }
}

}
