#pragma once

#include <optional>
#include <string>

namespace Zelvoran::Helper {

/// Reveals a text one code point at a time, and at most one for each update.
class AnimationTypewrite {
public:
    enum class State { Stop, Play };

    /// Starts stopped. A negative pause shows the whole text at once.
    AnimationTypewrite(std::string text, float letterPause);

    void Play() { state = State::Play; }
    void Stop() { state = State::Stop; }
    /// Stops and hides the text; the first character then comes without a pause.
    void Rewind();
    void Restart(std::optional<std::string> text = std::nullopt);
    void Update(float dT);

    std::string Text() const { return fullText.substr(0, characterIndex); }
    const std::string& FullText() const { return fullText; }
    bool Complete() const { return characterIndex == fullText.size(); }
    /// All the time spent typing, also before a rewind.
    float TotalDuration() const { return totalAnimationTime; }

private:
    std::string fullText;
    /// Where the next character starts in the full text, in bytes.
    size_t characterIndex = 0;
    State state = State::Stop;
    float animationTime = 0;
    float totalAnimationTime = 0;
    float characterPause;
};

}
