/*
 * Schedules the power-up offers, lays out their bar and carries a press through the advert to the
 * effect. Each frame `UpdateOffers` shows what is due; a press leads through the pop-up to
 * `OnDisplayAd`, and a completed advert to `ActivatePowerUp`. A button whose time is up comes back
 * through `Hide`, which ends its effect and chooses what may follow. The order of `powerupButtons`
 * is the order on screen, with `Hide` moving buttons to the back and `JoinBar` placing newcomers
 * after those shown. `lastPowerUpShown` links a press to the later answer, and `Setup` must run
 * before all of this.
 */
#include "game/world/powerups/ads_controller.h"

#include "base/interpolation.h"
#include "base/reflection.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/menus/game_menu_controller.h"
#include "game/ui/popups/video_reward_popup.h"
#include "game/world/powerups/rv_game_object.h"
#include "template/data/area_rows.h"
#include "template/data/reward_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::AdsController);

namespace Game {

// The first offer waits out one lockout. Created at time 0 with a lockout of 60, it has
// `nextOfferTime` 60 and `lastActiveTime` 59, which satisfies `CanShow` from 60 on. `rvData` has
// to be initialised before the two times, because `Lockout` reads it.
AdsControllerOffer::AdsControllerOffer(PowerUpType type, AdsController& controller, std::string placementTag)
    : adsController(controller),
      rvData(controller.GameManager().GetRewardedVideoData(type)),
      placementTag(std::move(placementTag)),
      type(type),
      nextOfferTime(controller.TotalTime() + Lockout()),
      lastActiveTime(controller.TotalTime() + Lockout() - 1) {}

float AdsControllerOffer::EffectDuration() const {
    const auto elite =
        static_cast<float>(adsController->GameManager().GetEliteModifierOfType(EliteUpgradeType::Elite_RVDurations));
    // The elite modifier is a fraction on top: 120 seconds with a modifier of 0.5 last 180.
    return static_cast<float>(rvData->duration1) * (1 + elite);
}
float AdsControllerOffer::MaximumEffectDuration() const { return static_cast<float>(rvData->duration2); }
float AdsControllerOffer::OfferDuration() const { return static_cast<float>(rvData->offerDuration); }
float AdsControllerOffer::Lockout() const { return static_cast<float>(rvData->lockout); }
float AdsControllerOffer::Multiplier() const { return rvData->multiplier; }
float AdsControllerOffer::Multiplier2() const { return rvData->multiplier2; }

bool AdsControllerOffer::Active() const {
    const Ref<AdPowerUpButton> timer = adsController->GetPowerUpByType(type, AdPowerUpButtonMode::Timer).button;
    if (!timer) return false;
    // Where there is a world object, its being busy decides, even if the button's own effect has
    // ended or not yet begun.
    if (const Ref<RVGameObject>& object = timer->GetRVGameObject()) return object->Busy();
    return timer->EffectActive();
}

bool AdsControllerOffer::CanStack() const {
    if (!rvData->AllowStack()) return false;
    // Stacking needs two buttons, one to offer more time while the other counts the effect down. A
    // single button cannot do both at once.
    return adsController->GetPowerUpByType(type, AdPowerUpButtonMode::Offer).button !=
           adsController->GetPowerUpByType(type, AdPowerUpButtonMode::Timer).button;
}

bool AdsControllerOffer::CanShow() const {
    // The order of the two times is the state. While `lastActiveTime` is not past `nextOfferTime`,
    // an offer is scheduled; showing it moves `lastActiveTime` ahead and so uses the schedule up.
    return lastActiveTime <= nextOfferTime && nextOfferTime <= adsController->TotalTime();
}

bool AdsControllerOffer::CanOffer() const {
    // Shown at 100 for 30 seconds, an offer has `lastActiveTime` 130. With a lockout of 60 this
    // holds from 190, and `GenerateOfferTime` then draws a time between 190 and 198.
    return lastActiveTime >= nextOfferTime && adsController->TotalTime() - lastActiveTime >= Lockout();
}

bool AdsControllerOffer::OnOffer() const {
    const Ref<AdPowerUpButton> button = adsController->GetPowerUpByType(type, AdPowerUpButtonMode::Offer).button;
    return button && button->Visible();
}

void AdsControllerOffer::Reset() { lastActiveTime = adsController->TotalTime(); }

void AdsControllerOffer::SetOfferTime(float time) {
    // One second earlier keeps the offer in the scheduled state, so that `CanShow` holds once
    // `time` is reached.
    lastActiveTime = time - 1;
    nextOfferTime = time;
}

void AdsControllerOffer::GenerateOfferTime() {
    const float now = adsController->TotalTime();
    nextOfferTime = Engine::GetRandom().Range(now, now + 8);
}

bool AdsControllerOffer::AdAvailable() const { return adsController->GameManager().CanShowVideoReward(placementTag); }

void AdsControllerOffer::ExtendOffer(float extra) {
    // The lockout counts from the end of the offer, so that end has to move along with the
    // button's countdown.
    lastActiveTime += extra;
    if (const auto button = adsController->GetPowerUpByType(type, AdPowerUpButtonMode::Offer).button) {
        button->ExtendTime(extra);
    }
}

void AdsController::Describe(Reflect<AdsController>& type) {
    type.Field("powerups", &AdsController::powerups);
    type.Field("campaignButtonGameObject", &AdsController::campaignButtonGameObject);
    type.Field("thisCanvasGroup", &AdsController::thisCanvasGroup).Required();
    type.Method("OnDisplayAd", &AdsController::OnDisplayAd);
    type.Method("OnCancelAd", &AdsController::OnCancelAd);
    type.Method("OnOfflineCampaign", &AdsController::OnOfflineCampaign);
}

void AdsController::Setup(IdleTemplateGameManager& idleGameManager) {
    // Set before the loop, because each offer reads its row through this controller's manager as
    // it is constructed.
    gameManager = idleGameManager;
    powerupButtons.clear();
    for (const AdPowerupData& data : powerups) {
        powerupButtons.push_back(data.button);
        data.button->Setup(*this, idleGameManager, data);
        offers.Set(data.type, std::make_unique<AdsControllerOffer>(data.type, *this, data.placementTag));
    }
    if (campaignButtonGameObject) campaignButtonGameObject->SetActive(idleGameManager.SupportsCampaign());
    nextOfferType = PowerUpType::Undefined;
    SetEnabled(true);
}

// The bar keeps still while a finger is down, so that a press ends on the offer where it began, and while the mouse
// rests on one of its offers, so that the offer a player reaches for is still there when the button goes down; the
// offers that fell due meanwhile come when it lifts or moves away.
void AdsController::OnFrame() {
    if (!HeldStill()) {
        // Stays set for as long as any shown button is still sliding, and is set again whenever
        // one joins or leaves.
        if (refreshPositions) refreshPositions = RefreshListPositions(powerupButtons);
        UpdateOffers();
    }
    // Time runs on while the bar is held, which is how offers fall due in the meantime.
    totalTime += Engine::Time::Delta();
}

bool AdsController::HeldStill() const {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    return input.PrimaryIsDown() || PointerRestsOnAnOffer(input.PointerPosition());
}

// An offer under a menu that covers the bar is not aimed at: only the topmost thing under the pointer counts.
bool AdsController::PointerRestsOnAnOffer(Vector2 point) const {
    // The cheap rectangle test comes first, so the raycast through the interface runs only when
    // the pointer is over a shown button.
    const bool overOne = std::ranges::any_of(powerupButtons, [&](const Ref<AdPowerUpButton>& button) {
        return button->Visible() && button->GetComponent<Engine::RectTransform>()->ContainsScreenPoint(point);
    });
    if (!overOne) return false;
    const Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
    if (!events) return true;
    const std::vector<Engine::UiHit> hits = events->RaycastAll(point);
    return !hits.empty() && hits.front().object->IsChildOf(GetGameObject());
}

// Offers are filed by `Setup` from the authored list, so the type has to be one of those.
AdsControllerOffer& AdsController::Offer(PowerUpType type) const { return *offers.At(type); }

// After an offer of a type that is not in the mask, only that type may be offered until its button hides.
void AdsController::UpdateOffers() {
    constexpr int anyTypeMayFollow = 37;
    for (const auto& [type, offer] : offers) {
        if (offer->Active() && !offer->CanStack()) continue;
        // The mask has bits 0, 2 and 5 set (1 + 4 + 32 = 37). After a type numbered 2, 4 & 37 is
        // not 0 and any type may follow; after one numbered 3, 8 & 37 is 0 and only that type
        // passes.
        const bool gateOpen = ((1 << static_cast<int>(nextOfferType)) & anyTypeMayFollow) != 0 || nextOfferType == type;
        if (offer->CanShow() && gameManager->GetIsRewardedVideoOfferApplicable(type) && gateOpen) {
            // With no advert ready the times stay as they are, so the offer is tried again on the
            // next frame.
            if (!offer->AdAvailable()) continue;
            // Set to the moment the offer will run out, so that the lockout begins there and not
            // when it appears.
            offer->SetLastActiveTime(totalTime + offer->OfferDuration());
            ShowOffer(type, offer->OfferDuration());
            // Takes effect within this same pass, so a type outside the mask closes the gate for
            // the types after it in the loop.
            nextOfferType = type;
        } else if (offer->CanOffer()) {
            offer->GenerateOfferTime();
        }
    }
}

// Without a filter the first button of the type in bar order is found. With one, the button must
// have every mode asked for, and a button for both serves as either.
AdsController::Found AdsController::GetPowerUpByType(PowerUpType type, std::optional<Mode> modeFilter) const {
    for (int index = 0; index < std::ssize(powerupButtons); ++index) {
        const Ref<AdPowerUpButton>& button = powerupButtons[index];
        if (button->PowerupData().type != type) continue;
        if (modeFilter && !button->HasMode(*modeFilter)) continue;
        return {button, index};
    }
    return {};
}

// A newcomer joins the bar below the buttons already shown, and a button already shown keeps its place: were it put
// at the top, every offer below would move down just as a player reached for one.
void AdsController::JoinBar(AdPowerUpButton& button) {
    if (button.Visible()) return;
    const auto found = std::ranges::find(powerupButtons, &button, [](const auto& each) { return each.Get(); });
    if (found == powerupButtons.end()) return;
    // Keeps a reference of its own while the button is out of the list.
    const Ref<AdPowerUpButton> joining = *found;
    powerupButtons.erase(found);
    const auto firstHidden = std::ranges::find_if(powerupButtons, [](const auto& each) { return !each->Visible(); });
    // Offsets go downwards from 0: below two shown buttons that are 100 high, the newcomer starts
    // at -200, where `RefreshListPositions` would also put it.
    float slot = 0;
    for (auto shown = powerupButtons.begin(); shown != firstHidden; ++shown)
        slot -= (*shown)->Container().GetRect().height;
    powerupButtons.insert(firstHidden, joining);
    // One that is still leaving turns back from where it is.
    if (!button.Animating()) button.Container().SetAnchoredPosition({0, slot});
}

void AdsController::MoveToEnd(const AdPowerUpButton& button) {
    const auto found = std::ranges::find(powerupButtons, &button, [](const auto& each) { return each.Get(); });
    // Moving A in A, B, C gives B, C, A; the others keep their order.
    if (found != powerupButtons.end()) std::rotate(found, found + 1, powerupButtons.end());
}

void AdsController::ShowOffer(PowerUpType type, float duration) {
    const Ref<AdPowerUpButton> button = GetPowerUpByType(type, Mode::Offer).button;
    if (!button) return;
    // An object that must arrive first is sent on its way and the button stays hidden. When its
    // entrance ends, the button's handler calls this method again, and a busy object then lets the
    // call through.
    if (const Ref<RVGameObject>& object = button->GetRVGameObject();
        object && !object->Busy() && object->OfferAfterArrived()) {
        object->Appear();
        return;
    }
    // This has to come before `SetVisible`, because `JoinBar` leaves a button alone once it is
    // visible.
    JoinBar(*button);
    button->ShowOffer(duration);
    button->SetVisible(true);
    refreshPositions = true;
}

void AdsController::ShowEffect(PowerUpType type, float duration, double amount, const std::string& prefix) {
    const Ref<AdPowerUpButton> button = GetPowerUpByType(type, Mode::Timer).button;
    if (!button) return;
    JoinBar(*button);
    // The fraction is dropped, so an amount of 0.9 becomes 0 and the button shows no amount.
    button->ShowEffect(duration, std::trunc(amount), prefix);
    button->SetVisible(true);
    refreshPositions = true;
}

// Only a running effect limits an extension: a button that is still counting down its offer has no time left.
void AdsController::ActivatePowerUp(PowerUpType type, std::optional<float> overrideValue) {
    AdsControllerOffer& offer = Offer(type);
    const MetaDataStorageIdleRewardedVideo& row = offer.RvData();
    const Ref<AdPowerUpButton> button = GetPowerUpByType(type, Mode::Timer).button;
    const bool running = button && button->EffectActive();
    float duration = overrideValue.value_or(offer.EffectDuration());
    // A maximum of 0 means no limit. With a maximum of 300, 240 seconds still running and 120 to
    // add, only 60 are added.
    if (offer.MaximumEffectDuration() > epsilon) {
        duration = std::min(duration, offer.MaximumEffectDuration() - (running ? button->RemainingDuration() : 0));
    }
    // A type that cannot stack is marked active for half to all of the duration ahead, 60 to 120
    // seconds for one of 120, and its lockout follows that. A stackable one starts its lockout
    // now.
    offer.SetLastActiveTime(totalTime + (row.AllowStack() ? 0 : Engine::GetRandom().Range(0.5f * duration, duration)));

    if (running) {
        // Only the time grows. The manager is not told again, so the effect keeps the amount it
        // began with.
        button->ExtendTime(duration);
    } else {
        const Ref<RVGameObject> object = button ? button->GetRVGameObject() : nullptr;
        // The object's own amount wins over the table's multiplier. Without an object, gold is
        // worked out from the offline reward; the recruit bonus is taken from the helipad's
        // capacity in either case.
        double amount = object ? object->Amount() : row.multiplier;
        if (type == PowerUpType::GoldReward && !object) {
            const double reward = gameManager->GetOfflineReward(Saturate(std::trunc(row.multiplier)), false);
            amount = gameManager->AdjustOnlineSoftCurrency(reward + row.multiplier2) *
                     (1 + gameManager->GetEliteModifierOfType(EliteUpgradeType::Elite_RVGoldEarnings));
        } else if (type == PowerUpType::RecruitBonus) {
            amount = gameManager->GetAreaCapacity(AreaId::Area_Helipad_01) * row.multiplier2;
        }
        gameManager->ActivateRVPowerup(offer, amount);
        // An object whose offer waited for it is already there and is set to work; any other makes
        // its entrance only now.
        if (object) object->OfferAfterArrived() ? object->Activate() : object->Appear();
        ShowEffect(type, duration, amount, gameManager->GetRVPrefix(type));
    }
    if (button && !button->HasMode(Mode::Offer)) {
        // The effect runs on a separate button, so the offer is still on the bar and has to be
        // taken off. That button has no effect of its own, so hiding it does not end the new one.
        if (const Ref<AdPowerUpButton> offerButton = GetPowerUpByType(type, Mode::Offer).button) Hide(*offerButton);
    }
}

void AdsController::ForcePowerUp(PowerUpType type, float value) {
    const Ref<AdPowerUpButton> button = GetPowerUpByType(type, Mode::Timer).button;
    if (button && button->GetRVGameObject() && button->GetRVGameObject()->Busy()) {
        // A busy object is still at work on the previous round, so the activation waits for it
        // instead of being dropped.
        StartRoutine(ForceWhenFree(type, value));
    } else {
        ActivatePowerUp(type, value);
    }
}

Routine AdsController::ForceWhenFree(PowerUpType type, float value) {
    const Ref<AdPowerUpButton> button = GetPowerUpByType(type, Mode::Timer).button;
    while (button && button->GetRVGameObject() && button->GetRVGameObject()->Busy()) co_await NextFrame();
    // Reached at once when there is no button or no object to wait for.
    ActivatePowerUp(type, value);
}

// Only the manager is told. The button's flag and its place on the bar are left to the caller.
void AdsController::DeactivatePowerUp(PowerUpType type) { gameManager->DectivateRVPowerup(Offer(type)); }

void AdsController::Hide(AdPowerUpButton& button) {
    if (std::ranges::find(powerupButtons, &button, [](const auto& each) { return each.Get(); }) ==
        powerupButtons.end()) {
        return;
    }
    // Has to come first: hiding the button deactivates it, which clears the flag that this test
    // reads.
    if (button.EffectActive()) DeactivatePowerUp(button.PowerupData().type);
    Hide(button.PowerupData().type);
}

void AdsController::Hide(PowerUpType type) {
    const Ref<AdPowerUpButton> button = GetPowerUpByType(type, Mode::Offer).button;
    if (!button) return;
    // Keeps the shown buttons together at the front, as `JoinBar` expects when it looks for the
    // first hidden one.
    MoveToEnd(*button);
    button->SetVisible(false);
    refreshPositions = true;
    nextOfferType = Offer(type).RvData().GetChainTrigger();
    // If the follower's scheduled time has already passed, it now waits its full lockout from this
    // moment before a new time is drawn.
    if (nextOfferType != PowerUpType::Undefined) Offer(nextOfferType).SetLastActiveTime(totalTime);
}

// A running effect is ended first, so that no multiplier or speed-up outlives its button.
void AdsController::Reset() {
    // The walk goes backwards because `Hide` moves a button to the end. Going forwards through A,
    // B, C, moving A gives B, C, A, and the next step would land on C and miss B.
    for (auto button = powerupButtons.rbegin(); button != powerupButtons.rend(); ++button) {
        const Ref<AdPowerUpButton> each = *button;
        if (each->EffectActive()) DeactivatePowerUp(each->PowerupData().type);
        // Clears the effect flag, so that `Hide` does not end the same effect a second time.
        each->Deactivate();
        Hide(*each);
    }
    for (const auto& [type, offer] : offers) offer->Reset();
}

// A pop-up that could not open (another menu was sliding) must not leave the countdown paused.
void AdsController::OnButtonPressed(AdPowerUpButton& button) {
    // Remembered because `OnDisplayAd` and `OnCancelAd` take no argument and have no other way to
    // know which button was meant.
    lastPowerUpShown = button;
    if (gameManager->NoAdsMode()) {
        OnDisplayAd();
    } else {
        gameManager->OpenVideoRewardPopup(button);
        const auto menus = gameManager->GetGameMenuController().Cast<GameMenuController>();
        if (!menus->CurrentMenu().As<VideoRewardPopup>()) return;
    }
    button.Pause();
}

void AdsController::OnDisplayAd() {
    gameManager->HideVideoRewardPopup();
    // The completion callback holds this copy, so the reward goes to the button the advert was
    // started for, even if another has been remembered since.
    const Ref<AdPowerUpButton> button = lastPowerUpShown;
    if (!button) return;
    const auto completed = [this, button] {
        // Time runs again before the effect is applied, and a paused countdown is resumed before
        // it is extended.
        AdvertEnded();
        const PowerUpType type = button->PowerupData().type;
        ActivatePowerUp(type, {});
        gameManager->HideVideoRewardPopup();
        nextOfferType = Offer(type).RvData().GetChainTrigger();
    };
    const auto cancelled = [this] {
        AdvertEnded();
        OnCancelAd();
    };
    // Unlike a cancelled advert, a failed one leaves the offer on the bar to be tried again.
    const auto failed = [this](const std::string&) {
        AdvertEnded();
        gameManager->HideVideoRewardPopup();
    };
    if (gameManager->ShowVideoReward(AdvertServedReason::Boost, Bind(this, completed), Bind(this, cancelled),
                                     Bind(this, failed), button->PowerupData().placementTag)) {
        // The game stands still during the advert; each of the three callbacks goes through
        // `AdvertEnded`, which sets the scale back to 1.
        Engine::Time::SetScale(0);
    } else {
        // No advert started, so the countdown is resumed here without waiting for a callback.
        button->Resume();
    }
}

// The countdown that the press paused runs on.
void AdsController::AdvertEnded() {
    Engine::Time::SetScale(1);
    if (lastPowerUpShown) lastPowerUpShown->Resume();
}

// A button whose boost runs was offered more time, not the boost: declining leaves the boost and its countdown running.
void AdsController::OnCancelAd() {
    gameManager->HideVideoRewardPopup();
    if (!lastPowerUpShown) return;
    if (lastPowerUpShown->EffectActive()) return lastPowerUpShown->Resume();
    if (lastPowerUpShown->GetRVGameObject()) {
        AdsControllerOffer& offer = Offer(lastPowerUpShown->PowerupData().type);
        // Declining costs as much waiting as the effect would have lasted: with an effect of 120
        // and a lockout of 60, a new time is drawn no sooner than 180 seconds from now.
        offer.SetLastActiveTime(totalTime + offer.EffectDuration());
    }
    Hide(*lastPowerUpShown);
}

void AdsController::OnRVGameObjectTapped(RVGameObject& object) {
    // Replaced even when no button is found, so an earlier button cannot receive the answer meant
    // for this object.
    lastPowerUpShown = GetPowerUpByType(object.GetType(), Mode::Offer).button;
    if (lastPowerUpShown) gameManager->OpenVideoRewardPopup(*lastPowerUpShown);
}

bool AdsController::PowerUpAdvertAvailable(const AdPowerUpButton& button) const {
    return gameManager->CanShowVideoReward(button.PowerupData().placementTag);
}

void AdsController::RegisterPowerUpAdvertButton(const AdPowerUpButton& button) const {
    gameManager->RegisterVideoRewardButton(button.PowerupData().placementTag);
}

void AdsController::OnOfflineCampaign() { gameManager->ShowCampaign(); }

void AdsController::ToggleVisible(bool visible) {
    // Only drawing and touches change. The component stays enabled, so offers and countdowns go on
    // while the bar is out of sight.
    thisCanvasGroup->SetAlpha(visible ? 1 : 0);
    thisCanvasGroup->SetBlocksRaycasts(visible);
}

bool AdsController::RefreshListPositions(const std::vector<Ref<AdPowerUpButton>>& list) {
    bool moving = false;
    float y = 0;
    for (const Ref<AdPowerUpButton>& button : list) {
        // A leaving button counts as hidden from the start of its move, so those below close the
        // gap while it is still animating.
        if (!button->Visible()) continue;
        Engine::RectTransform& rect = button->Container();
        // Each button keeps its own velocity between frames for the smoothing. Unscaled time lets
        // the bar slide even when the time scale is 0.
        rect.SetAnchoredPosition(SmoothDamp(rect.AnchoredPosition(), Vector2(0, y), button->Velocity(), 0.25f,
                                            Engine::Time::UnscaledDelta()));
        // Smoothing only approaches its target, so a small remainder counts as arrived; otherwise
        // the refresh might go on without end.
        if (std::abs(rect.AnchoredPosition().y - y) > 2 * epsilon) moving = true;
        // Three buttons that are 100 high get the targets 0, -100 and -200.
        y -= rect.GetRect().height;
    }
    return moving;
}

}
