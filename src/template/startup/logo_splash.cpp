/*
 * Runs the start-up screen from translations of its own and picks the splash picture for the
 * running platform. Loading compares the translation lists with each other, waking fills in the
 * loading text and hides the error panel, and a later call to BootError shows that panel. Labels
 * and the button are optional and tested before use, whereas the objects marked Required are used
 * without a test.
 */
#include "template/startup/logo_splash.h"

#include "base/ordered_set.h"
#include "base/reflection.h"
#include "base/text.h"
#include "engine/content/content.h"
#include "engine/text/text_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/foundation/device/device_helper.h"
#include "framework/foundation/device/locale.h"

namespace Template {

REGISTER_TYPE(LogoSplash);
REGISTER_TYPE(PlatformSplashSelector);

void LogoSplash::Translation::Describe(Reflect<Translation>& type) {
    type.Field("language", &Translation::language);
    type.Field("text", &Translation::text);
}

void LogoSplash::Describe(Reflect<LogoSplash>& type) {
    type.Field("loadingText", &LogoSplash::loadingText);
    type.Field("versionText", &LogoSplash::versionText);
    type.Field("loadingTextLocalisation", &LogoSplash::loadingTextLocalisation);
    type.Field("bootError", &LogoSplash::bootError).Required();
    type.Field("bootErrorButton", &LogoSplash::bootErrorButton);
    type.Field("bootErrorText", &LogoSplash::bootErrorText);
    type.Field("bootErrorButtonText", &LogoSplash::bootErrorButtonText);
    type.Field("bootErrorLocalisation", &LogoSplash::bootErrorLocalisation);
    type.Field("bootErrorButtonLocalisation", &LogoSplash::bootErrorButtonLocalisation);
}

void LogoSplash::OnAfterLoad() {
    // The splash shows before any text manager exists, so its texts are the only ones that no other check sees.
    const std::pair<const Ref<Engine::TextGraphic>&, const std::vector<Translation>&> texts[] = {
        {loadingText, loadingTextLocalisation},
        {bootErrorText, bootErrorLocalisation},
        {bootErrorButtonText, bootErrorButtonLocalisation}};
    // Languages are pooled in lower case from all three lists, even from one whose label is
    // missing. With 'EN' and 'fr' in the first list and only 'en' in the second, the pool is en
    // and fr, and the second label is noted as lacking fr.
    OrderedSet<std::string> languages;
    for (const auto& [label, translations] : texts) {
        for (const Translation& translation : translations) languages.Add(ToLowerAscii(translation.language));
    }
    for (const auto& [label, translations] : texts) {
        if (!label) continue;
        for (const std::string& language : languages) {
            if (std::ranges::none_of(translations, [&](const Translation& translation) {
                    return ToLowerAscii(translation.language) == language;
                })) {
                Engine::Slot<Engine::Content>().NoteLack("'" + label->GetGameObject().Name() + "' has no text in " +
                                                         language);
            }
        }
    }
}

void LogoSplash::OnWake() {
    Translate(loadingText, loadingTextLocalisation);
    bootError->SetActive(false);
}

void LogoSplash::SetVersionText(const std::string& text) {
    if (versionText) versionText->SetText(text);
}

void LogoSplash::BootError(Action<> onButtonPressed) {
    bootError->SetActive(true);
    Translate(bootErrorText, bootErrorLocalisation);
    if (!bootErrorButton) return;
    Translate(bootErrorButtonText, bootErrorButtonLocalisation);
    bootErrorButton->Clicked.Add(this, std::move(onButtonPressed));
    // Handlers of earlier calls count too, so a later call without one does not hide a button that
    // already has something to do.
    bootErrorButton->GetGameObject().SetActive(bootErrorButton->Clicked.HasHandlers());
    // Start-up may never get as far as the UI manager, which brings the event system.
    CallLater(0.1f, [this] {
        // Tested only after the delay, so an event system that has appeared by then is kept and no
        // second one is added.
        if (!Engine::EventSystem::Current()) GetGameObject().AddComponent<Engine::EventSystem>();
    });
}

void LogoSplash::Translate(const Ref<Engine::TextGraphic>& label, const std::vector<Translation>& translations) {
    if (!label) return;
    for (const Translation& translation : translations) {
        // The first match ends the search. Only the list's side is lowered here, so
        // Locale::Language() must be in lower case to match. Without a match the label keeps the
        // text it has.
        if (ToLowerAscii(translation.language) == Locale::Language()) return label->SetText(translation.text);
    }
}

void PlatformSplashSelector::PlatformSplashObjectLink::Describe(Reflect<PlatformSplashObjectLink>& type) {
    type.Field("runtimePlatform", &PlatformSplashObjectLink::runtimePlatform);
    type.Field("splashObject", &PlatformSplashObjectLink::splashObject).Required();
}

void PlatformSplashSelector::Describe(Reflect<PlatformSplashSelector>& type) {
    type.Field("platformSplashObjectLinks", &PlatformSplashSelector::platformSplashObjectLinks);
    type.Field("defaultSplashObject", &PlatformSplashSelector::defaultSplashObject).Required();
}

void PlatformSplashSelector::OnWake() {
    VantorBehaviour::OnWake();
    for (const PlatformSplashObjectLink& link : platformSplashObjectLinks) {
        // Nothing is switched on here, so the pictures must start active in the content. If the
        // second of two links matches, the first and the default are hidden; if neither matches,
        // both links are hidden and the default stays.
        const bool matches = link.runtimePlatform == Helper::DeviceHelper::Platform();
        (matches ? defaultSplashObject : link.splashObject)->SetActive(false);
    }
}

}
