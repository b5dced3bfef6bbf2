#pragma once

#include "base/colour.h"
#include "game/prelude.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class Sprite;
}

namespace Game {

/// The colours that the store's rows take in turn.
class IAPThemeData : public Engine::Asset {
public:
    enum class ColourEnum { Primary, Secondary, Tertiary };
    struct Theme {
        static void Describe(Reflect<Theme>& type);

        std::string id;
        Colour primaryColour = Colour::White();
        Colour secondaryColour = Colour::White();
        Colour tertiaryColour = Colour::White();

        Colour Get(ColourEnum which) const;
    };

    static void Describe(Reflect<IAPThemeData>& type);

    /// The first theme of that id, else the first of all. Throws `InvalidOperationError` when there is none.
    const Theme& GetTheme(const std::string& id) const;

    std::vector<Theme> themes;
};
DESCRIBE_ENUM(IAPThemeData::ColourEnum, Primary, Secondary, Tertiary)

/// Colours and an icon for an area or a kind of upgrade.
class ThemeCollection : public Engine::Asset {
public:
    struct Theme {
        static void Describe(Reflect<Theme>& type);

        std::string id;
        IdleUpgrade upgradeId{};
        AreaId areaId{};
        Shared<Engine::Sprite> themeIcon;
        Colour primaryColour = Colour::White();
        Colour secondaryColour = Colour::White();
    };

    static void Describe(Reflect<ThemeCollection>& type);

    /// Each gives the first theme that matches, else the first of all. They throw `InvalidOperationError` when there
    /// is none.
    const Theme& GetTheme(const std::string& id) const;
    const Theme& GetTheme(AreaId areaId) const;
    const Theme& GetTheme(IdleUpgrade upgrade) const;

    std::vector<Theme> themes;

private:
    template <class Match>
    const Theme& First(Match matches) const;
};

}
