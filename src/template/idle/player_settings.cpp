/*
 * Stores the player's sound and haptic choices in the save data and applies them, with language
 * changes, to the running game. A sound or haptic choice not yet saved reads as on.
 */
#include "template/idle/player_settings.h"

#include "framework/foundation/device/haptic_feedback.h"
#include "framework/foundation/device/locale.h"
#include "framework/foundation/saving/save_game_manager.h"
#include "template/data/template_data_manager.h"
#include "template/idle/idle_template_game_manager.h"
#include "template/ui/template_ui_manager.h"

namespace Template {

namespace {

constexpr const char* soundKey = "IdleGameManager_SoundEnabled";
constexpr const char* hapticKey = "IdleGameManager_Haptic";

}

bool PlayerSettings::SoundEnabled() const { return game.GetSaveGameManager()->GetBoolean(soundKey, true); }

// The held mute keeps calls balanced: false, false, true takes one mute and disposes it once.
void PlayerSettings::SetSoundEnabled(bool value) {
    game.GetSaveGameManager()->SetBoolean(soundKey, value);
    if (value && soundEnabledMute) std::exchange(soundEnabledMute, {})->Dispose();
    if (!value && !soundEnabledMute) soundEnabledMute = game.MuteSound();
}

bool PlayerSettings::HapticEnabled() const { return game.GetSaveGameManager()->GetBoolean(hapticKey, true); }

void PlayerSettings::SetHapticEnabled(bool value) {
    // Comes before the early return so the device setting is applied even when the saved value
    // already matches.
    HapticFeedback::SetEnabled(value);
    if (value == HapticEnabled()) return;
    game.GetSaveGameManager()->SetBoolean(hapticKey, value);
    HapticFeedback::SelectionVibrate();
}

void PlayerSettings::SetLanguage(const std::string& languageCode) {
    if (!game.GetDataManager()->SupportedLanguages().Contains(languageCode) || Locale::Language() == languageCode)
        return;
    // The locale must change before the managers are told, so that they refresh in the new
    // language.
    Locale::SetLanguage(languageCode);
    game.GetDataManager()->LanguageChanged();
    game.GetUiManager()->LanguageChanged();
    game.LanguageHasChanged();
}

}
