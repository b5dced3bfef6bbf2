#!/usr/bin/env python3
"""Writes the economy's tables in content/tables from the curves below. Run it after changing them."""
import csv
from pathlib import Path

TRAINING = ("ObstacleCourse CQC Breaching Firearms Dogs Tech ShootHouse BombSquad Negotiator Rappel "
            "CarChase CarRamming Sniper").split()
VALUE_LEVELS = 100
MILESTONES = (10, 25, 50, 75, 100)
# A training area costs AREA_PRICE times its price factor. Each earns six times the one before it and costs eight times
# as much; from the sixth on each also costs LATE_STEP times more again, so that the last ones take days, not hours.
# The first one to build costs half.
AREA_PRICE = 25
LATE_FROM = 4
LATE_STEP = 1.9


def neat(number):
    return float(f"{number:.3g}")


def upgrade(item, kind, costs, gain, total, steps, generic=None, hard=False, default=0, milestones=()):
    """One row for each level. costs[n] buys level n + 1, which adds steps[n]."""
    running = 0
    for level, (cost, step) in enumerate(zip([*costs, 0], [0, *steps])):
        running = round(running + step, 4)
        yield {"itemId": item, "genericItemId": generic or item, "upgradeType": kind, "level": level,
               "isActiveLevel": "true", "isDefaultState": "true" if default and level == default else "",
               "isMilestone": "true" if level in milestones else "", "cost": round(neat(cost)),
               "isHardCurrencyCost": "true" if hard else "", gain: step, total: running}


def value(item):
    # A milestone doubles what each level adds, and adds ten levels' worth at once.
    steps = [2 ** sum(level > m for m in MILESTONES) * (10 if level in MILESTONES else 1)
             for level in range(1, VALUE_LEVELS + 1)]
    costs = [5 * 1.17 ** level + 2 * level for level in range(VALUE_LEVELS)]
    return upgrade(item, "Value", costs, "valueGain", "totalValue", steps, milestones=MILESTONES)


def queue():
    return upgrade("queue", "QueueCapacity", [40, 250, 1500], "miscGain", "totalMisc", [1, 1, 1])


def desk(number, price):
    """Level 1 builds the desk, which adds a place to the front desk's capacity; each level after it is faster."""
    costs = [price * 1.9 ** level for level in range(9)]
    for row in upgrade(f"entrance_capacityandrate_{number}", "CapacityAndRate", costs, "rateGain", "totalRate",
                       [0] + [-0.5] * 8, generic=f"desk{number}", default=int(number == 1)):
        yield {**row, "amountGain": int(row["level"] == 1), "totalAmount": int(row["level"] >= 1)}


def elite(item, kind, price, step, levels, hard=False):
    costs = [price * (1.5 if hard else 6) ** level for level in range(levels)]
    return upgrade(item, kind, costs, "modifierGain", "totalModifier", [step] * levels, hard=hard)


def area_cost(index, price):
    """The first area to build comes at half price, so that a new station gets it within minutes."""
    if not index:
        return 0
    return neat(AREA_PRICE * price * LATE_STEP ** max(0, index - LATE_FROM) / (2 if index == 1 else 1))


def areas():
    yield {"areaId": "Area_FrontDesk_01", "areaClass": "Area_Entrance", "defaultUnlock": "true", "cost": 0,
           "baseValue": 3, "valueModifier": 0.5, "baseCapacity": 0, "baseRate": 5, "baseMisc": 3,
           "miscCostModifier": 1, "maxValueLevel": VALUE_LEVELS, "maxMiscLevel": 3}
    yield {"areaId": "Area_Helipad_01", "areaClass": "Area_Input", "defaultUnlock": "true", "cost": 0,
           "baseCapacity": 1, "baseRate": 8, "baseMisc": 1, "maxCapacityLevel": 5}
    for index, name in enumerate(TRAINING):
        worth, price = neat(6 ** index), neat(8 ** index)
        yield {"areaId": f"Area_{name}_01", "areaClass": "Area_ActivityBasic",
               "defaultUnlock": "" if index else "true", "cost": area_cost(index, price),
               "baseValue": 8 * worth, "valueModifier": worth, "baseCapacity": 1, "baseRate": 6, "baseMisc": 3,
               "valueCostModifier": price, "capacityCostModifier": price, "miscCostModifier": price,
               "hcMutltiplierCostModifier": 1, "maxValueLevel": VALUE_LEVELS, "maxCapacityLevel": 3,
               "maxMiscLevel": 3, "maxHcMultiplierLevel": 5, "trackEarnings": "true", "fixedEarningsInterval": 5}


TABLES = {
    "areas": [areas()],
    "training_upgrades": [
        value("equipment"),
        upgrade("lanes", "AreaCapacity", [45, 600, 8000], "amountGain", "totalAmount", [1, 1, 1]),
        queue(),
        upgrade("instructor", "ValueMult", [10, 20, 40, 80, 160], "multiplierGain", "totalMultiplier", [0.5] * 5,
                hard=True)],
    # The desks come first: upgrade n sets the wait of the front desk's queue n.
    "front_desk_upgrades": [desk(1, 10), desk(2, 150), desk(3, 4000), desk(4, 90000), value("paperwork"), queue()],
    "helipad_upgrades": [
        upgrade("seats", "AreaCapacity", [30, 400, 6000, 120000, 4e6], "amountGain", "totalAmount", [1] * 5)],
    "elite_upgrades": [
        elite("elite_earnings", "Elite_IdleEarnings", 2000, 0.25, 12),
        elite("elite_offline", "Elite_OfflineEarnings", 5000, 0.2, 10),
        elite("elite_costs", "Elite_UpgradeCosts", 20, 0.05, 8, hard=True),
        elite("elite_seats", "Elite_HeliCapacity", 40, 1, 2, hard=True)],
}


def cell(content):
    return int(content) if isinstance(content, float) and content.is_integer() else content


for name, groups in TABLES.items():
    rows = [{column: cell(content) for column, content in row.items()} for group in groups for row in group]
    with open(Path(__file__).resolve().parent.parent / "content" / "tables" / f"{name}.csv", "w", newline="") as file:
        writer = csv.DictWriter(file, list({column: None for row in rows for column in row}), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)
