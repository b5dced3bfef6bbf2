/*
 * Fills and runs the popup that offers a power-up for watching a video. `Setup` translates the
 * labels and listens for changes in the supply of adverts; `Show` then picks one power-up,
 * registers it with the ads controller and works out its duration, amount, texts and picture.
 * `Setup` has to come before `Show`, because all of this goes through `gameManager`. `OnDisplayAd`
 * and `Close` pass the player's answer on to the ads controller.
 */
#include "game/ui/popups/video_reward_popup.h"

#include "base/format.h"
#include "base/reflection.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_label.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "framework/ui/binding/ui_manager.h"
#include "framework/ui/widgets/zelvoran_button.h"
#include "game/world/powerups/ads_controller.h"
#include "game/world/powerups/rv_game_object.h"
#include "template/data/reward_rows.h"
#include "template/idle/idle_template_game_manager.h"

REGISTER_TYPE(Game::VideoRewardPopup);

namespace Game {

void VideoRewardPopup::Content::Describe(Reflect<Content>& type) {
    type.Field("type", &Content::type);
    type.Field("foreGroundSprite", &Content::foreGroundSprite);
    type.Field("backGroundSprite", &Content::backGroundSprite);
    type.Field("gradientStartColor", &Content::gradientStartColor);
    type.Field("gradientEndColor", &Content::gradientEndColor);
}

void VideoRewardPopup::Describe(Reflect<VideoRewardPopup>& type) {
    type.Field("content", &VideoRewardPopup::content);
    type.Field("bonus", &VideoRewardPopup::bonus).Required();
    type.Field("rvClaimText", &VideoRewardPopup::rvClaimText).Required();
    type.Field("button", &VideoRewardPopup::button).Required();
    type.Field("foreGroundImage", &VideoRewardPopup::foreGroundImage);
    type.Field("backGroundImage", &VideoRewardPopup::backGroundImage);
    type.Field("gradient", &VideoRewardPopup::gradient);
    type.Method("OnDisplayAd", &VideoRewardPopup::OnDisplayAd);
}

void VideoRewardPopup::Setup(IdleTemplateGameManager& idleGameManager) {
    // A second run would take the translated texts for keys and attach the availability handler
    // twice.
    if (isSetup) return;
    BaseFullscreenMenu::Setup(idleGameManager);
    for (const Ref<Engine::RichLabel>& label : GetGameObject().GetComponentsInChildren<Engine::RichLabel>(true)) {
        label->SetText(Localise(std::string(label->Text()), "videorewards"));
    }
    gameManager->VideoRewardAvailabilityHasChanged.Add(this, &VideoRewardPopup::OnAdvertAvailabilityChange);
    isSetup = true;
}

void VideoRewardPopup::Shutdown() {
    if (isSetup)
        gameManager->VideoRewardAvailabilityHasChanged.Remove(this, &VideoRewardPopup::OnAdvertAvailabilityChange);
}

// Pressed during the slide, the close is dropped, and so must the cancelling of the offer be.
void VideoRewardPopup::Close() {
    if (Sliding()) return;
    BaseFullscreenMenu::Close();
    Ads().OnCancelAd();
}

AdsController& VideoRewardPopup::Ads() const { return *gameManager->GetAdsController().Cast<AdsController>(); }

void VideoRewardPopup::OnDisplayAd() { Ads().OnDisplayAd(); }

void VideoRewardPopup::OnAdvertAvailabilityChange(bool available) {
    // Both must hold: adverts are available at all, and this power-up may have one. The offer on
    // show decides the second, so the button can stay dead while `available` is true.
    button->SetInteractable(available && Ads().PowerUpAdvertAvailable(*powerUp));
}

void VideoRewardPopup::Show(AdPowerUpButton& shown) {
    // Stored before anything else, since `OnAdvertAvailabilityChange` reads it to judge the offer
    // on show.
    powerUp = shown;
    type = shown.PowerupData().type;
    button->SetInteractable(Ads().PowerUpAdvertAvailable(shown));
    Ads().RegisterPowerUpAdvertButton(shown);
    const MetaDataStorageIdleRewardedVideo& row = *gameManager->GetRewardedVideoData(type);

    const float elite = static_cast<float>(gameManager->GetEliteModifierOfType(EliteUpgradeType::Elite_RVDurations));
    // The elite modifier is a fraction on top of the base time. With 0.5 and a `duration1` of 120,
    // the result is 180 seconds, shown as 3 minutes.
    const Duration duration = FormatSeconds((1 + elite) * static_cast<float>(row.duration1));
    rvClaimText->SetText(gameManager->NoAdsMode() ? Localise("noadverts_claim", "videorewards")
                                                  : Localise("campaign_button", "idle"));

    const std::string multiplier = FormatNumber(row.multiplier);
    // The amount starts as what the power-up's object in the world holds, or as the plain
    // multiplier when there is no such object. The two cases below replace it.
    std::string amount =
        shown.GetRVGameObject() ? Ui::UiManager::ShortValue(shown.GetRVGameObject()->Amount(), "0") : multiplier;
    if (type == PowerUpType::GoldReward && !shown.GetRVGameObject()) {
        // Gold without an object is worked out from the offline reward. If that gives 900,
        // `multiplier2` is 100 and the online adjustment leaves the 1000 as it is, an elite
        // modifier of 0.2 makes it 1200.
        const double reward = gameManager->GetOfflineReward(Saturate(std::trunc(row.multiplier)), false);
        const double elitegold = gameManager->GetEliteModifierOfType(EliteUpgradeType::Elite_RVGoldEarnings);
        amount = Ui::UiManager::ShortValue(
            (1 + elitegold) * gameManager->AdjustOnlineSoftCurrency(reward + row.multiplier2), "0");
    } else if (type == PowerUpType::RecruitBonus) {
        // As many as the bus brings: it lets off whole recruits only.
        const auto recruits = static_cast<float>(gameManager->GetAreaCapacity(AreaId::Area_Helipad_01) *
                                                 static_cast<double>(row.multiplier2));
        // A capacity of 5 and a `multiplier2` of 1.5 give 7.5, shown as 7. This replaces the
        // object's amount as well.
        amount = FormatNumber(std::trunc(recruits));
    }

    // The text keys are built from the enumerator's name, such as "RecruitBonus_info" and
    // "RecruitBonus_bonus", so renaming an enumerator means renaming its keys in the sheet.
    const std::string name = EnumName(row.type);
    descriptionText->SetText(
        Substitute(Localise(name + "_info", "videorewards"), multiplier, duration.time, duration.suffix));
    const std::string bonusText = Localise(name + "_bonus", "videorewards");
    // The bonus text of `ReceptionSpeedup` has no amount, so the time moves up to the first
    // placeholder. In the other texts it is the second.
    bonus->SetText(type == PowerUpType::ReceptionSpeedup
                       ? Substitute(bonusText, duration.time, duration.suffix)
                       : Substitute(bonusText, amount, duration.time, duration.suffix));
    // The loop does not stop at a match, so the last of several entries for a type wins. Without a
    // match the pictures of the offer before stay.
    for (const Content& entry : content) {
        if (entry.type != row.type) continue;
        foreGroundImage->SetSprite(entry.foreGroundSprite);
        backGroundImage->SetSprite(entry.backGroundSprite);
        gradient->SetColours(entry.gradientStartColor, entry.gradientEndColor);
    }
}

VideoRewardPopup::Duration VideoRewardPopup::FormatSeconds(float seconds) const {
    const bool minutes = seconds >= 60;
    // With the default rounding mode a half goes to the even number: 90 seconds become 2 minutes,
    // and so do 150. The unit is chosen before rounding, so 59.7 reads as 60 seconds.
    const float count = std::nearbyint(minutes ? seconds / 60 : seconds);
    const std::string time = FormatNumber(count);
    // Singular or plural follows the rounded text: 80 seconds round to 1 and take "minute".
    const std::string unit = time == "1" ? (minutes ? "minute" : "second") : (minutes ? "minutes" : "seconds");
    return {time, Localise(unit, "videorewards")};
}

}
