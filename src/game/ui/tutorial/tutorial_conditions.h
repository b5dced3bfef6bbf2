#pragma once

#include "game/ui/tutorial/tutorial_state.h"
#include "template/data/idle_enumerations.h"

// What a step waits for. Those that measure from a start note it when first asked, and keep it for as long as the
// asset is loaded.
namespace Game {

class TutorialConditionAreaNotUnlocked : public TutorialCondition {
public:
    static void Describe(Reflect<TutorialConditionAreaNotUnlocked>& type);
    bool GetIsVerified(TutorialController& controller) override;

    AreaId areaNotUnlocked = AreaId::Area_Null;
};

class TutorialConditionAreaUnlocked : public TutorialCondition {
public:
    static void Describe(Reflect<TutorialConditionAreaUnlocked>& type);
    bool GetIsVerified(TutorialController& controller) override;

    AreaId areaUnlocked = AreaId::Area_Null;
};

/// No menu is current, even one that is still sliding out.
class TutorialConditionCloseMenu : public TutorialCondition {
public:
    bool GetIsVerified(TutorialController& controller) override;
};

class TutorialConditionEnoughMoney : public TutorialCondition {
public:
    static void Describe(Reflect<TutorialConditionEnoughMoney>& type);
    bool GetIsVerified(TutorialController& controller) override;

    double moneyToReach = 0;
};

/// The soft currency covers the area's unlock, which is free for an area without a row.
class TutorialConditionEnoughMoneyToAfford : public TutorialCondition {
public:
    static void Describe(Reflect<TutorialConditionEnoughMoneyToAfford>& type);
    bool GetIsVerified(TutorialController& controller) override;

    AreaId enoughMoneyToAfford = AreaId::Area_Null;
};

/// More soft currency than at the first time it was asked.
class TutorialConditionMoneyEarned : public TutorialCondition {
public:
    static void Describe(Reflect<TutorialConditionMoneyEarned>& type);
    bool GetIsVerified(TutorialController& controller) override;

    double initialCurrency = -1;
};

/// A finger is down.
class TutorialConditionTap : public TutorialCondition {
public:
    bool GetIsVerified(TutorialController& controller) override;
};

/// More than `waitForSeconds` of game time since it was first asked.
class TutorialConditionWait : public TutorialCondition {
public:
    static void Describe(Reflect<TutorialConditionWait>& type);
    bool GetIsVerified(TutorialController& controller) override;

    float waitForSeconds = 1;
    float time = -1;
};

/// No menu is current and none is sliding.
class TutorialConditionWaitForMenuClose : public TutorialCondition {
public:
    bool GetIsVerified(TutorialController& controller) override;
};

/// A menu is current and has finished sliding in.
class TutorialConditionWaitForMenuOpen : public TutorialCondition {
public:
    bool GetIsVerified(TutorialController& controller) override;
};

}
