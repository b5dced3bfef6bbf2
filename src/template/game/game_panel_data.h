/*
 * Gives panel code typed access to the nodes of the busy, overlay and consent panels. Each panel
 * class derives from the common panel node and declares a static description that takes its
 * reflection object. `GdprPanel` and `OverlayPanel` work through these nodes: they set values on
 * them and add handlers to their actions. The fields are shared pointers, so a copied field still
 * refers to the same node.
 */
#pragma once

#include "framework/ui/binding/nodes/panel_nodes.h"
#include "framework/ui/binding/nodes/selector_nodes.h"
#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Template {

// Its current state is the consent panel's page, so showing a page and asking which one is open
// both go through it.
class UiDataStorageNodeSelectorGdprMode : public Ui::UiDataStorageNodeSelectorEnumeration<GdprMode> {};

/// The nodes of the busy panel.
class UiDataPanelBusy : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelBusy>& type);

    Shared<Ui::UiDataStorageNodeCanvas> rootCanvas;
    Shared<Ui::UiDataStorageNodeImage> backgroundImage;
    Shared<Ui::UiDataStorageNodeText> messageText;
};

/// The nodes of the overlay panel.
class UiDataPanelOverlay : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelOverlay>& type);

    Shared<Ui::UiDataStorageNodeEnable> bannerEnable;
    Shared<Ui::UiDataStorageNodeImage> bannerBackgroundImage;
    Shared<Ui::UiDataStorageNodeEnable> debugBannerEnable;
    Shared<Ui::UiDataStorageNodeEnable> messageEnable;
    Shared<Ui::UiDataStorageNodeText> messageTitleText;
    // Raw text, because it receives a finished string such as the formatted changelog, while the
    // title and the button receive keys.
    Shared<Ui::UiDataStorageNodeRawText> messageBodyText;
    Shared<Ui::UiDataStorageNodeText> messageButtonText;
    Shared<Ui::UiDataStorageNodeButton> messageButton;
};

/// The nodes of the consent panel.
class UiDataPanelGdpr : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelGdpr>& type);

    // It also reports when a state has completed, which a closing panel waits for.
    Shared<UiDataStorageNodeSelectorGdprMode> modeSelector;
    Shared<Ui::UiDataStorageNodeAnimate> fadeAnimate;
    Shared<Ui::UiDataStorageNodeButton> acceptButton;
    Shared<Ui::UiDataStorageNodeButton> rejectButton;
    Shared<Ui::UiDataStorageNodeButton> closeButton;
    Shared<Ui::UiDataStorageNodeButton> settingsButton;
    Shared<Ui::UiDataStorageNodeSwitch> ageSwitch;
    Shared<Ui::UiDataStorageNodeSwitch> analyticsSwitch;
    Shared<Ui::UiDataStorageNodeSwitch> adsSwitch;
    Shared<Ui::UiDataStorageNodeButton> informationButton;
    Shared<Ui::UiDataStorageNodeButton> forgetButton;
    Shared<Ui::UiDataStorageNodeButton> accessButton;
    Shared<Ui::UiDataStorageNodeButton> backButton;
    Shared<Ui::UiDataStorageNodeText> accessTitleText;
    Shared<Ui::UiDataStorageNodeTextEntryButton> nameButton;
    Shared<Ui::UiDataStorageNodeRawText> nameText;
    Shared<Ui::UiDataStorageNodeTextEntryButton> emailButton;
    Shared<Ui::UiDataStorageNodeRawText> emailText;
    Shared<Ui::UiDataStorageNodeButton> sendButton;
    // Emptied on setup and on pause, then filled when the identifier is reported ready.
    Shared<Ui::UiDataStorageNodeRawText> idfaText;
    Shared<Ui::UiDataStorageNodeUrlButton> policyButton;
    Shared<Ui::UiDataStorageNodeUrlButton> partnerButton;
    Shared<Ui::UiDataStorageNodeUrlButton> iosResetButton;
    Shared<Ui::UiDataStorageNodeUrlButton> androidResetButton;
    Shared<Ui::UiDataStorageNodeSelectorToggle> limitedSelector;
    Shared<Ui::UiDataStorageNodeSelectorToggle> attSelector;
    // The name of its state is sent as the platform in a data request.
    Shared<Ui::UiDataStorageNodeSelectorDevice> deviceSelector;
    Shared<Ui::UiDataStorageNodeButton> deviceSettingsButton;
    // The reverse of the stored choice: on means that the sale is not refused.
    Shared<Ui::UiDataStorageNodeSwitch> ccpaAllowSaleSwitch;
    /// Localisation keys.
    std::string webClose = "Close";
    std::string accessTitle = "Access my data";
    std::string deleteTitle = "Delete my data";
};

}
