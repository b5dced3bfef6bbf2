/*
 * Defines the two enumerations that a resource event carries in its data, each followed by a
 * description that lists its members again.
 */
#pragma once

#include "base/enumeration.h"

// Which way money moves and what for, as analytics hears it.
namespace Template {

enum class Flow { Sink, Source };
DESCRIBE_ENUM(Flow, Sink, Source)

enum class ResourceItemType {
    Iap,
    Earnings,
    Offline,
    LevelUp,
    Upgrade,
    Daily,
    Monthly,
    Unlock,
    Event,
    SeasonPass,
    Customisation,
    Achievement,
    SpeedUp,
    MiniGame,
    Gift,
    Advert,
    Exchange,
    Bank
};
// A new member has to go into both lists, this one and the enumeration's.
DESCRIBE_ENUM(ResourceItemType, Iap, Earnings, Offline, LevelUp, Upgrade, Daily, Monthly, Unlock, Event, SeasonPass,
              Customisation, Achievement, SpeedUp, MiniGame, Gift, Advert, Exchange, Bank)

}
