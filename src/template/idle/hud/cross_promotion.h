#pragma once

#include "template/ui/idle_main_menu_data.h"

namespace Zelvoran::Cache {
class CacheUrl;
}

namespace Engine {
class VideoClip;
}

namespace Template {

class MainMenuPanel;

/// A short video of another game, in a strip that expands over the display once the clip is ready. Tapping it opens
/// the promoted page.
class CrossPromotion : public Tracked {
public:
    explicit CrossPromotion(MainMenuPanel& panel);

    /// Throws `ArgumentError` without a clip or an address. Does nothing while another promotion is assigned.
    void Show(const Shared<Engine::VideoClip>& clip, const Shared<Cache::CacheUrl>& cacheUrl, const std::string& url,
              Action<> impressionAction, Action<> clickAction);
    void Hide();
    bool Expanded() const;
    void SetExpanded(bool value);
    /// Whether a clip or an address is in the player.
    bool Assigned() const;

private:
    void Ready();
    void Resized(bool expanded);
    void Unset();
    void Collapse();

    Ref<MainMenuPanel> panel;
    Shared<UiDataPanelIdleMainMenu> nodes;
    std::string url;
    Action<> impressionAction;
    Action<> clickAction;
    EventToken abortBeforeReadyToken;
    EventToken unsetToken;
    EventToken readyToken;
    EventToken collapseToken;
    EventToken resizedToken;
    EventToken pressedToken;
};

}
