#pragma once

#include "base/enumeration.h"

// The states of the idle game's menus, as their selectors name them.
namespace Template {

/// The one dialog that is open over the heads-up display.
enum class MenuState {
    None,
    Settings,
    OfflineRewards1,
    OfflineRewards2,
    Worlds,
    Zones,
    Manager,
    Generic1,
    Generic2,
    Discord,
    NoAds,
    Review,
    SpecialOffer,
    NonConsumable,
    DoubleMoney,
    Campaign,
    Popup,
    Language,
    LoadGame,
    SaveGame,
    Spin1,
    Spin2,
    Spin3,
    Prestige,
    Survey,
    Customise,
    SpecialEvent
};
DESCRIBE_ENUM(MenuState, None, Settings, OfflineRewards1, OfflineRewards2, Worlds, Zones, Manager, Generic1, Generic2,
              Discord, NoAds, Review, SpecialOffer, NonConsumable, DoubleMoney, Campaign, Popup, Language, LoadGame,
              SaveGame, Spin1, Spin2, Spin3, Prestige, Survey, Customise, SpecialEvent)

/// Whether the offline dialog offers the manager, or the player has one.
enum class OfflineState { Normal, ManagerAdvert, Manager };
DESCRIBE_ENUM(OfflineState, Normal, ManagerAdvert, Manager)

/// Flags: the menus that have a button.
enum class MenuLayout {
    UpgradeMenu1 = 1,
    UpgradeMenu2 = 2,
    Ornaments = 4,
    Worlds = 8,
    Manager = 16,
    Generic1 = 32,
    Generic2 = 64,
    Generic3 = 128,
    Zones = 256
};
DESCRIBE_FLAGS(MenuLayout, UpgradeMenu1, UpgradeMenu2, Ornaments, Worlds, Manager, Generic1, Generic2, Generic3, Zones)

/// Flags: the rows of the settings.
enum class SettingsLayout {
    Haptic = 1,
    Sound = 2,
    RestorePurchase = 4,
    Gdpr = 8,
    Privacy = 16,
    SocialMedia = 32,
    Discord = 64,
    Language = 128
};
DESCRIBE_FLAGS(SettingsLayout, Haptic, Sound, RestorePurchase, Gdpr, Privacy, SocialMedia, Discord, Language)

/// Flags: the networks that the settings link to.
enum class SocialMediaSettingsLayout { Facebook = 1, Twitter = 2, Instagram = 4 };
DESCRIBE_FLAGS(SocialMediaSettingsLayout, Facebook, Twitter, Instagram)

/// Flags: what the store panel shows.
enum class IapPanelMode { Store = 1, Dialog = 2 };
DESCRIBE_FLAGS(IapPanelMode, Store, Dialog)

enum class IapPanelSection { Top, SoftCurrency, HardCurrency };
DESCRIBE_ENUM(IapPanelSection, Top, SoftCurrency, HardCurrency)

/// Where a product that is bought once may be offered.
enum class DisplayArea { MainHUD, Store };
DESCRIBE_ENUM(DisplayArea, MainHUD, Store)

}
