/*
 * Collects frame time while playing and pays for each revealed character with one pause, moving a
 * byte index that marks the end of the visible text.
 */
#include "framework/foundation/helper/animation_typewrite.h"

#include "base/utf8.h"

namespace Zelvoran::Helper {

AnimationTypewrite::AnimationTypewrite(std::string text, float letterPause)
    : fullText(std::move(text)), characterPause(letterPause) {
    if (characterPause < 0) characterIndex = fullText.size();
}

void AnimationTypewrite::Rewind() {
    Stop();
    animationTime = characterPause;
    characterIndex = characterPause < 0 ? fullText.size() : 0;
}

void AnimationTypewrite::Restart(std::optional<std::string> text) {
    if (text) fullText = std::move(*text);
    Rewind();
    Play();
}

void AnimationTypewrite::Update(float dT) {
    if (Complete() || state != State::Play) return;
    // The check precedes the addition: with a pause of 0.5 and updates of 0.3, the third update
    // reveals a character and carries 0.1 over.
    if (animationTime > characterPause) {
        animationTime -= characterPause;
        Base::NextCodePoint(fullText, characterIndex);
    }
    animationTime += dT;
    totalAnimationTime += dT;
}

}
