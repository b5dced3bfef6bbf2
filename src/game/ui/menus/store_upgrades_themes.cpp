/*
 * Picks colours and icons for store rows, areas and upgrades out of lists of themes held by
 * assets. Every lookup by id, area or upgrade goes through one helper, which falls back to the
 * first theme when nothing matches. The results are references into the asset's own vector, so
 * they hold only while that vector stays unchanged.
 */
#include "game/ui/menus/store_upgrades_themes.h"

#include "base/reflection.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(Game::IAPThemeData);
REGISTER_TYPE(Game::ThemeCollection);

namespace Game {

namespace {

// The order of the list matters. With the ids "a", "b", "b", asking for "b" gives the second theme
// and asking for "c" gives the first. An empty list has nothing to fall back on, hence the throw.
template <class Theme, class Match>
const Theme& FirstOr(const std::vector<Theme>& themes, Match matches) {
    if (themes.empty()) throw InvalidOperationError("A theme collection needs at least one theme");
    const auto found = std::ranges::find_if(themes, matches);
    return found != themes.end() ? *found : themes.front();
}

}

void IAPThemeData::Theme::Describe(Reflect<Theme>& type) {
    type.Field("id", &Theme::id);
    type.Field("primaryColour", &Theme::primaryColour);
    type.Field("secondaryColour", &Theme::secondaryColour);
    type.Field("tertiaryColour", &Theme::tertiaryColour);
}

Colour IAPThemeData::Theme::Get(ColourEnum which) const {
    switch (which) {
        case ColourEnum::Primary: return primaryColour;
        case ColourEnum::Secondary: return secondaryColour;
        case ColourEnum::Tertiary: return tertiaryColour;
    }
    // Reached only by a value outside the three enumerators.
    return primaryColour;
}

void IAPThemeData::Describe(Reflect<IAPThemeData>& type) { type.Field("themes", &IAPThemeData::themes); }

const IAPThemeData::Theme& IAPThemeData::GetTheme(const std::string& id) const {
    return FirstOr(themes, [&](const Theme& theme) { return theme.id == id; });
}

void ThemeCollection::Theme::Describe(Reflect<Theme>& type) {
    type.Field("id", &Theme::id);
    type.Field("upgradeId", &Theme::upgradeId);
    type.Field("areaId", &Theme::areaId);
    type.Field("themeIcon", &Theme::themeIcon);
    type.Field("primaryColour", &Theme::primaryColour);
    type.Field("secondaryColour", &Theme::secondaryColour);
}

void ThemeCollection::Describe(Reflect<ThemeCollection>& type) { type.Field("themes", &ThemeCollection::themes); }

// The template can be defined here because its callers, the three `GetTheme` overloads, are in
// this file too.
template <class Match>
const ThemeCollection::Theme& ThemeCollection::First(Match matches) const {
    return FirstOr(themes, matches);
}

const ThemeCollection::Theme& ThemeCollection::GetTheme(const std::string& id) const {
    return First([&](const Theme& theme) { return theme.id == id; });
}

const ThemeCollection::Theme& ThemeCollection::GetTheme(AreaId areaId) const {
    return First([&](const Theme& theme) { return theme.areaId == areaId; });
}

// A theme whose `upgradeId` was not filled in holds the value 0, and so it matches a lookup for
// that value.
const ThemeCollection::Theme& ThemeCollection::GetTheme(IdleUpgrade upgrade) const {
    return First([&](const Theme& theme) { return theme.upgradeId == upgrade; });
}

}
