/*
 * Plays short vibrations for impacts, notifications and selections. The public calls check the
 * player's switch and then pass to the HapticFeedback methods, which check only for a vibrator.
 * Patterns alternate pauses and pulses in milliseconds, starting with a pause of 0.
 */
#include "framework/foundation/device/haptic_feedback.h"

#include "framework/prelude.h"
#include "platform/device.h"

namespace Zelvoran {
namespace {

struct HapticSwitch {
    bool enabled = true;
};

void Vibrate(const std::vector<int64_t>& pattern) { Engine::Service<Platform::Device>().Vibrate(pattern); }

/// Both enumerations count three strengths from 0.
template <class Kind>
int64_t StrengthOf(Kind kind) {
    const auto strength = static_cast<int64_t>(kind);
    // A value cast from outside the enumeration throws here instead of giving a pulse of odd
    // length.
    if (strength < 0 || strength > 2) throw NotImplementedError();
    return strength;
}

}

bool HapticFeedback::Enabled() { return Engine::Slot<HapticSwitch>().enabled; }

void HapticFeedback::SetEnabled(bool enabled) { Engine::Slot<HapticSwitch>().enabled = enabled; }

bool HapticFeedback::Available() { return Engine::Service<Platform::Device>().HasVibrator(); }

void HapticFeedback::ImpactVibrate(ImpactStyle style) {
    if (Enabled()) HapticFeedbackImpactVibrate(style);
}

void HapticFeedback::NotificationVibrate(NotificationType type) {
    if (Enabled()) HapticFeedbackNotificationVibrate(type);
}

void HapticFeedback::SelectionVibrate() {
    if (Enabled()) HapticFeedbackSelectionVibrate();
}

void HapticFeedback::HapticFeedbackImpactVibrate(ImpactStyle style) {
    // The three strengths last 15, 20 and 25. Without a vibrator the style is not even looked at.
    if (Available()) Vibrate({0, 15 + 5 * StrengthOf(style)});
}

void HapticFeedback::HapticFeedbackNotificationVibrate(NotificationType type) {
    if (!Available()) return;
    // Strength 1 gives 25 and the pattern 0, 25, 175, 25: whatever the strength, the second pulse
    // starts 200 after the first.
    const int64_t pulse = 15 + 10 * StrengthOf(type);
    Vibrate({0, pulse, 200 - pulse, pulse});
}

void HapticFeedback::HapticFeedbackSelectionVibrate() {
    if (Available()) Vibrate({0, 10});
}

// Asks neither the switch nor the device, so it vibrates even while haptics are turned off.
void HapticFeedback::ForceVibrationPermission() { Vibrate({0, 500}); }

}
