#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/ordered_map.h"
#include "framework/content/audio/audio_source_handle.h"
#include "framework/content/audio/mixer_parameter_control.h"
#include "framework/core/manager.h"
#include "framework/core/notifications/core_notifications.h"

namespace Zelvoran {

namespace Hierarchy {
class IComponentLocator;
}

class AssetManager;

namespace AudioManagement {

/// A track: `exposedVolumeParameter` of its mixer sets its volume, which is `regularVolumeValue` while it plays.
struct MusicAudioClipProperties : AudioClipProperties {
    static void Describe(Reflect<MusicAudioClipProperties>& type);

    MusicAudioClipProperties() = default;
    explicit MusicAudioClipProperties(std::string clipName) : AudioClipProperties(std::move(clipName), 1, false) {}

    std::string exposedVolumeParameter;
    float regularVolumeValue = 0;
};

/// Plays sounds and music tracks, fades mixer parameters, and keeps the mute state of sound effects, music and all.
class AudioManager : public Manager {
public:
    enum class AudioCategory : int32_t { Sfx = 0, Music = 1, All = 2 };

    struct MusicSourceInfo {
        Ref<GameObject> sourceGameObject;
        MusicAudioClipProperties clipProperties;
        Shared<IAudioHandle> audioHandle;
    };

    /// The reasons for which a category is muted.
    class MuteReasons {
    public:
        virtual ~MuteReasons() = default;
        /// These two answer whether the set changed.
        virtual bool AddReason(const std::string& reason) { return reasons.insert(reason).second; }
        virtual bool RemoveReason(const std::string& reason) { return reasons.erase(reason) > 0; }
        bool SetReason(const std::string& reason, bool muted) {
            return muted ? AddReason(reason) : RemoveReason(reason);
        }
        bool IsMutedForReason(const std::string& reason) const { return reasons.contains(reason); }
        bool IsMuted() const { return !reasons.empty(); }

    private:
        std::set<std::string> reasons;
    };

    static constexpr const char* MasterMixerName = "MasterMixer";
    static constexpr const char* PlayerPreferencesReason = "PlayerPreferences";
    static constexpr float MutedVolume = -80;
    static constexpr float RegularVolume = 0;

    static void Describe(Reflect<AudioManager>& type);

    virtual std::vector<std::string> AudioMixerAssetNames() const { return {MasterMixerName}; }

    /// The clip arrives from the asset manager. Without a parent the sound gets an object of its own, which stays.
    Shared<IAudioHandle> PlayAudioClip(AudioClipProperties& properties, float delay = 0);
    Shared<IAudioHandle> PlayAudioClip(AudioClipProperties& properties, const Ref<GameObject>& parent, float delay = 0);
    Shared<IAudioHandle> PlayAudioClip(AudioClipProperties& properties, const Ref<Hierarchy::IComponentLocator>& parent,
                                       float delay = 0);
    /// The clip is taken from the cache, so the sound starts at once.
    Shared<IAudioHandle> PlayAudioClip(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                       AudioClipProperties& properties, float delay = 0);
    Shared<IAudioHandle> PlayAudioClip(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                       AudioClipProperties& properties, const Ref<GameObject>& parent, float delay = 0);
    Shared<IAudioHandle> PlayAudioClip(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                       AudioClipProperties& properties, const Ref<Hierarchy::IComponentLocator>& parent,
                                       float delay = 0);

    /// A number of silent sources for a clip, to be played without waiting for a load.
    void CacheClip(const AudioClipProperties& properties, int numberOfInstances);
    /// Empty when every source of the clip is playing. Throws `KeyNotFoundError` for a clip that was never cached.
    Shared<AudioSourceHandle> PlayCachedClip(const std::string& clipName, float delay = 0);
    void WipeCache();

    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue);
    /// Throws `InvalidOperationError` for a negative speed, before anything changes.
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue,
                                float transitionDeltaPerSecond, Action<> onComplete = {});
    /// These throw `NullReferenceError` before the mixers have started to load.
    void SetAllMixersParameterFloat(const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                    Action<> onComplete = {});
    Shared<Engine::AudioMixer> GetMixer(const std::string& mixerName) const;
    Shared<Engine::AudioMixerGroup> GetMixerGroup(const Shared<Engine::AudioMixer>& mixer,
                                                  const std::string& mixerGroupName) const;
    Shared<Engine::AudioMixerGroup> GetMixerGroup(const std::string& mixerName,
                                                  const std::string& mixerGroupName) const;
    Event<const Shared<Engine::AudioMixer>&> OnMixerLoaded;

    void InitialiseMusic(const std::vector<MusicAudioClipProperties>& allMusicAudioClipProperties);
    const Ref<GameObject>& MusicParentObject() const { return musicParentObject; }
    bool IsMusicPlaying(const std::string& musicName) const;
    void PlayMusic(const std::string& musicName, bool loop = true);
    void PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop = true);
    void PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop = true);
    void StopMusic(const std::string& musicName);
    /// Without a list, stops what plays; with one, stops every track not on it.
    virtual void StopAllMusic(const std::vector<std::string>* excludeList = nullptr);
    /// Fades every track not on the list to silence and stops it when its fade ends.
    void StopAllMusic(float fadeDeltaPerSecond, const std::vector<std::string>* excludeList = nullptr);

    /// Whether the state for that reason changed. Usable without an audio manager.
    static bool SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted);
    static bool IsCategoryMuted(AudioCategory category);
    static bool IsCategoryMuted(AudioCategory category, const std::string& reason);

    /// The player's own choices, kept in the preferences.
    bool AllMuted() const { return IsCategoryMuted(AudioCategory::All, PlayerPreferencesReason); }
    void SetAllMuted(bool value) { SetPlayerMuted(AudioCategory::All, value); }
    bool SfxMuted() const { return IsCategoryMuted(AudioCategory::Sfx, PlayerPreferencesReason); }
    void SetSfxMuted(bool value) { SetPlayerMuted(AudioCategory::Sfx, value); }
    bool MusicMuted() const { return IsCategoryMuted(AudioCategory::Music, PlayerPreferencesReason); }
    void SetMusicMuted(bool value) { SetPlayerMuted(AudioCategory::Music, value); }

    const std::vector<Shared<IAudioHandle>>& Handles() const { return handles; }
    void OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) override;

    /// The audio manager that is running, if any.
    static AudioManager* Instance() { return instance; }

protected:
    void OnInitialise() override;
    void OnShutdown() override;
    UpdateState OnUpdate() override;
    virtual void OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification);

private:
    static std::map<AudioCategory, MuteReasons>& MuteReasonsByCategory();
    static void SetPlayerMuted(AudioCategory category, bool value);

    Shared<IAudioHandle> Track(const Shared<AudioSourceHandle>& handle);
    void FillMixerGroup(AudioClipProperties& properties) const;
    MixerParameterControl& Control(const std::string& mixerKey);
    MusicSourceInfo& Music(const std::string& musicName, bool loop);
    void ApplyStoredMutes();

    OrderedMap<std::string, std::vector<Shared<AudioSourceHandle>>> cachedAudioHandles;
    Ref<GameObject> cachedAudioParent;
    std::optional<OrderedMap<std::string, Shared<MixerParameterControl>>> mixerParameterControls;
    int loadedMixers = 0;
    Ref<GameObject> musicParentObject;
    std::optional<OrderedMap<std::string, MusicSourceInfo>> musicSourceInfos;
    std::vector<Shared<IAudioHandle>> handles;
    Ref<AssetManager> assetManager;

    static inline AudioManager* instance = nullptr;
};

DESCRIBE_ENUM(AudioManager::AudioCategory, Sfx, Music, All)

/// The mute state of a category has changed.
struct NotificationUpdateAudioMuteStatus : NotificationManagement::BaseNotification {
    NotificationUpdateAudioMuteStatus(AudioManager::AudioCategory updatedAudioCategory, bool updatedMute)
        : audioCategory(updatedAudioCategory), mute(updatedMute) {}

    AudioManager::AudioCategory audioCategory;
    bool mute;
};

}

using AudioManagement::AudioManager;
using AudioManagement::MusicAudioClipProperties;
using AudioManagement::NotificationUpdateAudioMuteStatus;

}
