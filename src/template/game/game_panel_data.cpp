/*
 * Tells reflection which named entries of the interface data belong to which members of the busy,
 * overlay and consent panels' data. The types are registered first, and each Describe then pairs a
 * name with a member pointer. Nearly all fields are marked to be made when the data has none, so
 * that panel code can use them without a check; three at the end of the consent panel are not.
 */
#include "template/game/game_panel_data.h"

#include "base/reflection.h"
#include "framework/ui/binding/all_nodes.h"

namespace Template {

REGISTER_TYPE(Template::UiDataStorageNodeSelectorGdprMode);
REGISTER_TYPE(Template::UiDataPanelBusy);
REGISTER_TYPE(Template::UiDataPanelOverlay);
REGISTER_TYPE(Template::UiDataPanelGdpr);

// BusyPanel relies on all three being there: its constructor already writes the background colour,
// and showing or hiding it writes to the canvas.
void UiDataPanelBusy::Describe(Reflect<UiDataPanelBusy>& type) {
    type.Field("rootCanvas", &UiDataPanelBusy::rootCanvas).MadeWhenAbsent();
    type.Field("backgroundImage", &UiDataPanelBusy::backgroundImage).MadeWhenAbsent();
    // Takes a localisation key rather than finished text, and is unset whenever the panel is
    // hidden.
    type.Field("messageText", &UiDataPanelBusy::messageText).MadeWhenAbsent();
}

// The name in quotes is what the data is matched by. Renaming a member is harmless as long as its
// string stays, while a changed string no longer finds the entry in existing data.
void UiDataPanelOverlay::Describe(Reflect<UiDataPanelOverlay>& type) {
    type.Field("bannerEnable", &UiDataPanelOverlay::bannerEnable).MadeWhenAbsent();
    type.Field("bannerBackgroundImage", &UiDataPanelOverlay::bannerBackgroundImage).MadeWhenAbsent();
    type.Field("debugBannerEnable", &UiDataPanelOverlay::debugBannerEnable).MadeWhenAbsent();
    type.Field("messageEnable", &UiDataPanelOverlay::messageEnable).MadeWhenAbsent();
    type.Field("messageTitleText", &UiDataPanelOverlay::messageTitleText).MadeWhenAbsent();
    type.Field("messageBodyText", &UiDataPanelOverlay::messageBodyText).MadeWhenAbsent();
    type.Field("messageButtonText", &UiDataPanelOverlay::messageButtonText).MadeWhenAbsent();
    type.Field("messageButton", &UiDataPanelOverlay::messageButton).MadeWhenAbsent();
}

void UiDataPanelGdpr::Describe(Reflect<UiDataPanelGdpr>& type) {
    // One scene serves every GdprMode, so this list joins the fields of all the pages. A field
    // that matters to one page only still has to be listed here.
    type.Field("modeSelector", &UiDataPanelGdpr::modeSelector).MadeWhenAbsent();
    type.Field("fadeAnimate", &UiDataPanelGdpr::fadeAnimate).MadeWhenAbsent();
    type.Field("acceptButton", &UiDataPanelGdpr::acceptButton).MadeWhenAbsent();
    type.Field("rejectButton", &UiDataPanelGdpr::rejectButton).MadeWhenAbsent();
    type.Field("closeButton", &UiDataPanelGdpr::closeButton).MadeWhenAbsent();
    type.Field("settingsButton", &UiDataPanelGdpr::settingsButton).MadeWhenAbsent();
    // This switch and the next two have counterparts in Consent::Choice: GDPRAge, GDPRAnalytics
    // and GDPRAds.
    type.Field("ageSwitch", &UiDataPanelGdpr::ageSwitch).MadeWhenAbsent();
    type.Field("analyticsSwitch", &UiDataPanelGdpr::analyticsSwitch).MadeWhenAbsent();
    type.Field("adsSwitch", &UiDataPanelGdpr::adsSwitch).MadeWhenAbsent();
    type.Field("informationButton", &UiDataPanelGdpr::informationButton).MadeWhenAbsent();
    type.Field("forgetButton", &UiDataPanelGdpr::forgetButton).MadeWhenAbsent();
    type.Field("accessButton", &UiDataPanelGdpr::accessButton).MadeWhenAbsent();
    type.Field("backButton", &UiDataPanelGdpr::backButton).MadeWhenAbsent();
    type.Field("accessTitleText", &UiDataPanelGdpr::accessTitleText).MadeWhenAbsent();
    type.Field("nameButton", &UiDataPanelGdpr::nameButton).MadeWhenAbsent();
    type.Field("nameText", &UiDataPanelGdpr::nameText).MadeWhenAbsent();
    type.Field("emailButton", &UiDataPanelGdpr::emailButton).MadeWhenAbsent();
    type.Field("emailText", &UiDataPanelGdpr::emailText).MadeWhenAbsent();
    type.Field("sendButton", &UiDataPanelGdpr::sendButton).MadeWhenAbsent();
    type.Field("idfaText", &UiDataPanelGdpr::idfaText).MadeWhenAbsent();
    type.Field("policyButton", &UiDataPanelGdpr::policyButton).MadeWhenAbsent();
    type.Field("partnerButton", &UiDataPanelGdpr::partnerButton).MadeWhenAbsent();
    type.Field("iosResetButton", &UiDataPanelGdpr::iosResetButton).MadeWhenAbsent();
    type.Field("androidResetButton", &UiDataPanelGdpr::androidResetButton).MadeWhenAbsent();
    type.Field("limitedSelector", &UiDataPanelGdpr::limitedSelector).MadeWhenAbsent();
    type.Field("attSelector", &UiDataPanelGdpr::attSelector).MadeWhenAbsent();
    type.Field("deviceSelector", &UiDataPanelGdpr::deviceSelector).MadeWhenAbsent();
    type.Field("deviceSettingsButton", &UiDataPanelGdpr::deviceSettingsButton).MadeWhenAbsent();
    // Named for allowing the sale, whereas the saved choice, CCPADoNotSell, is named for refusing
    // it. Mind the opposite sense when carrying a value from one to the other.
    type.Field("ccpaAllowSaleSwitch", &UiDataPanelGdpr::ccpaAllowSaleSwitch).MadeWhenAbsent();
    // From here on nothing is made for an absent entry, so code that reads these three has to
    // allow for data that leaves them out.
    type.Field("webClose", &UiDataPanelGdpr::webClose);
    type.Field("accessTitle", &UiDataPanelGdpr::accessTitle);
    type.Field("deleteTitle", &UiDataPanelGdpr::deleteTitle);
}

}
