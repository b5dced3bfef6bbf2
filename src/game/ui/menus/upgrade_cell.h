#pragma once

#include "game/world/forward.h"
#include "template/data/idle_enumerations.h"

namespace Engine {
class AudioClip;
class RichLabel;
class ScrollView;
}
namespace Zelvoran::Ui {
class ZelvoranButton;
class ZelvoranImage;
}

namespace Game {

class GameMenu;

/// A row of a full-screen list of upgrades, which a recycling list hands from row to row. It asks its menu to fill it,
/// buys on a press or a hold of its button, and sounds higher for purchases in quick succession.
class UpgradeCell : public Engine::Component {
public:
    enum class UpgradeState { locked, upgradeable, cantafford, maxedOut };

    static void Describe(Reflect<UpgradeCell>& type);

    /// Raised for a press that counts and can be paid, and for any other.
    Event<> BuySucceeded;
    Event<> BuyFailed;

    void OnWake() override;

    /// The recycling list's two messages. Only the first row after a clear attaches the handlers.
    void ScrollCellIndex(int idx);
    void CellCleared();

    /// Binds the cell without a list. `showLevel` is not used.
    void Setup(GameMenu& gameMenu, const std::string& itemId, IdleUpgrade upgrade, bool showLevel, bool holdBuys);

    UpgradeState State() const { return state; }
    void SetState(UpgradeState value);
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    const std::string& Id() const { return id; }
    IdleUpgrade GetIdleUpgrade() const { return idleUpgrade; }
    Ui::ZelvoranButton& BuyButton() const { return *buyButton; }
    /// The pitch of the last purchase sound.
    float BuyPitch() const { return buyPitch; }

    void OnPointerUp();

    virtual bool Affordable() const { return true; }
    virtual void OnInstantiate();
    virtual void OnCleared();
    virtual void OnPressStarted(bool startedValid);
    virtual void CannotAfford() {}
    virtual void UpdateState();
    /// Handles `BuySucceeded`.
    virtual void TriggerBuy();

protected:
    Ref<GameMenu> gameMenu;
    std::string id;
    IdleUpgrade idleUpgrade{};
    Ref<Engine::Animator> animator;
    Ref<Engine::RichLabel> titleText, desciptionText, costText, levelText;
    Ref<Ui::ZelvoranImage> icon;
    Ref<Engine::RichLabel> badgeText;
    Ref<Ui::ZelvoranButton> buyButton;
    bool canHoldBuy = false;

private:
    struct Press;

    void Trigger(bool valid);
    void EndPress(Press& press, bool endedValid);
    void TakeAnimator();
    void PlayBuySound();
    void PlayBuyFailedSound();

    Ref<Ui::ZelvoranImage> iconBacking, levelIcon;
    Ref<GameObject> locked, upgradable, unlocked, maxedOut, badge;
    Ref<Engine::RichLabel> lockedText;
    Ref<Engine::ScrollView> scrollRect;
    int index = 0;
    UpgradeState state = UpgradeState::locked;
    bool initialised = false;

    Shared<Engine::AudioClip> buySound, buyFailedSound;
    int currentPitchStep = 0;
    float maxBuyFrequency = 0.25f;
    double lastBuyTime = 0;
    float minBuyFailedFrequency = 0.3f;
    double lastBuyFailedTime = 0;
    float buyPitch = 1;
};

}
