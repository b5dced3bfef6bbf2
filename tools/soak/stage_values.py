"""Crafted values: every key that the game saves is given reals that are not finite, the largest reals, integers at and
beyond the limits of 32 and 64 bits, -1, and empty and very long texts. Each launch must start, play, pause, come back
and quit cleanly: no crash, no caught error, no text of the standard library, and no "NaN" or "Infinity" on the screen.
A value that the game cannot use reads as its default, and the game plays on."""
import csv
import json
import re
import shutil
import subprocess
import time

from scripted import UNCLEAR_SIGNS, Fault, Playtest, read_save, write_save

# What the late game adds to itself before its values are spoilt: a purchase, the menus, time away and a new day, so
# that the keys of the store, the sessions, the spin wheel and the offers are saved too.
FILL_IN = """wait 8
tap MoreGems
wait 2
tap Items/HardCurrency/Gems/GemsSmall/Price
wait 1
tap Buy
wait 2
back
wait 1
back
wait 1
monkey 40
away 3600
wait 5
relaunch 86400
wait 5
"""

# Saved keys that even a late game may not hold yet; those named after rows of the tables are added from them.
EXTRA_KEYS = [
    "IdleGameManager_World", "IdleGameManager_Tokens_0", "IdleGameManager_DeferredHardCurrency_0",
    "IdleGameManager_DeferredTokens_0", "IdleGameManager_CampaignEndTime", "IdleGameManager_CampaignBonusAwardTime",
    "IdleGameManager_OfflineTime", "IdleGameManager_DebugMimimumOfflineTime", "IdleGameManager_SurveyLastSeenDay",
    "IdleGameManager_SurveySeenCount", "IdleGameManager_SurveyRewardValidKey", "IdleGameManager_SpecialEventLastSeenDay",
    "IdleGameManager_ReviewLastSeenDay", "IdleGameManager_Haptic", "IdleGameManager_PurchasedSpecialOffer",
    "IdleGameManager_EarlyDeliveries", "IdleGameManager_IdleGameManager_ZoneUnlocked_1_0",
    "OfflineEarnings120sMovingAverage", "IsCurrentlyPrestiging", "PiggyBankManager__Amount", "StoreManager_Currency",
    "RewardedAchievementsDictionary", "TotalAdsWatched", "TotalDeployments", "Analytics_Achievement_Count",
    "Analytics_CurrentChapter", "Analytics_Interstitial_Count", "Analytics_VideoReward_Count",
    "AdvertManager_RewardedVideoComplete", "AdvertManager_TrackingWindowList",
    "BaseTemplateGameManager_EnableNotificationsRequestCount", "BaseTemplateGameManager_NotificationsEnabled",
    "BaseTemplateInitialiser_DebugLimitedNoAds", "BaseTemplateInitialiser_DebugOffsetDays",
    "BaseTemplateInitialiser_FirstSessionVersion", "BaseTemplateInitialiser_Launched",
    "BasicTemplateGameManager_HasSeendInterstitial", "BasicTemplateGameManager_ScheduledReminderNotifications",
    "IapManager_AwaitingIapList", "TemplateInitialiser_DebugExperiment", "TemplateInitialiser_ForcedExperiment"]

LONG_TEXT = "9" * 400 + "x\u00e9\u4e2d" * 6000


def real(text):
    return {"$type": "Double", "$value": text}


# Each crafted value by name, as the save's text holds it; 2^63 is written as the bare integer, which no kind holds, and
# the digits are a text that no integer holds.
VALUES = {"NaN": real("NaN"), "Infinity": real("Infinity"), "-Infinity": real("-Infinity"), "1e308": 1.7e308,
          "-1e308": -1.7e308, "2^31": 2 ** 31, "-2^31-1": -(2 ** 31) - 1, "2^63": "@@2^63@@",
          "-2^63": -(2 ** 63), "-1": -1, "empty": "", "digits": "9" * 30, "long": LONG_TEXT}
SHORT_VALUES = ["NaN", "-Infinity", "2^31", "-2^63", "-1", "long"]

# Each launch: a look, a few touches of everything, a pause of an hour, a look, a new launch a day later, a look.
PLAY = """wait 3
screen
monkey 15
away 3600
wait 3
screen
relaunch 86400
wait 3
screen
"""

# What a player may never read: a number that is not one, or the standard library's words.
UNREADABLE = [re.compile(pattern) for pattern in (r"\bnan\b", r"NaN", r"Infinity", r"\binf\b", r"\$-")] + \
             [re.compile(re.escape(sign)) for sign in UNCLEAR_SIGNS]


def table_ids(root, name, column):
    with open(root / "content" / "tables" / name, newline="", encoding="utf-8") as lines:
        rows = csv.DictReader(line for line in lines if not line.startswith("//"))
        return list(dict.fromkeys(row[column] for row in rows if row.get(column)))


def text_of(save):
    return json.dumps(save).replace(json.dumps(VALUES["2^63"]), str(2 ** 63))


class Stage:
    def __init__(self, soak):
        self.soak = soak
        self.game = Playtest(soak)
        self.scratch = soak.scratch

    def run(self):
        started = time.monotonic()
        base = self.scratch / "base"
        made = subprocess.run([str(self.soak.program("soak_late_game")), str(base)], capture_output=True, text=True)
        if made.returncode != 0:
            raise Fault(f"the late game could not be written: {made.stderr.strip()[-2000:]}")
        outcome = self.game.play(FILL_IN, base)
        if not outcome.played:
            raise Fault(f"the late game could not be played: {outcome.message()}")
        self.base = base
        save = read_save(base / "preferences.db")
        root = self.soak.root
        extra = EXTRA_KEYS + [f"IdleGameManager_{id}_0_0" for id in table_ids(root, "elite_upgrades.csv", "itemId")]
        extra += [f"IdleGameManager_HardCurrencyItemLevel_{id}" for id in table_ids(root, "hc_upgrades.csv", "id")]
        extra += [f"achievement_delta_{id}" for id in table_ids(root, "achievements.csv", "id")]
        self.keys = list(dict.fromkeys(list(save) + extra))

        names = SHORT_VALUES if self.soak.short else list(VALUES)
        # Every key at once with each value, then, in the long form, a few keys at a time, so that the others keep
        # a game worth playing around them; and games in which each key has a value of its own.
        cases = [(f"every key {name}", {key: name for key in self.keys}) for name in names]
        if not self.soak.short:
            groups = [self.keys[start:start + 12] for start in range(0, len(self.keys), 12)]
            cases += [(f"{name} in {group[0]} and {len(group) - 1} more", {key: name for key in group})
                      for name in names for group in groups]
        for number in range(2 if self.soak.short else 20):
            rng = self.soak.random
            cases.append((f"mixed game {number}", {key: rng.choice(names) for key in self.keys}))

        faults = [fault for fault in self.soak.parallel(self.launch, list(enumerate(cases))) if fault]
        self.soak.log(f"{len(cases)} launches over {len(self.keys)} keys and {len(names)} values in "
                      f"{time.monotonic() - started:.0f} s; {len(cases) - len(faults)} played on as they should")
        if faults:
            raise Fault(f"{len(faults)} of {len(cases)} launches went wrong:\n" + "\n".join(faults[:20]))

    def launch(self, numbered):
        number, (case, crafted) = numbered
        data = self.scratch / f"run{number}"
        shutil.copytree(self.base, data)
        save = read_save(data / "preferences.db")
        for key, name in crafted.items():
            save[key] = VALUES[name]
        write_save(data / "preferences.db", text_of(save))
        try:
            outcome = self.game.play(PLAY, data, seed=number + 1)
        except Fault as fault:
            return f"{case}: {fault}"
        if not outcome.played:
            return f"{case}: stopped: {outcome.message()}"
        for line in outcome.output.splitlines():
            if line.startswith("text") and any(pattern.search(line) for pattern in UNREADABLE):
                return f"{case}: an unreadable text: {line.split(None, 3)[-1][:200]}"
        after = read_save(data / "preferences.db")
        if after is None:
            return f"{case}: the save can no longer be read"
        # Cash that the game has changed is a number it can show; one that it never touched may stay as it was.
        cash = "IdleGameManager_SoftCurrency_0"
        soft = after.get(cash)
        if soft != save.get(cash) and not (isinstance(soft, (int, float)) and 0 <= soft < float("inf")):
            return f"{case}: the cash became {soft!r}"
        shutil.rmtree(data, ignore_errors=True)
        return None


def run(soak):
    Stage(soak).run()
