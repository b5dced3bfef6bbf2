#pragma once

#include "base/uri.h"
#include "framework/core/scenes/scene_initialiser.h"
#include "template/prelude.h"

namespace Platform {
struct ProductCollection;
}

namespace Zelvoran {
class FirebaseCrashlyticsManager;
class KeyboardManager;
class Manager;
class ScreenCaptureManager;
}

namespace Zelvoran::Cache {
class CacheManager;
}

namespace Zelvoran::Social {
class SocialManager;
}

namespace Zelvoran::Ui {
class UiRenderTextureManager;
class UiSoundManager;
}

namespace Template {

class BaseTemplateExperimentManager;
class BaseTemplateGameManager;
class LogoSplash;
class MetaDataStorageTemplate;
class RuntimeConfiguration;
class TemplateAdvertManager;
class TemplateAnalyticsManager;
class TemplateDataManager;
class TemplateIapManager;
class TemplateSaveGameManager;
class TemplateUiManager;

/// Starts a template game: shows the splash, acquires the managers in their order, and holds the scene's assets back
/// until the store has answered. It also knows the facts of this installation and launch.
class BaseTemplateInitialiser : public SceneInitialiser {
public:
    /// With whether this is the first session.
    using DeepLinkAction = Action<const Uri&, bool>;

    static void Describe(Reflect<BaseTemplateInitialiser>& type);

    Routine StartSteps() override;

    virtual Ref<BaseTemplateGameManager> BaseGameManager() const = 0;
    virtual Ref<BaseTemplateExperimentManager> BaseExperimentManager() const = 0;

    /// Each is empty until start-up has acquired it.
    Ref<SaveGameManager> GetSaveGameManager() const override;
    const Ref<TemplateSaveGameManager>& GetTemplateSaveGameManager() const { return saveGameManager; }
    const Ref<Cache::CacheManager>& GetCacheManager() const { return cacheManager; }
    const Ref<TemplateDataManager>& GetDataManager() const { return dataManager; }
    const Ref<TemplateUiManager>& GetUiManager() const { return uiManager; }
    const Ref<TemplateAnalyticsManager>& GetAnalyticsManager() const { return analyticsManager; }
    const Ref<Manager>& GetGameExperimentManager() const { return gameExperimentManager; }
    const Ref<Social::SocialManager>& GetSocialManager() const { return socialManager; }
    const Ref<ScreenCaptureManager>& GetScreenCaptureManager() const { return screenCaptureManager; }
    const Ref<TemplateIapManager>& GetIapManager() const { return iapManager; }
    const Ref<KeyboardManager>& GetKeyboardManager() const { return keyboardManager; }
    const Ref<Ui::UiRenderTextureManager>& GetRenderTextureManager() const { return renderTextureManager; }
    const Ref<TemplateAdvertManager>& GetAdvertManager() const { return advertManager; }
    const Ref<Ui::UiSoundManager>& GetUiSoundManager() const { return uiSoundManager; }
    const Ref<FirebaseCrashlyticsManager>& GetFirebaseCrashlyticsManager() const { return crashlyticsManager; }

    const Shared<RuntimeConfiguration>& GetRuntimeConfiguration() const { return runtimeConfiguration; }
    const Shared<MetaDataStorageTemplate>& TemplateMetaData() const { return templateMetaData; }

    bool FirstSession() const { return firstSession; }
    /// Whether a failure has stopped start-up for good.
    bool Halted() const { return halted; }
    virtual std::string VersionText() const;
    /// Worked out anew from the player's behaviour at every call.
    virtual std::string Segment() const;

    /// The end of the start-up.
    void UnloadLogoSplash();
    /// Starts again from the first scene. Only the save and advert managers live on.
    void Restart();

    /// Drops a text that is no URI of the game's scheme.
    virtual void RegisterDeepLink(const std::string& url);
    virtual void RegisterDeviceDeepLink(const std::string& url);
    /// The action first hears of the links that have already arrived. Bind it to its owner.
    EventToken RegisterDeepLinkAction(DeepLinkAction action);
    void UnregisterDeepLinkAction(EventToken& token) { OnDeepLink.Remove(token); }
    const std::string& DeepLinkIdentifier() const;

    /// These two are local clock readings taken as if they were UTC, so they include the time zone's offset.
    double FirstLaunchTime() const;
    double LocalDayEpochSeconds() const;
    void SetFirstLaunchTime(double value);

    std::string PlayerId() const;
    static std::string RandomId();
    static std::string DeviceId();
    /// The link that opened the game, if one did.
    static std::optional<std::string> IntentData();
    /// Only the identifier counts; the other two are for callers that have them at hand.
    static bool ApplicationInstalled(const std::string& applicationIdentifier, const std::string& deepLinkIdentifier,
                                     const std::string& schemePrefix);

    bool PrivacyPolicyUrlValid() const;
    /// False when no address is configured.
    bool ShowPrivacyPolicy(const std::string& title, const std::string& closeButtonText) const;

    int DebugOffsetDays() const;
    void SetDebugOffsetDays(int days);
    bool DebugLimitedNoAds() const;
    void SetDebugLimitedNoAds(bool value);
    void DebugPurchaseNoAds();
    void DebugRestart() { Restart(); }

    /// Runs once the configuration is loaded, before any manager exists.
    virtual void Configure() {}
    /// Where the debug menu folds this game's entries; none puts them at its top.
    virtual std::optional<std::string> DebugManagerCollapseRootPath() const { return std::nullopt; }
    virtual std::string TrackingPrefab() const { return "Tracking/prefab_trackingrequest"; }

    void LoadLogoSplash();
    /// Notes every product that the store says the player owns, then stops listening.
    void IapInitialised(const ::Platform::ProductCollection& products);
    /// Holds the scene's assets back until the store has answered and the tracking prompt is dealt with.
    void PrepareLoadAssets(Action<bool> completionAction) override;
    /// Shows the pre-prompt only where the advertising identifier is neither available nor allowed.
    void InitialiseTracking(Action<> onComplete);
    void InitialiseInstallReferrer();
    void InvokeDeepLinkAction(const Uri& uri);

protected:
    /// The game's experiment manager, and the step in which it adds its variables to the template's.
    virtual const TypeInfo& GameExperimentManagerType() const = 0;
    virtual void InitialiseGameExperiments() = 0;

    void OnInitialise() override;
    void OnActivate() override;
    void OnInitialisationException(std::exception_ptr exception, const std::string& marker, bool forceHalt) override;
    void OnAssetLoadingComplete(const Shared<IScene>& scene) override;

private:
    void NoteLaunch();
    void ShowBootError(std::exception_ptr exception, const std::string& marker, bool forceHalt);
    /// Stores what the start-up held back, once it is known not to stop.
    void ReleaseHeldSave();
    Routine WaitForSubsystems(Action<bool> completionAction);

    Shared<MetaDataStorageTemplate> templateMetaData;
    Shared<RuntimeConfiguration> runtimeConfiguration;
    Ref<LogoSplash> logoSplash;
    bool firstSession = false;
    bool halted = false;
    /// Set once the start-up has finished; a failure before that stops the launch.
    bool started = false;
    Event<const Uri&, bool> OnDeepLink;
    std::vector<Uri> deepLinkList;
    EventToken identifierReadyToken;

    Ref<TemplateSaveGameManager> saveGameManager;
    Ref<Cache::CacheManager> cacheManager;
    Ref<TemplateDataManager> dataManager;
    Ref<TemplateUiManager> uiManager;
    Ref<TemplateAnalyticsManager> analyticsManager;
    Ref<Manager> gameExperimentManager;
    Ref<Social::SocialManager> socialManager;
    Ref<ScreenCaptureManager> screenCaptureManager;
    Ref<TemplateIapManager> iapManager;
    Ref<KeyboardManager> keyboardManager;
    Ref<Ui::UiRenderTextureManager> renderTextureManager;
    Ref<TemplateAdvertManager> advertManager;
    Ref<Ui::UiSoundManager> uiSoundManager;
    Ref<FirebaseCrashlyticsManager> crashlyticsManager;
};

}
