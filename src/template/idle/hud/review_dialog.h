#pragma once

#include "template/ui/idle_main_menu_data.h"

namespace Template {

class IdleTemplateGameManager;
class MainMenuPanel;

/// Asks for a review in the store, once the player has said yes never again. The platform's own prompt comes first.
class ReviewDialog : public Tracked {
public:
    ReviewDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    /// Whether the dialog opened. When the platform's own prompt was shown in its place, the dialog stays shut.
    bool ShowReview();

private:
    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
};

}
