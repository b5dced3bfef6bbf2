#pragma once

#include "template/prelude.h"

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;

/// The offer of the manager, who lets the station earn for longer while the player is away, with a bar of how much
/// of that longer time the last absence used.
class ManagerDialog : public Tracked {
public:
    ManagerDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    /// Whatever is shown. Each showing binds the purchase and a close handler, which only the close button takes away
    /// again: left by another route, the dialog keeps them.
    void Show();
    void SetupManagerValues();
    /// Fills the bar from one share to the other, at `ManagerProgressFillTime` seconds for the whole bar.
    void UpdateManagerProgress(float minimum, float maximum);
    /// When the player has come to own the manager. The panel refreshes the campaign after it.
    void OnManagerPurchased();

private:
    Routine FillProgress(float minimum, float maximum, float duration);

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
};

}
