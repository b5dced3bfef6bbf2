/*
 * Starts sounds and music on audio sources, drives the volume parameters of the loaded mixers and
 * keeps the mute state per category. OnLoadSceneAssets fills the mixer table as loads arrive, and
 * sounds without a group or mixer of their own, as well as fades, depend on it. The PlayAudioClip
 * overloads settle the mixer group, create a source and end in Track, which holds the handle until
 * it is cancelled or complete. Music takes the same path from the table that InitialiseMusic
 * builds. Mute reasons sit in a static table, and reach the mixer through the running instance or,
 * after loading, through ApplyStoredMutes.
 */
#include "framework/content/audio/audio_manager.h"

#include <algorithm>

#include "base/reflection.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/runtime.h"
#include "framework/content/assets/asset_manager.h"
#include "framework/core/hierarchy/hierarchy_helper.h"
#include "platform/preferences.h"

REGISTER_TYPE(Zelvoran::AudioManager);
REGISTER_TYPE(Zelvoran::MusicAudioClipProperties);

namespace Zelvoran::AudioManagement {

namespace {

// Ties a category to its group in the mixer, the mixer parameter that sets its volume, and the key
// under which the player's choice is stored.
struct CategoryNames {
    const char* group;
    const char* volumeParameter;
    const char* preferencesKey;
};

CategoryNames NamesOf(AudioManager::AudioCategory category) {
    switch (category) {
        case AudioManager::AudioCategory::Sfx: return {"MasterSfx", "MasterSfxVolume", "muteSfxKey"};
        case AudioManager::AudioCategory::Music: return {"MasterMusic", "MasterMusicVolume", "muteMusicKey"};
        case AudioManager::AudioCategory::All: return {"Master", "MasterVolume", "muteAllKey"};
    }
    // Reached only by a number cast to the enum that matches none of its values. Callers rely on
    // this throw to reject such a category before they touch any state.
    throw ArgumentError("Invalid category=" + std::to_string(static_cast<int32_t>(category)));
}

// The stored mutes are read and applied by walking this list, so a new category has to be added
// here as well as in NamesOf.
constexpr AudioManager::AudioCategory allCategories[] = {
    AudioManager::AudioCategory::Sfx, AudioManager::AudioCategory::Music, AudioManager::AudioCategory::All};

// A null list contains nothing, so callers can pass an optional exclude list straight through.
bool Contains(const std::vector<std::string>* list, const std::string& name) {
    return list && std::ranges::find(*list, name) != list->end();
}

}

void MusicAudioClipProperties::Describe(Reflect<MusicAudioClipProperties>& type) {
    type.Field("exposedVolumeParameter", &MusicAudioClipProperties::exposedVolumeParameter);
    type.Field("regularVolumeValue", &MusicAudioClipProperties::regularVolumeValue);
}

void AudioManager::Describe(Reflect<AudioManager>& /*type*/) {}

void AudioManager::OnInitialise() {
    Manager::OnInitialise();
    // From here on the static SetCategoryMuted can reach the mixer and send notifications through
    // this manager.
    instance = this;
    assetManager = GetInitialiser()->AcquireManager<AssetManager>();
    // On the first call there is no old pool to drop, so this only creates the parent object that
    // CacheClip needs.
    WipeCache();
    Listen<NotificationPlayAudioClip>(this, &AudioManager::OnNotificationPlayAudioClip);
    RegisterForUpdate(UpdateType::Update);
}

void AudioManager::OnShutdown() {
    // Another manager may have initialised since and taken the place, in which case its pointer
    // must stay. Once the pointer is null, mute changes still enter the table but reach no mixer.
    if (instance == this) instance = nullptr;
    Manager::OnShutdown();
}

UpdateState AudioManager::OnUpdate() {
    // The table does not exist until OnLoadSceneAssets has run, while updates are registered from
    // initialisation on.
    if (mixerParameterControls) {
        for (const auto& [name, control] : *mixerParameterControls) control->Update();
    }
    return UpdateState::Updating;
}

void AudioManager::OnLoadSceneAssets(const Shared<IAssetHandle>& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
    // The mixers are requested once per manager. Later scene loads leave the table, and any fades
    // running in it, as they are.
    if (mixerParameterControls) return;
    // The table must exist before the first request, because the load callback adds to it without
    // checking. It also marks loading as started, which the null checks in Control and GetMixer
    // test.
    mixerParameterControls.emplace();
    const std::vector<std::string> names = AudioMixerAssetNames();
    for (const std::string& name : names) {
        // The name and the count are captured by value, since the list of names is local and a
        // load may finish after this method has returned.
        const auto loaded = [this, name, count = static_cast<int>(names.size())](Shared<Engine::AudioMixer> mixer) {
            mixerParameterControls->Add(name, MakeShared<MixerParameterControl>(mixer));
            // Stored mutes wait for the last mixer, as the master mixer may arrive at any place in
            // the order. With two names, the first load raises the counter to 1 and the second to
            // 2, which applies them. OnMixerLoaded listeners for that last mixer run after the
            // mutes are set.
            if (++loadedMixers == count) ApplyStoredMutes();
            OnMixerLoaded(mixer);
        };
        assetManager->LoadAsset<Engine::AudioMixer>(name, {this, loaded}, parentHandle);
    }
}

// Catches up on reasons recorded before the mixers were there, when SetCategoryMuted had no
// control to write to. Categories without a reason keep the mixer's own value. If any category is
// muted, the master mixer must be among AudioMixerAssetNames, or the lookup fails.
void AudioManager::ApplyStoredMutes() {
    for (const AudioCategory category : allCategories) {
        if (IsCategoryMuted(category))
            Control(MasterMixerName).SetParameterValue(NamesOf(category).volumeParameter, MutedVolume);
    }
}

void AudioManager::OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification) {
    // A copy is needed because playing writes the mixer group into the properties and the
    // notification is const.
    AudioClipProperties properties = notification.properties;
    // A sound asked for without a carrier gets one of its own, so that it is heard and ends.
    if (notification.parent) {
        PlayAudioClip(properties, notification.parent, notification.delay);
    } else {
        PlayAudioClip(properties, notification.delay);
    }
}

// A group already set wins. Otherwise the sound-effects group is looked up in the properties' own
// mixer, or in the master mixer when they name none, which then must have loaded. The result is
// written into the caller's struct, so later plays with the same struct skip the lookup.
void AudioManager::FillMixerGroup(AudioClipProperties& properties) const {
    if (properties.audioMixerGroup) return;
    const Shared<Engine::AudioMixer> mixer = properties.audioMixer ? properties.audioMixer : GetMixer(MasterMixerName);
    properties.audioMixerGroup = GetMixerGroup(mixer, NamesOf(AudioCategory::Sfx).group);
}

// Keeps a shared handle in the list for as long as the sound lives. Both endings are watched,
// since a sound may be cancelled or run out, and erasing by value does nothing if the handle has
// already gone.
Shared<IAudioHandle> AudioManager::Track(const Shared<AudioSourceHandle>& handle) {
    const auto forget = [this](const Shared<IAudioHandle>& ended) { std::erase(handles, ended); };
    handle->OnCancel().Add(this, Action<const Shared<IAudioHandle>&>(forget));
    handle->OnComplete().Add(this, Action<const Shared<IAudioHandle>&>(forget));
    handles.push_back(handle);
    return handle;
}

Shared<IAudioHandle> AudioManager::PlayAudioClip(AudioClipProperties& properties, float delay) {
    // Filling the group comes before the object is created, so a missing mixer or group throws
    // without leaving an empty object in the scene. The overload called next fills again, which
    // returns at once.
    FillMixerGroup(properties);
    return PlayAudioClip(properties, Hierarchy::HierarchyHelper::CreateGameObject(properties.clipName), delay);
}

Shared<IAudioHandle> AudioManager::PlayAudioClip(AudioClipProperties& properties, const Ref<GameObject>& parent,
                                                 float delay) {
    FillMixerGroup(properties);
    // The last argument starts the source right away; CacheClip passes false to keep its sources
    // silent.
    return Track(AudioSourceHandle::Create(*assetManager, properties, parent, delay, true));
}

Shared<IAudioHandle> AudioManager::PlayAudioClip(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                                 AudioClipProperties& properties, float delay) {
    FillMixerGroup(properties);
    return PlayAudioClip(assetCacheQuerying, properties,
                         Hierarchy::HierarchyHelper::CreateGameObject(properties.clipName), delay);
}

Shared<IAudioHandle> AudioManager::PlayAudioClip(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                                 AudioClipProperties& properties, const Ref<GameObject>& parent,
                                                 float delay) {
    FillMixerGroup(properties);
    return Track(AudioSourceHandle::Create(assetCacheQuerying, properties, parent, delay, true));
}

Shared<IAudioHandle> AudioManager::PlayAudioClip(AudioClipProperties& properties,
                                                 const Ref<Hierarchy::IComponentLocator>& parent, float delay) {
    FillMixerGroup(properties);
    return Track(AudioSourceHandle::Create(*assetManager, properties, parent, delay, true));
}

Shared<IAudioHandle> AudioManager::PlayAudioClip(const AssetManagement::IAssetCacheQuerying& assetCacheQuerying,
                                                 AudioClipProperties& properties,
                                                 const Ref<Hierarchy::IComponentLocator>& parent, float delay) {
    FillMixerGroup(properties);
    return Track(AudioSourceHandle::Create(assetCacheQuerying, properties, parent, delay, true));
}

// Forgets all pooled handles and replaces their parent object. Afterwards PlayCachedClip throws
// for every clip until CacheClip has been called again for it.
void AudioManager::WipeCache() {
    cachedAudioHandles.Clear();
    if (cachedAudioParent) Engine::Destroy(cachedAudioParent);
    cachedAudioParent = Hierarchy::HierarchyHelper::CreateGameObject("CachedAudio", Ref<GameObject>(&GetGameObject()));
    cachedAudioParent->GetTransform().SetLocalPosition({});
}

void AudioManager::CacheClip(const AudioClipProperties& properties, int numberOfInstances) {
    // A second call for the same clip adds to its pool rather than replacing it. With a count of 0
    // the clip still gets an empty pool, so PlayCachedClip returns null for it instead of
    // throwing.
    std::vector<Shared<AudioSourceHandle>>& pool = cachedAudioHandles.GetOrAdd(properties.clipName);
    // Pooled sources are made here and only played later, so without the group now they would bypass the
    // sound-effects mute for good.
    AudioClipProperties filled = properties;
    FillMixerGroup(filled);
    for (int i = 0; i < numberOfInstances; ++i) {
        const Ref<GameObject> carrier = Hierarchy::HierarchyHelper::CreateGameObject(
            "CachedAudio_" + properties.clipName + "_" + std::to_string(i), cachedAudioParent);
        pool.push_back(AudioSourceHandle::Create(*assetManager, filled, carrier, 0, false));
    }
}

// Takes the first idle source in the pool, so with three sources a fourth overlapping request gets
// null. Pooled handles do not pass through Track and so do not appear in Handles().
Shared<AudioSourceHandle> AudioManager::PlayCachedClip(const std::string& clipName, float delay) {
    for (const Shared<AudioSourceHandle>& handle : cachedAudioHandles.At(clipName)) {
        if (handle->IsPlaying()) continue;
        handle->Play(delay);
        return handle;
    }
    return nullptr;
}

// Fails in two stages: before loading has started the table itself is missing, and after that the
// lookup throws for a mixer that has not arrived or is unknown.
MixerParameterControl& AudioManager::Control(const std::string& mixerKey) {
    if (!mixerParameterControls) throw NullReferenceError("The mixers have not been loaded yet");
    return *mixerParameterControls->At(mixerKey);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue) {
    Control(mixerKey).SetParameterValue(parameter, floatValue);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue,
                                          float transitionDeltaPerSecond, Action<> onComplete) {
    // Checked before the control is looked up, so a negative speed is reported even when the
    // mixers are not loaded. A speed of 0 passes.
    if (transitionDeltaPerSecond < 0) {
        throw InvalidOperationError(
            "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not change. "
            "Mixer: " +
            mixerKey + ". Parameter: " + parameter);
    }
    Control(mixerKey).TransitionParameterFloat(parameter, floatValue, transitionDeltaPerSecond, std::move(onComplete));
}

void AudioManager::SetAllMixersParameterFloat(const std::string& parameter, float floatValue,
                                              float transitionDeltaPerSecond, Action<> onComplete) {
    if (!mixerParameterControls) throw NullReferenceError("The mixers have not been loaded yet");
    // Only mixers that have arrived are in the table; later ones are not touched. Each control
    // gets its own copy of onComplete, so the action is handed over once per mixer, not once for
    // the whole set.
    for (const auto& [name, control] : *mixerParameterControls) {
        SetMixerParameterFloat(name, parameter, floatValue, transitionDeltaPerSecond, onComplete);
    }
}

Shared<Engine::AudioMixer> AudioManager::GetMixer(const std::string& mixerName) const {
    if (!mixerParameterControls) throw NullReferenceError("The mixers have not been loaded yet");
    return mixerParameterControls->At(mixerName)->AudioMixer();
}

Shared<Engine::AudioMixerGroup> AudioManager::GetMixerGroup(const Shared<Engine::AudioMixer>& mixer,
                                                            const std::string& mixerGroupName) const {
    Shared<Engine::AudioMixerGroup> group = mixer->FindGroup(mixerGroupName);
    // Turns a missing group into an error here, so callers never receive an empty group.
    if (!group)
        throw ArgumentOutOfRangeError("Cannot find mixer-group " + mixerGroupName + " (Parameter 'mixerGroupName')");
    return group;
}

Shared<Engine::AudioMixerGroup> AudioManager::GetMixerGroup(const std::string& mixerName,
                                                            const std::string& mixerGroupName) const {
    return GetMixerGroup(GetMixer(mixerName), mixerGroupName);
}

void AudioManager::InitialiseMusic(const std::vector<MusicAudioClipProperties>& allMusicAudioClipProperties) {
    musicParentObject = Hierarchy::HierarchyHelper::CreateGameObject("Music", Ref<GameObject>(&GetGameObject()));
    OrderedMap<std::string, MusicSourceInfo> infos;
    for (const MusicAudioClipProperties& properties : allMusicAudioClipProperties) {
        // The table is built aside and moved in at the end, so a duplicate clip name throws while
        // the previous table is still in place.
        if (infos.Contains(properties.clipName)) {
            throw ArgumentError("An item with the same key has already been added. Key: " + properties.clipName);
        }
        infos.Add(
            properties.clipName,
            {Hierarchy::HierarchyHelper::CreateGameObject(properties.clipName, musicParentObject), properties, {}});
    }
    musicSourceInfos = std::move(infos);
}

// Finds a track and stores the loop choice in its properties, which the next PlayAudioClip reads.
// The reference points into the table, so it must not be kept across another InitialiseMusic.
AudioManager::MusicSourceInfo& AudioManager::Music(const std::string& musicName, bool loop) {
    if (!musicSourceInfos) throw NullReferenceError("The music has not been initialised yet");
    MusicSourceInfo& info = musicSourceInfos->At(musicName);
    info.clipProperties.looped = loop;
    return info;
}

bool AudioManager::IsMusicPlaying(const std::string& musicName) const {
    if (!musicSourceInfos) throw NullReferenceError("The music has not been initialised yet");
    const MusicSourceInfo& info = musicSourceInfos->At(musicName);
    // A track that has never been played has no handle and counts as not playing.
    return info.audioHandle && info.audioHandle->IsPlaying();
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop) {
    MusicSourceInfo& info = Music(musicName, loop);
    info.audioHandle = PlayAudioClip(info.clipProperties, info.sourceGameObject);
}

void AudioManager::PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop) {
    MusicSourceInfo& info = Music(musicName, loop);
    // The fade starts from the parameter's present value and heads for the track's regular volume.
    // A negative speed throws here, before the source is started.
    SetMixerParameterFloat(info.clipProperties.AudioMixerKey(), info.clipProperties.exposedVolumeParameter,
                           info.clipProperties.regularVolumeValue, fadeDeltaPerSecond);
    info.audioHandle = PlayAudioClip(info.clipProperties, info.sourceGameObject);
}

void AudioManager::PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop) {
    const MusicSourceInfo& info = Music(musicName, loop);
    // Sets the starting volume at once, so that the fade in the next call begins there. From -80
    // to a regular volume of 0 at 20 per second, the fade takes 4 seconds.
    SetMixerParameterFloat(info.clipProperties.AudioMixerKey(), info.clipProperties.exposedVolumeParameter, fromVolume);
    PlayMusic(musicName, fadeDeltaPerSecond, loop);
}

void AudioManager::StopMusic(const std::string& musicName) {
    if (!musicSourceInfos) {
        throw NullReferenceError("Trying to stop music: " + musicName +
                                 " but AudioManager.InitialiseMusic() has not been called yet");
    }
    const MusicSourceInfo& info = musicSourceInfos->At(musicName);
    // Cancelling also makes Track drop the handle from the list. The track keeps its own
    // reference, and one that was never played is left alone.
    if (info.audioHandle) info.audioHandle->Cancel();
}

void AudioManager::StopAllMusic(const std::vector<std::string>* excludeList) {
    if (!musicSourceInfos) {
        throw NullReferenceError("Trying to stop all music but AudioManager.InitialiseMusic() has not been called yet");
    }
    for (const auto& [name, info] : *musicSourceInfos) {
        if (!info.audioHandle) continue;
        // Null and empty lists differ: null cancels only what is playing, while an empty list
        // cancels every track that has a handle.
        if (excludeList ? !Contains(excludeList, info.clipProperties.clipName) : info.audioHandle->IsPlaying()) {
            info.audioHandle->Cancel();
        }
    }
}

void AudioManager::StopAllMusic(float fadeDeltaPerSecond, const std::vector<std::string>* excludeList) {
    if (!musicSourceInfos) {
        throw NullReferenceError(
            "Trying to fade and stop all music but AudioManager.InitialiseMusic() has not been called yet");
    }
    for (const auto& [name, info] : *musicSourceInfos) {
        if (Contains(excludeList, name)) continue;
        // The fade ends later, so the callback holds its own copy of the name and looks the track
        // up again. Tracks that never played are faded too, and StopMusic then finds no handle to
        // cancel. From 0 at 40 per second, silence at -80 comes after 2 seconds.
        SetMixerParameterFloat(info.clipProperties.AudioMixerKey(), info.clipProperties.exposedVolumeParameter,
                               MutedVolume, fadeDeltaPerSecond, [this, name] { StopMusic(name); });
    }
}

std::map<AudioManager::AudioCategory, AudioManager::MuteReasons>& AudioManager::MuteReasonsByCategory() {
    // One table for the life of the program, which is the life of its runtime.
    static std::optional<std::map<AudioCategory, MuteReasons>> reasonsByCategory;
    static Ref<Engine::Runtime> readFrom;
    // The table is filled on first use, so mute queries work before any manager exists. A rebuild
    // starts from the preferences alone and drops reasons given by other callers.
    if (!reasonsByCategory || !readFrom) {
        reasonsByCategory.emplace();
        readFrom = &Engine::Runtime::Current();
        const auto& preferences = Engine::Service<Platform::Preferences>();
        for (const AudioCategory category : allCategories) {
            MuteReasons& reasons = (*reasonsByCategory)[category];
            const char* key = NamesOf(category).preferencesKey;
            // An absent key or a stored 0 leaves the category without this reason; any other
            // number mutes it.
            if (preferences.HasKey(key) && preferences.GetInt(key) != 0) reasons.AddReason(PlayerPreferencesReason);
        }
    }
    return *reasonsByCategory;
}

bool AudioManager::IsCategoryMuted(AudioCategory category) {
    // Called only for its throw: indexing the map with an invalid category would otherwise add an
    // entry for it.
    NamesOf(category);
    return MuteReasonsByCategory()[category].IsMuted();
}

bool AudioManager::IsCategoryMuted(AudioCategory category, const std::string& reason) {
    NamesOf(category);
    return MuteReasonsByCategory()[category].IsMutedForReason(reason);
}

bool AudioManager::SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted) {
    const CategoryNames names = NamesOf(category);
    MuteReasons& reasons = MuteReasonsByCategory()[category];
    // Setting a reason to the state it already has ends here, with no write to the mixer and no
    // notification.
    if (muted == reasons.IsMutedForReason(reason)) return false;
    reasons.SetReason(reason, muted);
    if (instance) {
        // The mixer and the notification follow this call, whatever other reasons remain: a reason that is let go
        // is heard at once, and `IsCategoryMuted` still tells whether any reason holds the category down.
        if (instance->mixerParameterControls && instance->mixerParameterControls->Contains(MasterMixerName)) {
            instance->Control(MasterMixerName)
                .SetParameterValue(names.volumeParameter, muted ? MutedVolume : RegularVolume);
        }
        // Sent after the mixer is set, and also when there is no mixer yet. It carries the change
        // of this one reason, so a listener that needs the combined state has to ask
        // IsCategoryMuted.
        instance->Trigger(NotificationUpdateAudioMuteStatus(category, muted));
    }
    return true;
}

void AudioManager::SetPlayerMuted(AudioCategory category, bool value) {
    // Stored as 1 or 0, the form MuteReasonsByCategory reads back, and written even when the value
    // is the same as before.
    Engine::Service<Platform::Preferences>().Set(NamesOf(category).preferencesKey, value ? 1 : 0);
    SetCategoryMuted(category, PlayerPreferencesReason, value);
}

}
