#pragma once

#include "base/colour.h"
#include "game/ui/menus/game_menu.h"

namespace Engine {
class GradientEffect;
class Image;
class Sprite;
}
namespace Zelvoran::Ui {
class ZelvoranButton;
}

namespace Game {

class AdPowerUpButton;
class AdsController;

/// Offers one power-up for a video: what it gives, for how long, and its picture. Closing it turns the offer down.
/// Every label's authored text is a key of the sheet "videorewards".
class VideoRewardPopup : public BaseFullscreenMenu {
public:
    struct Content {
        static void Describe(Reflect<Content>& type);

        PowerUpType type = PowerUpType::Undefined;
        Shared<Engine::Sprite> foreGroundSprite;
        Shared<Engine::Sprite> backGroundSprite;
        Colour gradientStartColor = Colour::White();
        Colour gradientEndColor = Colour::White();
    };
    struct Duration {
        std::string time;
        std::string suffix;
    };

    static void Describe(Reflect<VideoRewardPopup>& type);

    void Setup(IdleTemplateGameManager& idleGameManager) override;
    void Shutdown() override;
    void Close() override;

    void Show(AdPowerUpButton& powerUp);
    void OnDisplayAd();
    void Hide() { Close(); }
    Duration FormatSeconds(float seconds) const;
    void OnAdvertAvailabilityChange(bool available);
    /// The power-up on offer, and its type.
    const Ref<AdPowerUpButton>& PowerUp() const { return powerUp; }
    PowerUpType GetType() const { return type; }

private:
    AdsController& Ads() const;

    std::vector<Content> content;
    Ref<Engine::RichLabel> bonus;
    Ref<Engine::RichLabel> rvClaimText;
    Ref<Zelvoran::Ui::ZelvoranButton> button;
    Ref<Engine::Image> foreGroundImage;
    Ref<Engine::Image> backGroundImage;
    Ref<Engine::GradientEffect> gradient;

    Ref<AdPowerUpButton> powerUp;
    PowerUpType type = PowerUpType::Undefined;
    bool isSetup = false;
};

}
