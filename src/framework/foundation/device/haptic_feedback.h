#pragma once

#include "base/enumeration.h"

namespace Zelvoran {

/// Short vibrations that answer the player's touch, while they are switched on and the device has a vibrator.
class HapticFeedback {
public:
    enum class ImpactStyle { Light, Medium, Heavy };
    enum class NotificationType { Success, Warning, Error };

    static bool Enabled();
    static void SetEnabled(bool enabled);
    static bool Available();

    static void ImpactVibrate(ImpactStyle style);
    static void NotificationVibrate(NotificationType type);
    static void SelectionVibrate();
    /// These three ignore the switch: they only need a vibrator.
    static void HapticFeedbackImpactVibrate(ImpactStyle style);
    static void HapticFeedbackNotificationVibrate(NotificationType type);
    static void HapticFeedbackSelectionVibrate();
    /// One plain vibration, whatever the switch says.
    static void ForceVibrationPermission();
};

DESCRIBE_ENUM(HapticFeedback::ImpactStyle, Light, Medium, Heavy)
DESCRIBE_ENUM(HapticFeedback::NotificationType, Success, Warning, Error)

}
