#pragma once

#include "template/ui/idle_main_menu_data.h"

namespace Template {

class DeferredHardCurrencyChange;
class IdleTemplateGameManager;
class MainMenuPanel;
class WebView;

/// The player survey, and the dialog that pays its gems once the survey service says it was completed.
class SurveyDialog : public Tracked {
public:
    SurveyDialog(MainMenuPanel& panel, IdleTemplateGameManager& gameManager);

    /// True when it opened, which it does only over the plain display.
    bool Show();
    /// A reward that waits in the dialog.
    bool RewardWaiting() const { return static_cast<bool>(reward); }

private:
    void OpenSurvey();
    void SurveyDone(const Shared<DeferredHardCurrencyChange>& change);
    void SurveyClosed();
    void RewardReady(const Shared<DeferredHardCurrencyChange>& change);
    void CollectSurvey();
    void RewardDialogLeft();
    /// Keys of the sheet "idle".
    void SetTexts(const char* title, const char* body, const char* button);

    Ref<MainMenuPanel> panel;
    Ref<IdleTemplateGameManager> gameManager;
    Shared<UiDataPanelIdleMainMenu> nodes;
    Ref<WebView> surveyView;
    Shared<DeferredHardCurrencyChange> reward;
    EventToken openToken;
    EventToken doneToken;
    EventToken closedToken;
    EventToken collectToken;
    EventToken leftToken;
};

}
