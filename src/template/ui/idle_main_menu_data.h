/*
 * Declares the data of the idle game's main display and of its spin panel as large sets of shared
 * UI nodes. Each set is written once as a macro that takes another macro: the class body passes
 * `DECLARE_NODES` to make the fields, and `Describe` passes `DESCRIBE_NODES` to bind them by name.
 * Reward dialogs and upgrade sprites are nested structs with smaller sets of their own. The small
 * getters turn an upgrade, an id or an index into a sprite node.
 */
#pragma once

#include "base/curve.h"
#include "framework/ui/binding/nodes/panel_nodes.h"
#include "template/ui/battle_menu.h"
#include "template/ui/idle_selectors.h"
#include "template/ui/panel_node_list.h"

namespace Template {

// Declaring these names is enough for `Shared` fields. The source file includes the headers for
// bounce and template nodes before it describes the fields, which keeps those headers out of this
// one.
class UiDataStorageNodeBounce;
class UiDataStorageNodeIdleVersionText;
class UiDataStorageNodeNamedSpriteValue;

// Each row gives a node kind and then the field names of that kind. The name is also the string
// under which the field is described, so renaming one here changes the key that content must use.
// A name may appear once in the whole list, since all rows become fields of one class. Do not put
// a line comment on a row: the trailing backslash joins the lines first, so the comment would
// swallow the rows after it.
#define MAIN_MENU_NODES(NODES)                                                                                        \
    NODES(Ui::UiDataStorageNodeNumberCountText, currencyText, hardCurrencyText, tokensText, trophyText)               \
    NODES(Ui::UiDataStorageNodeStringValue, currencyPrefixString, hardCurrencyPrefixString, tokensPrefixString)       \
    NODES(Ui::UiDataStorageNodeSelectorToggle, selectorUIButtons, bannerSelector, bounceAdvertSelector,               \
          soundEnabledSelector, hapticEnabledSelector, showNotificationsSelector, notificationsEnabledSelector,       \
          achievementsMenuActiveSelector, doubleMoneyMenuActiveSelector, noAdvertsMenuActiveSelector,                 \
          customiseMenuActiveSelector, uAButtonsActiveSelector, achievementsUnclaimedSelector, levelUpSelector,       \
          managerSelector, managerOver2HoursSelector, upgradeMenu1ActiveSelector, upgradeMenu2ActiveSelector,         \
          ornamentsMenuActiveSelector, worldsMenuActiveSelector, zonesMenuActiveSelector,                             \
          worldMapButtonActiveSelector, prestigeButtonActiveSelector, customizationButtonActiveSelector,              \
          specialOfferSelectorToggle, managementBadgeToggle, holeManagementBadgeToggle, tournamentButtonToggle,       \
          tournamentTimerToggle, preTournamentButtonToggle, proGolfSelectorToggle, proGolfBadgeSelector,              \
          infoButtonBadge, infoButtonToggle, infoButtonScreenToggle, allButtonSelector, eliteUpgradeSelector,         \
          collectOfflinePopupToggle)                                                                                  \
    NODES(Ui::UiDataStorageNodeButton, menuButton, multiplierAdvertButton, boostAdvertButton, rewardAdvertButton,     \
          upgradeMenu1Button, upgradeMenu2Button, ornamentsMenuButton, worldsMenuButton, zonesMenuButton,             \
          settingsButton, bounceAdvertButton, closeMenuButton, crossPromotionButton, soundButton, hapticButton,       \
          notificationsButton, restorePurchasesButton, gdprButton, privacyButton, supportButton, discordButton,       \
          facebookButton, twitterButton, instagramButton, noadvertsButton, noadvertsBuyButton, managerButton,         \
          managerBuyButton, doubleMoneyButton, doubleMoneyBuyButton, languageButton, reviewButton, surveyButton,      \
          customiseButton, customiseBuyButton, levelUpButton, offlinePrefabButton, managerMenuButton,                 \
          purchaseManagerButton, dailyRVButton, genericMenu1Button, genericMenu2Button, iapStoreButton,               \
          softCurrencyStoreButton, hardCurrencyStoreButton, modifierMenuButton, achievementsMenuButton,               \
          worldMapMenuButton, prestigeMenuButton, customizationMenuButton, specialOfferButton, specialOfferBuyButton, \
          nonConsumableCellButton, nonConsumableBuyButton, campaignButton, changelogButton, languageCellButton,       \
          languageCloseButton, loadGameYesButton, loadGameNoButton, saveGameLoadButton, saveGameOverwriteButton,      \
          recruitSpecOpsButton, beginDefensiveRaidButton, managementMenuButton, golfHoleManagementMenuButton,         \
          tournamentButton, preTournamentButton, proGolferButton, proGolfTrophyButton, proGolfTournamentButton,       \
          infoButton, openCollectPopupButton)                                                                         \
    NODES(Ui::UiDataStorageNodeText, menuButtonTitle, menuButtonSubtitle, menuButtonLevelName, reviewGdprText,        \
          surveyTitleText, surveyBodyText, surveyButtonText, achievementsUnclaimedText, managerBodyText,              \
          timeOfflineText, realTimeOfflineText, nextWorldName, nonConsumableTitleText, popupTitle,                    \
          attackingEnemyNameText, attackingEnemyTrophyCount, attackingEnemyTrophyCountRed, playerTrophyCount,         \
          managementBadgeText, holeManagementBadgeText, tournamentTitleText, tournamentNameText, proGolfBadgeText,    \
          oneHourOfflineEarningText, twoHourOfflineEarningText, threeHourOfflineEarningText,                          \
          fourHourOfflineEarningText, fiveHourOfflineEarningText, sixHourOfflineEarningText)                          \
    NODES(Ui::UiDataStorageNodeNumberText, menuButtonLevel, menuButtonCost, multiplierAdvertRewardText,               \
          multiplierAdvertTimerRewardText, surveyRewardText, levelText, levelMultiplierText, productValueText,        \
          offlineMultiplierText, managerManagedOfflineReward, managerMaximumOfflineReward,                            \
          managerMaximumManagedOfflineReward, boostMultiplierText, nextWorldLevel, specialOfferHardText,              \
          specialOfferSoftText, prestigeBoost, prestigeStartCurrency)                                                 \
    NODES(Ui::UiDataStorageNodeRawText, gdprButtonText, managerCost, noadvertsCost, customiseCost, doubleMoneyCost,   \
          specialOfferCostText, nonConsumableCostText, languageCellText, saveGameName, tournamentUpgradeText)         \
    NODES(Ui::UiDataStorageNodeList, bottomMenuList, sideMenu1List, sideMenu2List, ornamentMenuList, worldMenuList,   \
          zoneMenuList, earnList, earnSoftCurrencyUiList, earnHardCurrencyUiList, nonConsumableButtonsList,           \
          languageList)                                                                                               \
    NODES(Ui::UiDataStorageNodeCell, nonConsumableButtonCell, languageCell)                                           \
    NODES(Ui::UiDataStorageNodeEnable, menuButtonEnable, campaignNoAdvertsEnable, campaignCustomiseAllEnable,         \
          earnSoftCurrencyEnable, earnHardCurrencyEnable, managerButtonEnable, campaignBonusEnable,                   \
          campaignAdvertEnable, prestigeBadgeEnable, specialOfferSoftEnable)                                          \
    NODES(Ui::UiDataStorageNodeImage, menuButtonIcon, nonConsumableCellImage, tournamentTimerImage)                   \
    NODES(Ui::UiDataStorageNodeTimer, multiplierAdvertDuration, multiplierTimer, specialOfferTimer,                   \
          shieldedPlayerTimer, tournamentTimerText)                                                                   \
    NODES(Ui::UiDataStorageNodeProgress, boostProgress, levelUpProgress, managerEarningsProgress,                     \
          offlineHoursProgress, tournamentUpgradeProgress)                                                            \
    NODES(Ui::UiDataStorageNodeResizableLayoutElement, multiplierAdvertLayoutElement, multiplierTimerLayoutElement,   \
          boostAdvertLayoutElement, crossPromotionLayoutElement)                                                      \
    NODES(Ui::UiDataStorageNodeLayoutElement, bannerLayoutElement)                                                    \
    NODES(Ui::UiDataStorageNodeTransform, earnTransform, earnSoftCurrencyUiTransform, earnHardCurrencyUiTransform)    \
    NODES(Ui::UiDataStorageNodePrefab, softCurrencyEarnEffectPrefab, specialOfferPrefab, nonConsumablePopUpPrefab,    \
          popupPrefab)                                                                                                \
    NODES(Ui::UiDataStorageNodeParticlePrefab, menuButtonPressEffect)                                                 \
    NODES(UiDataStorageNodeBounce, worldsMenuButtonBounce, zonesMenuButtonBounce, currencyBounce, hardCurrencyBounce, \
          tokensBounce)                                                                                               \
    NODES(Ui::UiDataStorageNodeAnimator, changelogAnimator, oneHourOfflineAnimator, twoHourOfflineAnimator,           \
          threeHourOfflineAnimator, fourHourOfflineAnimator, fiveHourOfflineAnimator, sixHourOfflineAnimator)         \
    NODES(Ui::UiDataStorageNodeAnimate, xpBoostAnimation, moneyBoostAnimation)                                        \
    NODES(UiDataStorageNodeSelectorIdleMenu, topRightSelector)                                                        \
    NODES(UiDataStorageNodeSelectorIdleMenuState, menuStateSelector)                                                  \
    NODES(UiDataStorageNodeSelectorIdleSettings, settingSelector)                                                     \
    NODES(UiDataStorageNodeSelectorIdleSocialMediaSettings, socialMediaSelector)                                      \
    NODES(UiDataStorageNodeSelectorIdleOfflineState, offlineSelector)                                                 \
    NODES(Ui::UiDataStorageNodeSelectorDevice, deviceSelector)                                                        \
    NODES(Ui::UiDataStorageNodeSelectorIndex, worldSelector, nextWorldSelector)                                       \
    NODES(Ui::UiDataStorageNodeFloatValue, ornamentUpgradeEffectDelay)                                                \
    NODES(Ui::UiDataStorageNodeVideoPlayer, crossPromotionVideoPlayer)                                                \
    NODES(Ui::UiDataStorageNodeCount, campaignTimeCount)                                                              \
    NODES(UiDataStorageNodeIdleVersionText, versionText)                                                              \
    NODES(Ui::UiDataStorageNodeScrollViewPageSnap, newCampaignScrollViewSnap)

// Shared by each `Menu`, so a node added here appears in the level-up, offline and plain reward
// dialogs alike. The first row, for example, declares `collectButton` and `multiplierButton` as
// two `Shared` button nodes. The names live inside `Menu` and cannot clash with the panel's own
// nodes.
#define REWARD_MENU_NODES(NODES)                                        \
    NODES(Ui::UiDataStorageNodeButton, collectButton, multiplierButton) \
    NODES(Ui::UiDataStorageNodeNumberText, rewardText)                  \
    NODES(Ui::UiDataStorageNodeParticlePrefab, collectEffect)           \
    NODES(Ui::UiDataStorageNodeFloatValue, collectEffectDelay)

// One sprite for each case in `GetSprite`. All names share a single row because they have the same
// kind. Adding a name here creates and binds the field, but `GetSprite` returns it only once a
// case names it.
#define UPGRADE_SPRITE_NODES(NODES)                                                                                    \
    NODES(Ui::UiDataStorageNodeSpriteValue, inputRateSprite, inputCapacity1Sprite, inputCapacity2Sprite,               \
          productSprite, processingRateSprite, processingCapacity1Sprite, processingCapacity2Sprite, outputRateSprite, \
          outputCapacity1Sprite, outputCapacity2Sprite, deliveryRateSprite, deliveryCapacity1Sprite,                   \
          deliveryCapacity2Sprite)

/// The nodes of the heads-up display and its dialogs.
class UiDataPanelIdleMainMenu : public Ui::UiDataStorageNodePanel {
public:
    using BattleMenu = Template::BattleMenu;

    /// A dialog that pays a reward, which an advert multiplies.
    struct Menu {
        // Describes the nodes relative to `Menu`, so the same key, such as `rewardText`, is used
        // inside each of the dialogs without a prefix.
        static void Describe(Reflect<Menu>& type);

        // Expands to plain public fields. Each is a `Shared` pointer, made by reflection when
        // content leaves the node out; a `Menu` built without reflection holds empty pointers.
        REWARD_MENU_NODES(DECLARE_NODES)
    };

    // Groups the sprites so that content nests them under the single key `upgradeSprites`, apart
    // from the panel's many other nodes.
    struct UpgradeSprites {
        // Each sprite is made when absent, so leaving one out of the content gives a default node
        // rather than an empty pointer.
        static void Describe(Reflect<UpgradeSprites>& type);

        /// Throws `NotImplementedError` for a kind that has none.
        Shared<Ui::UiDataStorageNodeSpriteValue> GetSprite(IdleUpgrade upgrade) const;

        // The names carry the suffix `Sprite` after the upgrade they belong to, for example
        // `inputRateSprite` for `IdleUpgrade::InputRate`. The pairing itself is made only by the
        // switch in `GetSprite`, not by the names.
        UPGRADE_SPRITE_NODES(DECLARE_NODES)
    };

    // Covers the node list and also the fields declared by hand below it. A hand-written field
    // added to this class needs its own line in the source file, whereas a name added to the node
    // list is picked up by itself.
    static void Describe(Reflect<UiDataPanelIdleMainMenu>& type);

    // Forwards to the nested struct, so callers need not know where the sprites are kept. The
    // exception for a kind without a sprite passes through unchanged.
    Shared<Ui::UiDataStorageNodeSpriteValue> GetUpgradeSprite(IdleUpgrade upgrade) const {
        return upgradeSprites.GetSprite(upgrade);
    }
    /// Empty for an unknown id.
    Shared<UiDataStorageNodeNamedSpriteValue> GetOrnamentSprite(const std::string& id) const;
    // Indexes count from zero and `at` checks them. With three world sprites, 0 to 2 are valid and
    // 3 throws `std::out_of_range`; -1 throws too, since it converts to a huge unsigned index.
    // This differs from `GetOrnamentSprite`, which reports a miss with an empty pointer.
    Shared<Ui::UiDataStorageNodeSpriteValue> GetWorldSprite(int world) const { return worldSpriteList.at(world); }
    // Has the same range rule as `GetWorldSprite`, but against the separate zone list, so the two
    // lists may differ in length.
    Shared<Ui::UiDataStorageNodeSpriteValue> GetZoneSprite(int zone) const { return zoneSpriteList.at(zone); }

    // The kind decides what a field can do, and the name's ending is no sure guide:
    // `tournamentTimerText` is a timer node, `managerCost` is raw text and `menuButtonCost` is
    // number text. Likewise `customiseButton` and `customizationMenuButton` are two separate
    // nodes.
    MAIN_MENU_NODES(DECLARE_NODES)

    Menu levelUp;
    // Has the same set of nodes as `levelUp` and `reward` but its own instances, so setting the
    // text or effect of one dialog leaves the others alone.
    Menu offlineReward;
    // Do not confuse this struct with the `reward` of the spin panel, which is a single number
    // text.
    Menu reward;
    // Read through `GetUpgradeSprite`, which picks the field for a kind.
    UpgradeSprites upgradeSprites;
    // Keyed by `spriteName` rather than by position, so reordering matters only between entries
    // that share a name.
    std::vector<Shared<UiDataStorageNodeNamedSpriteValue>> ornamentSpriteList;
    // The position in this list is the world's index, so inserting or reordering entries changes
    // which sprite each world gets.
    std::vector<Shared<Ui::UiDataStorageNodeSpriteValue>> worldSpriteList;
    // Positions are zone indexes here, with the same effect of reordering.
    std::vector<Shared<Ui::UiDataStorageNodeSpriteValue>> zoneSpriteList;
    // Its type describes its own nodes. The panel only marks the whole struct as made when absent,
    // so content without battles may leave it out.
    BattleMenu battleMenu;
};

// Follows the same row format as the main list, with short names because the class itself gives
// the context. `rewardedButton` and `rewardedMultiplier` stand apart from `collectButton` and
// `reward`, so each can be set alone. `enabled`, `badgeEnabled` and `iconEnable` are three
// independent nodes, not states of one.
#define SPIN_NODES(NODES)                                                                 \
    NODES(Ui::UiDataStorageNodeTransform, transform)                                      \
    NODES(Ui::UiDataStorageNodeButton, menuButton, button, collectButton, rewardedButton) \
    NODES(Ui::UiDataStorageNodeEnable, enabled, badgeEnabled, iconEnable)                 \
    NODES(Ui::UiDataStorageNodeList, list)                                                \
    NODES(Ui::UiDataStorageNodeCell, cell)                                                \
    NODES(Ui::UiDataStorageNodeText, text, infoText, infoTextShort)                       \
    NODES(Ui::UiDataStorageNodeTimer, duration)                                           \
    NODES(Ui::UiDataStorageNodeNumberText, value, reward, rewardedMultiplier, count)      \
    NODES(UiDataStorageNodeSelectorIdleSpinType, typeSelector)                            \
    NODES(Ui::UiDataStorageNodeImage, icon, background)                                   \
    NODES(Ui::UiDataStorageNodeAnimator, segmentAnimator)                                 \
    NODES(Ui::UiDataStorageNodeSelectorToggle, buttonSelector)                            \
    NODES(Ui::UiDataStorageNodeParticlePrefab, collectEffect)                             \
    NODES(Ui::UiDataStorageNodeFloatValue, collectEffectDelay)                            \
    NODES(Ui::UiDataStorageNodePrefab, rewardPrefab)

/// The nodes of the daily spin.
class UiDataPanelIdleMainMenuSpin : public Ui::UiDataStorageNodePanel {
public:
    // Binds the node list and `curveList`. Only the nodes are made when absent.
    static void Describe(Reflect<UiDataPanelIdleMainMenuSpin>& type);

    // Holds curves by value, not shared nodes, and is empty when content gives none. Code that
    // picks a curve must therefore allow for an empty list.
    std::vector<Curve> curveList;
    // Several names here, such as `menuButton` and `collectEffect`, also occur in the main panel
    // or its dialogs. They are separate fields of a separate class, and binding one does not bind
    // the other.
    SPIN_NODES(DECLARE_NODES)
};

}
