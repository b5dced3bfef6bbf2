#pragma once

#include "base/colour.h"
#include "base/curve.h"
#include "engine/timeline/timeline.h"
#include "framework/core/notifications/timeline_notifications.h"
#include "framework/foundation/helper/animation_typewrite.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
class ClipPlayer;
class Image;
class TextGraphic;
class RectTransform;
}

namespace Zelvoran {
namespace Hierarchy {
class Initialiser;
}

namespace Timeline {

using Base::Colour;
using Base::Curve;
using Hierarchy::Initialiser;

using Engine::ExposedReference;
using Engine::FrameInfo;
using Engine::PlayableBehaviour;
using Engine::PlayableDirector;

/// Switches an animator on or off as the clip starts.
class AnimatorEnablePlayable : public PlayableBehaviour {
public:
    void Setup(Ref<Engine::Component> setAnimatorBehaviour, bool setToEnable);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    Ref<Engine::Component> animatorBehaviour;
    bool toEnable = false;
};

class AnimatorEnablePlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<AnimatorEnablePlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    ExposedReference animatorBehaviour;
    bool toEnable = false;
};

/// Two bars that slide in over the picture at the start of the clip and out again at its end.
class CutsceneBarsPlayable : public PlayableBehaviour {
public:
    enum class EaseType : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

    static float Ease(EaseType easeType, float x);

    void Setup(EaseType setEaseType, Ref<Engine::RectTransform> setTopBar, Ref<Engine::RectTransform> setBottomBar,
               float setDuration, bool setSlideIn, bool setSlideOut);
    void OnBehaviourPlay(const FrameInfo& info) override;
    void OnBehaviourPause(const FrameInfo& info) override;
    void ProcessFrame(const FrameInfo& info) override;

private:
    void Place(float offset);
    void Show(bool shown);

    EaseType easeType = EaseType::EaseInOut;
    Ref<Engine::RectTransform> topBar;
    Ref<Engine::RectTransform> bottomBar;
    float duration = 1;
    float topHeight = 0;
    float bottomHeight = 0;
    bool slideIn = true;
    bool slideOut = true;
    bool valid = false;
};

DESCRIBE_ENUM(CutsceneBarsPlayable::EaseType, Linear, EaseIn, EaseOut, EaseInOut)

class CutsceneBarsPlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<CutsceneBarsPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    CutsceneBarsPlayable::EaseType easingType = CutsceneBarsPlayable::EaseType::EaseInOut;
    float easingDuration = 1;
    /// Its first child is the top bar, its second the bottom bar.
    ExposedReference barsRoot;
    Ref<Engine::RectTransform> topBar;
    Ref<Engine::RectTransform> bottomBar;
    bool slideIn = true;
    bool slideOut = true;
};

/// Destroys objects as the clip starts, then lets go of what they held.
class DestroyObjectsPlayable : public PlayableBehaviour {
public:
    void Setup(std::vector<Ref<GameObject>> setObjectsToDestroy);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    std::vector<Ref<GameObject>> objectsToDestroy;
};

class DestroyObjectsPlayableAsset : public Engine::PlayableAsset {
public:
    struct ObjectRef {
        static void Describe(Reflect<ObjectRef>& type);
        ExposedReference objectReference;
    };

    static void Describe(Reflect<DestroyObjectsPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    std::vector<ObjectRef> objectsToDestroy;
};

/// Tints an image along a curve over the clip, and hides it afterwards.
class FadeToBlackPlayable : public PlayableBehaviour {
public:
    void Setup(Curve setFadeCurve, Ref<Engine::Image> setFadeUi, Colour setSourceColor, Colour setDestinationColor,
               Colour setResetColor);
    void OnBehaviourPlay(const FrameInfo& info) override;
    void OnBehaviourPause(const FrameInfo& info) override;
    void ProcessFrame(const FrameInfo& info) override;

private:
    void ShowParent(bool shown);

    Curve fadeCurve;
    Ref<Engine::Image> fadeUi;
    Colour sourceColor;
    Colour destinationColor;
    Colour resetColor;
};

class FadeToBlackPlayableAsset : public Engine::PlayableAsset {
public:
    enum class FadeType : int32_t { FadeToBlack = 0, FadeFromBlack = 1, FadeToFrom = 2, FadeFromTo = 3, Custom = 4 };

    static void Describe(Reflect<FadeToBlackPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    ExposedReference fadeUi;
    Colour sourceColor{0, 0, 0, 1};
    Colour destinationColor{0, 0, 0, 1};
    Colour resetColor{0, 0, 0, 1};
    FadeType fadeType = FadeType::FadeToBlack;
    /// Used as authored only with `Custom`; the other kinds set it when the timeline is built.
    Curve fadeCurve;
};

DESCRIBE_ENUM(FadeToBlackPlayableAsset::FadeType, FadeToBlack, FadeFromBlack, FadeToFrom, FadeFromTo, Custom)

/// Raises a timeline notification on the scene's event bus as the clip starts.
class NotificationTriggerPlayable : public PlayableBehaviour {
public:
    void Setup(Ref<Initialiser> setInitialiser, Shared<TimelineNotification> setNotification);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    Ref<Initialiser> initialiser;
    Shared<TimelineNotification> notification;
};

class NotificationTriggerPlayableAsset : public Engine::PlayableAsset {
public:
    enum class NotificationType : int32_t { TimelineStart = 0, TimelineEnd = 1 };

    static void Describe(Reflect<NotificationTriggerPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    ExposedReference initialiser;
    NotificationType notification = NotificationType::TimelineStart;
};

DESCRIBE_ENUM(NotificationTriggerPlayableAsset::NotificationType, TimelineStart, TimelineEnd)

/// Types a text in, letter by letter, fades it in, holds it for a reading time and fades it out.
class FadeTypewritePlayable : public PlayableBehaviour {
public:
    struct AnimationParameters {
        static void Describe(Reflect<AnimationParameters>& type);

        float letterPause = 0;
        float fadeInTime = 0;
        float readDelay = 0;
        float fadeOutTime = 0;
        float targetAlpha = 1;
    };

    void Setup(Ref<Engine::TextGraphic> setTextUi, std::string setText, AnimationParameters setAnimParams);
    void OnBehaviourPlay(const FrameInfo& info) override;
    void OnBehaviourPause(const FrameInfo& info) override;
    void ProcessFrame(const FrameInfo& info) override;
    void OnPlayableDestroy() override { typewrite.reset(); }

private:
    void SetAlpha(float alpha);

    Ref<Engine::TextGraphic> textUi;
    std::string text;
    AnimationParameters animParams;
    std::optional<Helper::AnimationTypewrite> typewrite;
};

class FadeTypewritePlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<FadeTypewritePlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;
    /// The text that plays, once translated; without it the clip does nothing.
    void SetLocalisedText(std::string value) { localisedText = std::move(value); }

    ExposedReference textUi;
    /// The key of the text, for whoever translates it.
    std::string text;
    FadeTypewritePlayable::AnimationParameters parameters;
    std::string sampleText;

private:
    std::string localisedText;
};

/// Plays a named clip of a clip player as the clip starts.
class LegacyAnimationPlayable : public PlayableBehaviour {
public:
    struct LegacyAnimationPack {
        Ref<Engine::ClipPlayer> legacyAnimation;
        std::string animationName;
    };

    void Setup(LegacyAnimationPack setAnimation);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    LegacyAnimationPack animation;
};

class LegacyAnimationPlayableAsset : public Engine::PlayableAsset {
public:
    static void Describe(Reflect<LegacyAnimationPlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    ExposedReference legacyAnimation;
    std::string animationName;
};

/// Puts animators at the end of a state as the clip starts, and can freeze them there.
class SetAnimatorStatePlayable : public PlayableBehaviour {
public:
    struct AnimatorState {
        Ref<Engine::Animator> animator;
        int32_t layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    void Setup(std::vector<AnimatorState> setStates);
    void OnBehaviourPlay(const FrameInfo& info) override;

private:
    std::vector<AnimatorState> states;
};

class SetAnimatorStatePlayableAsset : public Engine::PlayableAsset {
public:
    struct AnimatorStateReference {
        static void Describe(Reflect<AnimatorStateReference>& type);

        ExposedReference animator;
        int32_t layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    static void Describe(Reflect<SetAnimatorStatePlayableAsset>& type);
    Shared<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;

    std::vector<AnimatorStateReference> animatorStates;
};

}
}
