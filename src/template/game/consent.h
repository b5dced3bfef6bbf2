#pragma once

#include "template/game/game_enumerations.h"
#include "template/prelude.h"

namespace Template {

class BasicTemplateGameManager;
class GdprPanel;

/// The player's privacy choices: where they are stored, who is told of them, and the panel that asks for them.
class Consent : public Tracked {
public:
    /// Named as the end of their keys in the save game.
    enum class Choice { GDPRAnalytics, GDPRAge, GDPRAds, GDPR, CCPADoNotSell };

    explicit Consent(BasicTemplateGameManager& owner) : game(owner) {}

    bool Get(Choice choice) const;
    void Set(Choice choice, bool value);
    void UpdateGdpr();
    void UpdateCcpa();

    /// Passes on what the player chose before, or asks and waits for the answer however long it takes.
    Routine SettleAtStart();
    void OnAdvertIdentifierReady();
    void Shutdown();

    void LoadPanel(GdprMode mode, Action<> completionAction);
    void ClosePanel();
    bool ShowingPanel() const { return static_cast<bool>(gdprPanel); }

private:
    std::string KeyOf(Choice choice) const;
    void OfferBannerIfUntracked();

    BasicTemplateGameManager& game;
    Ref<GdprPanel> gdprPanel;
    EventToken identifierReady;
    bool hasHeardIdentifier = false;
    bool isLoadingAtStart = false;
};
DESCRIBE_ENUM(Consent::Choice, GDPRAnalytics, GDPRAge, GDPRAds, GDPR, CCPADoNotSell)

}
