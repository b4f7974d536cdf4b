/*
 * Shows, hides and animates a speech bubble through three weak scene references, each tested
 * before use, so an absent object just skips its step. ShowStepText is the main path: it switches
 * the content, then stores a new text, bounces the bubble and starts the typing.
 */
#include "tutorial/presentation/TutorialSpeechBubble.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Typewriter.h"

namespace Tessaly::Swishvale::Tutorial {

void TutorialSpeechBubble::SetReferences(Platform::SceneObject* content,
                                         Platform::SceneObject* bubbleContainer,
                                         Platform::Typewriter* typewriter) {
    _content = Platform::Weak<Platform::SceneObject>(content);
    _goBubbleContainer = Platform::Weak<Platform::SceneObject>(bubbleContainer);
    _txtInfoAnimatorPlayer = Platform::Weak<Platform::Typewriter>(typewriter);
}

void TutorialSpeechBubble::ShowStepText(bool allow, const std::string& text) {
    if (Platform::SceneObject* content = _content.Get()) content->SetActive(allow);
    // The text outlives hidden steps: after "A", a step without text and "A" again, the bubble
    // returns with no bounce and no typing.
    if (!allow || text == _infoText) return;
    // Stored before the refresh, because RefreshInfoText types from this field.
    _infoText = text;
    PlayBubbleBounceAnimation();
    RefreshInfoText();
}

void TutorialSpeechBubble::Hide() {
    if (Platform::SceneObject* content = _content.Get()) content->SetActive(false);
}

void TutorialSpeechBubble::RefreshInfoText() {
    if (Platform::Typewriter* player = _txtInfoAnimatorPlayer.Get()) player->ShowText(_infoText);
}

void TutorialSpeechBubble::PlayBubbleBounceAnimation() {
    Platform::SceneObject* bubble = _goBubbleContainer.Get();
    if (bubble == nullptr) return;
    // A bounce still running is finished first, so this one starts from the resting scale.
    Platform::Tweens::Kill(bubble, true);
    const float s = BOUNCE_STRENGTH;
    Platform::Tweens::PunchScale(bubble, {s, s, s}, BOUNCE_DURATION, BOUNCE_VIBRATO, BOUNCE_ELASTICITY);
}

}  // namespace Tessaly::Swishvale::Tutorial
