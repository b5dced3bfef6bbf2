/*
 * Declares the data classes of six self-contained panels, each nothing more than a set of shared
 * UI nodes. A macro per panel lists its nodes by kind, and the class uses it to declare the fields
 * while the source file uses it to describe them. No panel refers to another, so each can be
 * changed or left out of content alone.
 */
#pragma once

#include "framework/ui/binding/nodes/panel_nodes.h"
#include "template/prelude.h"
#include "template/ui/panel_node_list.h"

// The data of the panels that a template game may do without.
namespace Template {

// Only named here, which is enough for a `Shared` field; the source file includes the template
// nodes before it describes the panel.
class UiDataStorageNodeSelectorDebugMenuMode;

// With `DECLARE_NODES` the last row becomes one declaration, `Shared<Ui::UiDataStorageNodeButton>
// closeButton, proceedButton;`. With `DESCRIBE_NODES` it becomes two `type.Field` calls, keyed
// `"closeButton"` and `"proceedButton"`.
#define BONUS_NODES(NODES)                            \
    NODES(Ui::UiDataStorageNodeCanvas, rootCanvas)    \
    NODES(Ui::UiDataStorageNodeAnimate, bonusAnimate) \
    NODES(Ui::UiDataStorageNodeButton, closeButton, proceedButton)

/// The nodes of the bonus offer.
class UiDataPanelBonus : public Ui::UiDataStorageNodePanel {
public:
    // Nodes that content leaves out are made, so a bonus panel that defines only some of them
    // still gets the rest.
    static void Describe(Reflect<UiDataPanelBonus>& type);

    BONUS_NODES(DECLARE_NODES)
};

// Rows are grouped by control rather than by kind: the button list first, then the text input,
// then the slider. A kind may recur, as the button kind does, because each row expands by itself;
// only the names must be unique. The input and the slider each have their own toggle, cancel and
// accept nodes.
#define DEBUG_MENU_NODES(NODES)                                                                      \
    NODES(UiDataStorageNodeSelectorDebugMenuMode, modeSelector)                                      \
    NODES(Ui::UiDataStorageNodeCell, debugButtonCell)                                                \
    NODES(Ui::UiDataStorageNodeList, debugButtonList)                                                \
    NODES(Ui::UiDataStorageNodeButton, debugButton)                                                  \
    NODES(Ui::UiDataStorageNodeRawText, debugButtonText, debugFPSText, debugTestText, debugInfoText) \
    NODES(Ui::UiDataStorageNodeButton, debugCloseButton)                                             \
    NODES(Ui::UiDataStorageNodeSelectorToggle, debugInputToggle)                                     \
    NODES(Ui::UiDataStorageNodeInput, debugInput)                                                    \
    NODES(Ui::UiDataStorageNodeRawText, debugInputText)                                              \
    NODES(Ui::UiDataStorageNodeButton, debugInputCancelButton, debugInputAcceptButton)               \
    NODES(Ui::UiDataStorageNodeSelectorToggle, debugSliderToggle)                                    \
    NODES(Ui::UiDataStorageNodeSlider, debugInputSlider)                                             \
    NODES(Ui::UiDataStorageNodeNumberText, debugSliderMin, debugSliderMax, debugSliderProgress)      \
    NODES(Ui::UiDataStorageNodeButton, debugSliderCancelButton, debugSliderAcceptButton)
/// The nodes of the debug menu.
class UiDataPanelDebugMenu : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelDebugMenu>& type);

    // `debugButtonCell` and `debugButtonList` are single nodes, as are the other fields; nothing
    // here holds one field per debug command.
    DEBUG_MENU_NODES(DECLARE_NODES)
};

// `rootCanvas` and `closeButton` are also names in the bonus panel. They do not clash, because
// each list expands inside its own class.
#define GDPR_BANNER_NODES(NODES)                   \
    NODES(Ui::UiDataStorageNodeCanvas, rootCanvas) \
    NODES(Ui::UiDataStorageNodeButton, closeButton, settingsButton)

/// The nodes of the consent banner.
class UiDataPanelGdprBanner : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelGdprBanner>& type);

    GDPR_BANNER_NODES(DECLARE_NODES)
};

// A list of one name is valid: the describing macro continues only if more names follow.
#define IN_GAME_NODES(NODES) NODES(Ui::UiDataStorageNodeSelectorToggle, bannerSelector)

/// The nodes of the display of a standalone game.
class UiDataPanelInGame : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelInGame>& type);

    IN_GAME_NODES(DECLARE_NODES)
};

// The `game` nodes describe one game entry, next to `gameCell`, whereas the `streak` nodes belong
// to the panel as a whole. `streakDayCount` is number text and `streakDaysText` is ordinary text,
// so the figure and its wording are set separately.
#define STREAK_NODES(NODES)                                                    \
    NODES(Ui::UiDataStorageNodeButton, backButton, streakButton, uploadButton) \
    NODES(Ui::UiDataStorageNodeTransform, gamesSectionTransform)               \
    NODES(Ui::UiDataStorageNodeAspectRatioFitter, aspectRatioFitter)           \
    NODES(Ui::UiDataStorageNodeList, pageList, gridList)                       \
    NODES(Ui::UiDataStorageNodeCell, gameCell)                                 \
    NODES(Ui::UiDataStorageNodeNumberText, streakDayCount)                     \
    NODES(Ui::UiDataStorageNodeText, streakDaysText)                           \
    NODES(Ui::UiDataStorageNodeImageUrl, gameIcon)                             \
    NODES(Ui::UiDataStorageNodeNumberText, gameHighScore)                      \
    NODES(Ui::UiDataStorageNodeButton, gameButton)                             \
    NODES(Ui::UiDataStorageNodeSelectorToggle, gamePlayedToggle)
/// The nodes of the daily streak.
class UiDataPanelStreak : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelStreak>& type);

    STREAK_NODES(DECLARE_NODES)
};

// `pageNumber` and `pageCount` are separate number nodes, so the total can stay while the current
// page changes. The toggles for title and page are independent of the texts they sit beside.
#define TIPS_NODES(NODES)                                         \
    NODES(Ui::UiDataStorageNodeCanvas, rootCanvas)                \
    NODES(Ui::UiDataStorageNodeCanvasGroup, rootCanvasGroup)      \
    NODES(Ui::UiDataStorageNodeButton, tapButton)                 \
    NODES(Ui::UiDataStorageNodeText, titleText, bodyText)         \
    NODES(Ui::UiDataStorageNodeNumberText, pageNumber, pageCount) \
    NODES(Ui::UiDataStorageNodeSelectorToggle, titleSelector, pageSelector)

/// The nodes of the pages of tips.
class UiDataPanelTips : public Ui::UiDataStorageNodePanel {
public:
    static void Describe(Reflect<UiDataPanelTips>& type);

    TIPS_NODES(DECLARE_NODES)
};

}
