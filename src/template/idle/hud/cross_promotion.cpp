/*
 * Runs one video promotion at a time on the main menu panel, from loading the clip to emptying the
 * player again. Show fills the player and waits for it to report ready; Ready then expands the
 * strip, and Resized reacts once the layout has opened or closed. The tokens record which handlers
 * are registered, so each stage removes those of the stage before. Until the strip has opened,
 * Hide works through the panel's abort event.
 */
#include "template/idle/hud/cross_promotion.h"

#include "framework/content/cache/cache_url.h"
#include "framework/ui/binding/all_nodes.h"
#include "platform/device.h"
#include "template/idle/hud/main_menu_panel.h"

namespace Template {

CrossPromotion::CrossPromotion(MainMenuPanel& panel) : panel(panel), nodes(panel.PanelData) {}

void CrossPromotion::Show(const Shared<Engine::VideoClip>& clip, const Shared<Cache::CacheUrl>& cacheUrl,
                          const std::string& promotedUrl, Action<> impression, Action<> click) {
    if (!clip && !Cache::CacheUrl::Valid(cacheUrl)) throw ArgumentError("Clip or clipUrl must be provided");
    // The running promotion keeps its own url and callbacks, because this returns before they are
    // overwritten.
    if (Assigned()) return;
    Ui::UiDataStorageNodeVideoPlayer& player = *nodes->crossPromotionVideoPlayer;
    // A clip wins when both sources are given; the cache address is then ignored.
    if (clip) {
        player.videoClip.SetValue(clip);
    } else {
        player.cacheUrl.SetValue(cacheUrl);
    }
    url = promotedUrl;
    impressionAction = std::move(impression);
    clickAction = std::move(click);
    // Aborting before the clip is ready must also drop the Ready handler, or a late ready event
    // would expand a strip whose player was already emptied.
    abortBeforeReadyToken = panel->CrossPromotionHasAborted.Add(this, [this] {
        panel->CrossPromotionHasAborted.Remove(abortBeforeReadyToken);
        nodes->crossPromotionVideoPlayer->VideoClipIsReady.Remove(readyToken);
    });
    unsetToken = panel->CrossPromotionHasAborted.Add(this, &CrossPromotion::Unset);
    readyToken = player.VideoClipIsReady.Add(this, &CrossPromotion::Ready);
}

void CrossPromotion::Ready() {
    panel->CrossPromotionHasAborted.Remove(abortBeforeReadyToken);
    nodes->crossPromotionVideoPlayer->VideoClipIsReady.Remove(readyToken);
    collapseToken = panel->CrossPromotionHasAborted.Add(this, &CrossPromotion::Collapse);
    SetExpanded(true);
    resizedToken = nodes->crossPromotionLayoutElement->ElementHasResized.Add(this, &CrossPromotion::Resized);
    pressedToken = nodes->crossPromotionButton->pressedAction.Add(this, [this] {
        Engine::Service<::Platform::Launcher>().OpenUrl(url);
        if (clickAction) clickAction();
    });
}

void CrossPromotion::Resized(bool expanded) {
    // Once open, the abort handlers go, so a later Hide collapses the strip directly and the
    // player keeps its clip until the closing resize reaches Unset. The impression counts here,
    // not in Show.
    if (expanded) {
        panel->CrossPromotionHasAborted.Remove(collapseToken);
        panel->CrossPromotionHasAborted.Remove(unsetToken);
        if (impressionAction) impressionAction();
        return;
    }
    nodes->crossPromotionLayoutElement->ElementHasResized.Remove(resizedToken);
    nodes->crossPromotionButton->pressedAction.Remove(pressedToken);
    Unset();
}

void CrossPromotion::Unset() {
    panel->CrossPromotionHasAborted.Remove(unsetToken);
    nodes->crossPromotionVideoPlayer->videoClip.Unset();
    nodes->crossPromotionVideoPlayer->cacheUrl.Unset();
}

void CrossPromotion::Collapse() {
    panel->CrossPromotionHasAborted.Remove(collapseToken);
    SetExpanded(false);
}

void CrossPromotion::Hide() {
    if (panel->CrossPromotionHasAborted.HasHandlers()) {
        panel->CrossPromotionHasAborted();
    } else {
        SetExpanded(false);
    }
}

bool CrossPromotion::Expanded() const { return nodes->crossPromotionLayoutElement->expanded.ValueOr(false); }

void CrossPromotion::SetExpanded(bool value) { nodes->crossPromotionLayoutElement->expanded.SetValue(value); }

bool CrossPromotion::Assigned() const {
    const Ui::UiDataStorageNodeVideoPlayer& player = *nodes->crossPromotionVideoPlayer;
    // A binding that was set to a null clip or an invalid address still counts as empty.
    return (player.videoClip.Assigned() && player.videoClip.Value()) ||
           (player.cacheUrl.Assigned() && Cache::CacheUrl::Valid(player.cacheUrl.Value()));
}

}
