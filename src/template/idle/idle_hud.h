#pragma once

#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Zelvoran::Ui {
class UiDataStorageNodeNumberCountText;
}

namespace Template {

class MetaDataStorageIdleNonConsumable;

/// What the economy and the session ask of the heads-up display.
class IIdleHud {
public:
    virtual ~IIdleHud() = default;

    virtual Ui::UiDataStorageNodeNumberCountText& Counter(CurrencyType currency) const = 0;
    /// The objects of its canvases, in order.
    virtual std::vector<Ref<GameObject>> CanvasObjects() const = 0;
    virtual void UpdateManagementBadges(int unlockableAreas) = 0;
    virtual void SetSettingsButtonEnabled(bool enabled) = 0;
    virtual void SetButtonsActive(bool active) = 0;
    virtual bool DisplayingMenu() const = 0;

    /// Each tells whether the dialog opened.
    virtual bool ShowCampaign() = 0;
    virtual bool ShowSurveyDialog() = 0;
    virtual bool ShowSpecialEventDialog() = 0;
    virtual bool ShowJoinDiscord() = 0;
    virtual bool ShowReviewDialog() = 0;
    virtual bool ShowPopup(const std::string& title, const Shared<GameObject>& prefab, Action<> onClose) = 0;
    virtual bool ShowNoAdvertsIAP() { return false; }
    virtual bool ShowDoubleMoneyIAP() { return false; }
    virtual void DebugForceOfflineRewardsDialog() {}
    /// Adds a button for the product, once.
    virtual void LoadNonConsumable(const Shared<MetaDataStorageIdleNonConsumable>& /*row*/) {}
};

}
