/*
 * Declares the data panels of the store, of a sale in the store and of a sale on the heads-up
 * display. The nodes of each are written once in a list macro, which the class expands to declare
 * members and the source file expands to describe them. Entries that vary in number are kept in
 * authored lists, and most of those lists are indexed by maps once the panel has loaded. Code that
 * looks up a map must therefore run after `OnAfterLoad`.
 */
#pragma once

#include "framework/ui/binding/nodes/panel_nodes.h"
#include "template/ui/idle_selectors.h"
#include "template/ui/panel_node_list.h"

namespace Template {

// The name is enough for the declarations here. The source file includes the full type, where the
// nodes are described.
class UiDataStorageNodeBounce;

// The parameter is itself a macro, called once per row with a node type and then the names of that
// type, from one name for `rootCanvas` to eleven for the buttons. A new node needs only its name
// in the right row. A line comment inside the list would swallow the rows after it, because the
// backslashes join them into one line first.
#define STORE_NODES(NODES)                                                                                            \
    NODES(Ui::UiDataStorageNodeCanvas, rootCanvas)                                                                    \
    NODES(Ui::UiDataStorageNodeButton, closeButton, dialogButton, dialogCloseButton, specialOfferButton, noAdsButton, \
          specialEventButton, managerButton, drillSergeantButton, customisationButton, customiseButton,               \
          freeGoldButton)                                                                                             \
    NODES(Ui::UiDataStorageNodeNumberText, hardCurrencyText, softCurrencyText, specialOfferHardText,                  \
          specialOfferSoftText, freeGoldValueText)                                                                    \
    NODES(Ui::UiDataStorageNodeTransform, earnTransform)                                                              \
    NODES(Ui::UiDataStorageNodeImage, earnImage)                                                                      \
    NODES(UiDataStorageNodeBounce, currencyBounce)                                                                    \
    NODES(UiDataStorageNodeSelectorIdleIapPanelMode, modeSelector)                                                    \
    NODES(UiDataStorageNodeSelectorIdleIapPanelSection, sectionSelector)                                              \
    NODES(Ui::UiDataStorageNodeSelectorToggle, hardCurrencySelector, specialIapsSelector, specialOfferSelector,       \
          noAdsSelector, specialEventSelector, managerSelector, drillSergeantSelector, customisationSelector,         \
          customiseSelector, freeGoldEnable, freeGoldClaimed)                                                         \
    NODES(Ui::UiDataStorageNodeText, dialogTitle, dialogBody, dialogButtonText, specialOfferTitleText,                \
          specialOfferBodyText, noAdsTitle, noAdsBody, specialEventTitle, specialEventBody, managerTitle, mangerBody, \
          drillSergeantTitle, drillSergeantBody, customisationTitle, customisationBody)                               \
    NODES(Ui::UiDataStorageNodeRawText, specialOfferPrice, noAdsPrice, specialEventPrice, managerPrice,               \
          drillSergeantCost, customisationCost, customisesPrice)                                                      \
    NODES(Ui::UiDataStorageNodeScrollViewPageSnap, specialIapSnap)                                                    \
    NODES(Ui::UiDataStorageNodeScrollViewPagePriority, doubleMoneyPriority, customisationPriority, noAdsPriority,     \
          managerPriority, specialOfferPriority)                                                                      \
    NODES(Ui::UiDataStorageNodePrefab, specialOfferPrefab)                                                            \
    NODES(Ui::UiDataStorageNodeTimer, specialOfferTimer, freeGoldTimer)                                               \
    NODES(Ui::UiDataStorageNodeEnable, bannerEnable, specialOfferSoftEnable)                                          \
    NODES(Ui::UiDataStorageNodeLayoutElement, bannerLayoutElement)

// These nodes are repeated for each product, so they sit in the tile and not in the panel.
// `bannerEnable` appears in both lists without a clash, since each list expands within its own
// type.
#define STORE_TILE_NODES(NODES)                                                  \
    NODES(Ui::UiDataStorageNodeButton, button)                                   \
    NODES(Ui::UiDataStorageNodeImage, image, bannerBackground, bannerForeground) \
    NODES(Ui::UiDataStorageNodeEnable, bannerEnable)                             \
    NODES(Ui::UiDataStorageNodeText, bannerText)                                 \
    NODES(Ui::UiDataStorageNodeRawText, priceText)                               \
    NODES(Ui::UiDataStorageNodeNumberText, valueText)                            \
    NODES(Ui::UiDataStorageNodeParticlePrefab, gemParticles)                     \
    NODES(Ui::UiDataStorageNodeTransform, gemTransform)                          \
    NODES(Ui::UiDataStorageNodeList, earnList)

/// The nodes of the store.
class UiDataPanelIdleIap : public Ui::UiDataStorageNodePanel {
public:
    /// The tile of one product.
    struct Iap {
        static void Describe(Reflect<Iap>& type);

        // Key of the tile in `IapMap`, so it has to be unique within `iapList`.
        std::string id;
        STORE_TILE_NODES(DECLARE_NODES)
    };

    /// The localisation keys of one use of the store's dialog.
    struct DialogText {
        static void Describe(Reflect<DialogText>& type);

        // Writes the three keys into the dialog nodes of the given panel. It changes only the text
        // and does not open the dialog.
        void Apply(UiDataPanelIdleIap& panelData) const;

        std::string title;
        std::string body;
        std::string button;
    };

    static void Describe(Reflect<UiDataPanelIdleIap>& type);

    /// Throws `ArgumentError` for two tiles of one product.
    void OnAfterLoad() override;

    // Expands to the members, so names such as `dialogTitle` can be found only in the list above
    // and not in the class body.
    STORE_NODES(DECLARE_NODES)

    std::vector<Iap> iapList;
    // The three texts share one set of dialog nodes, so whichever was applied last is the one that
    // the dialog holds.
    DialogText retryText;
    DialogText failedText;
    DialogText managerFailedText;
    OrderedMap<std::string, Iap> IapMap;
};

// Here `timerPrefab`, `bannerPrefab` and `specialEventPrefab` are nodes of the panel, while the
// fields of the same names in `Event` are game objects. The panel's own object for the special
// event timer ends in "Object", because its node already has the shorter name in the same class.
#define STORE_SALE_NODES(NODES)                                                                                     \
    NODES(Ui::UiDataStorageNodeEnable, timerEnable, specialEventTimerEnable)                                        \
    NODES(Ui::UiDataStorageNodePrefab, timerPrefab, bannerPrefab, specialOfferPrefab, noAdsPrefab, customisePrefab, \
          managerPrefab, doubleMoneyPrefab, specialEventPrefab, specialEventTimerPrefab)                            \
    NODES(Ui::UiDataStorageNodeButton, specialEventButton)                                                          \
    NODES(Ui::UiDataStorageNodeRawText, specialEventPriceText)

/// How a sale dresses the store. Of two entries with one key, the later counts.
class UiDataPanelIdleIapSale : public Ui::UiDataStorageNodePanel {
public:
    // Has no key, unlike the other two entry types, so its list gets no map and is reached through
    // the list itself.
    struct IapPrefab {
        static void Describe(Reflect<IapPrefab>& type);

        bool big = false;
        Shared<Ui::UiDataStorageNodePrefab> data;
    };

    struct NonConsumablePrefab {
        static void Describe(Reflect<NonConsumablePrefab>& type);

        // Starts at the zero value instead of being indeterminate. Two entries left without an id
        // thus share one key, and the later takes its place in the map.
        NonConsumable id{};
        Shared<Ui::UiDataStorageNodePrefab> data;
    };

    // Inside this class the plain name `Event` means this struct and hides the `Event<>` template
    // that signals use. The main menu panel has a separate struct of the same name with fewer
    // prefabs.
    struct Event {
        static void Describe(Reflect<Event>& type);

        // Key of the event in `EventMap`, compared as a whole string, so "Spring" and "spring" are
        // two events.
        std::string key;
        Shared<GameObject> timerPrefab;
        Shared<GameObject> bannerPrefab;
        Shared<GameObject> smallPrefab;
        Shared<GameObject> bigPrefab;
        Shared<GameObject> upgradePrefab;
        Shared<GameObject> specialEventPrefab;
    };

    static void Describe(Reflect<UiDataPanelIdleIapSale>& type);

    // Fills both maps from their lists. An entry added to a list afterwards is not found through
    // its map.
    void OnAfterLoad() override;

    STORE_SALE_NODES(DECLARE_NODES)

    Shared<GameObject> specialEventTimerPrefabObject;
    std::vector<IapPrefab> iapPrefabList;
    std::vector<NonConsumablePrefab> nonConsumablePrefabList;
    std::vector<Event> eventList;
    // Holds its own `Event` values, so changing an entry in `eventList` after loading does not
    // change the one found here. The prefabs themselves are shared between the two.
    OrderedMap<std::string, Event> EventMap;
    // Shares each node with its entry in `nonConsumablePrefabList`, so a change to the node is
    // seen through both.
    OrderedMap<NonConsumable, Shared<Ui::UiDataStorageNodePrefab>> NonConsumableMap;
};

// Names such as `specialEventButton` and `specialEventPriceText` also occur in the store's sale
// list. They are separate nodes, one for each panel, and setting one leaves the other as it was.
#define MAIN_MENU_SALE_NODES(NODES)                                                              \
    NODES(Ui::UiDataStorageNodePrefab, badgePrefab, specialEventPrefab, specialEventTimerPrefab) \
    NODES(Ui::UiDataStorageNodeAnimator, badgeAnimator)                                          \
    NODES(Ui::UiDataStorageNodeButton, specialEventButton)                                       \
    NODES(Ui::UiDataStorageNodeRawText, specialEventPriceText)                                   \
    NODES(Ui::UiDataStorageNodeEnable, specialEventTimerEnable)

/// How a sale dresses the heads-up display. Of two events with one key, the later counts.
class UiDataPanelIdleMainMenuSale : public Ui::UiDataStorageNodePanel {
public:
    struct Event {
        static void Describe(Reflect<Event>& type);

        // A sale that dresses both places needs an entry in each panel's list, since the two event
        // maps are filled independently.
        std::string key;
        Shared<GameObject> badgePrefab;
        Shared<GameObject> specialEventPrefab;
    };

    static void Describe(Reflect<UiDataPanelIdleMainMenuSale>& type);

    void OnAfterLoad() override;

    MAIN_MENU_SALE_NODES(DECLARE_NODES)

    Shared<GameObject> specialEventTimerPrefabObject;
    std::vector<Event> eventList;
    // Built from `eventList` on loading: for entries keyed "a", "b" and "a" it holds two events,
    // and "a" leads to the third entry.
    OrderedMap<std::string, Event> EventMap;
};

}
