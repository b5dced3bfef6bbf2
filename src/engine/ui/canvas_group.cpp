/*
 * Combines the enabled groups found from an object upwards into one effect: alphas multiply, and a
 * single false switches input off.
 */
#include "engine/ui/canvas_group.h"

#include "base/reflection.h"

namespace Engine {

REGISTER_TYPE(Engine::CanvasGroup);

void CanvasGroup::Describe(Reflect<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>(true)) {
        if (!group->Enabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
        // Tested after the group's own values are counted, so it still applies itself. A disabled
        // group was skipped before this and can't end the walk.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}

void CanvasGroup::Announce() { GetGameObject().Notify(&Component::OnCanvasGroupChanged, true); }

}
