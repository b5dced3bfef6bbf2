/*
 * Plain enumerations shared by the manager and its helpers. Each one that has values is followed
 * by a list of their names, which has to be kept in step with it by hand.
 */
#pragma once

#include "base/enumeration.h"

// The enumerations of `BaseTemplateGameManager`, for those that need nothing else of it.
namespace Template {

// None comes first and so is zero, which makes it what a value-initialised reason holds.
enum class AdvertUnavailableReason { None, Purchased, Experiment, Unsupported, Unavailable };
DESCRIBE_ENUM(AdvertUnavailableReason, None, Purchased, Experiment, Unsupported, Unavailable)

enum class AdvertServedStatus { Default, Cancelled, Error };
DESCRIBE_ENUM(AdvertServedStatus, Default, Cancelled, Error)

/// Why an advert is shown, as analytics hears it.
enum class AdvertServedReason {
    // The numbers follow from the order, from 0 here to 27 for RaceAgain. A value inserted in the
    // middle renumbers all that come after it; one added at the end would be 28 and move nothing.
    StartGame,
    Continue,
    Skip,
    ExtraLife,
    Unpaused,
    StopGame,
    Bonus,
    Store,
    NextTurn,
    Upgrade,
    LifeLost,
    RecoverLife,
    Boost,
    Fever,
    CloseMenu,
    Opportunity,
    LevelUp,
    Offline,
    Ornament,
    Skin,
    Collect,
    Campaign,
    Spin,
    Choice,
    Reward,
    Credit,
    Hint,
    RaceAgain
};
DESCRIBE_ENUM(AdvertServedReason, StartGame, Continue, Skip, ExtraLife, Unpaused, StopGame, Bonus, Store, NextTurn,
              Upgrade, LifeLost, RecoverLife, Boost, Fever, CloseMenu, Opportunity, LevelUp, Offline, Ornament, Skin,
              Collect, Campaign, Spin, Choice, Reward, Credit, Hint, RaceAgain)

/// A page of the consent panel.
enum class GdprMode {
    None,
    Welcome,
    Confirm,
    Settings,
    Information,
    Access,
    // The page that start-up opens when GDPR applies and the player has not completed it.
    BasicWelcome,
    BasicConfirm,
    CcpaSettings,
    Tracking
};
DESCRIBE_ENUM(GdprMode, None, Welcome, Confirm, Settings, Information, Access, BasicWelcome, BasicConfirm, CcpaSettings,
              Tracking)

enum class CurrencyType { Hard, Soft };
DESCRIBE_ENUM(CurrencyType, Hard, Soft)

enum class PurchaseFeature {};

// Disabled is zero, so a value-initialised mode leaves the menu off.
enum class DebugMenuMode { Disabled, DebugManager, Console, Stats };
DESCRIBE_ENUM(DebugMenuMode, Disabled, DebugManager, Console, Stats)

}
