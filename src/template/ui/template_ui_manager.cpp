/*
 * Adapts the general UI manager to the template: it finds the template's own managers, keeps some
 * panels loaded when they close, and checks the type of panels that are asked for again. The
 * managers are looked up through the initialiser at each call and not stored here.
 */
#include "template/ui/template_ui_manager.h"

#include "framework/ui/binding/ui_sound_manager.h"
#include "template/data/template_data_manager.h"
#include "template/startup/base_template_initialiser.h"

namespace Template {

REGISTER_TYPE(TemplateUiManager);

Ref<Ui::UiSoundManager> TemplateUiManager::SoundManager() const {
    return GetInitialiser()->GetManager<Ui::UiSoundManager>();
}

Ref<BaseTemplateInitialiser> TemplateUiManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

// A panel of the kind tested for is only hidden and never reaches the base Close; the others are
// closed by the base class. OnClose runs first, while the panel's scene has yet to be switched
// off.
void TemplateUiManager::Close(UiManager::Panel& panel) {
    auto* const kept = dynamic_cast<Panel*>(&panel);
    if (!kept) return UiManager::Close(panel);
    kept->OnClose(true);
    kept->SceneSetActive(false);
}

void TemplateUiManager::SetDataMananger(const Ref<TemplateDataManager>& dataManager) {
    SetLocalisationConverter(dataManager);
}

Shared<Ui::UiManager::Panel> TemplateUiManager::LoadedAs(const std::string& panelName, const TypeInfo& type) const {
    if (!namePanelDictionary.Contains(panelName)) return {};
    const Shared<UiManager::Panel> panel = GetPanelByName(panelName);
    const UiManager::Panel& object = *panel;
    // Applied to a reference to a polymorphic object, typeid gives the panel's actual class, not
    // the base. A class that isn't registered yields null and ends in the error below.
    const TypeInfo* loadedType = FindType(typeid(object));
    if (loadedType && loadedType->Is(type)) return panel;
    throw InvalidOperationError("Panel was previously loaded as a: " + ShortNameOf(typeid(object)) +
                                ": but is now being loaded as a: " + type.Name());
}

// Creates a load group and adds no asset to it, so a caller that has nothing to load still gets a
// handle, with its operation and final action passed on.
Shared<IAssetHandle> TemplateUiManager::LoadNothing(DefaultAsynchronousOperation operation,
                                                    const Shared<IAssetHandle>& parentHandle, Action<> finaliseAction,
                                                    bool persistLoadedScene) {
    return GetAssetManager()->CreateAssetLoadGroup(std::move(operation), parentHandle, std::move(finaliseAction),
                                                   persistLoadedScene);
}

}
