#pragma once

#include "framework/core/vantor_behaviour.h"
#include "template/prelude.h"

namespace Engine {
class Button;
class TextGraphic;
}

namespace Template {

/// The screen that covers start-up, and reports its failure. It is up before any text table, so it has its own texts.
class LogoSplash : public Engine::Component {
public:
    struct Translation {
        static void Describe(Reflect<Translation>& type);

        std::string language;
        std::string text;
    };

    static void Describe(Reflect<LogoSplash>& type);

    /// Notes for the content check each text that lacks a language which another of them has.
    void OnAfterLoad() override;
    void OnWake() override;

    void SetVersionText(const std::string& text);
    /// Each call adds a handler. Without one there is nothing to press, so the button is hidden.
    void BootError(Action<> onButtonPressed);

private:
    static void Translate(const Ref<Engine::TextGraphic>& label, const std::vector<Translation>& translations);

    Ref<Engine::TextGraphic> loadingText;
    Ref<Engine::TextGraphic> versionText;
    std::vector<Translation> loadingTextLocalisation;
    Ref<GameObject> bootError;
    Ref<Engine::Button> bootErrorButton;
    Ref<Engine::TextGraphic> bootErrorText;
    Ref<Engine::TextGraphic> bootErrorButtonText;
    std::vector<Translation> bootErrorLocalisation;
    std::vector<Translation> bootErrorButtonLocalisation;
};

/// Leaves only the running platform's splash picture showing, or else the default one.
class PlatformSplashSelector : public VantorBehaviour {
public:
    struct PlatformSplashObjectLink {
        static void Describe(Reflect<PlatformSplashObjectLink>& type);

        /// As `DeviceHelper::Platform` names it.
        std::string runtimePlatform;
        Ref<GameObject> splashObject;
    };

    static void Describe(Reflect<PlatformSplashSelector>& type);

    void OnWake() override;

private:
    std::vector<PlatformSplashObjectLink> platformSplashObjectLinks;
    Ref<GameObject> defaultSplashObject;
};

}
