#pragma once

#include <string>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class SceneObject;
class Typewriter;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

// The tutorial's speech bubble, as the scene's and the lobby's info views show it: its content
// shows in the steps that allow their text; a new text bounces the bubble and is typed in
// letter by letter, the same text again is left standing. A step without text keeps the last
// one for the next step that has one.
class TutorialSpeechBubble {
public:
    // The bounce: a punch of the bubble's scale.
    static constexpr float BOUNCE_STRENGTH = 1.1f;
    static constexpr float BOUNCE_DURATION = 0.2f;
    static constexpr int BOUNCE_VIBRATO = 10;
    static constexpr float BOUNCE_ELASTICITY = 1.0f;

    void SetReferences(Platform::SceneObject* content, Platform::SceneObject* bubbleContainer,
                       Platform::Typewriter* typewriter);

    // A step started: the content shown exactly when `allow`, and an allowed new text shown.
    void ShowStepText(bool allow, const std::string& text);
    void Hide();
    // Types the text now shown again / bounces the bubble.
    void RefreshInfoText();
    void PlayBubbleBounceAnimation();

    const std::string& InfoText() const { return _infoText; }
    Platform::SceneObject* Content() const { return _content.Get(); }
    Platform::SceneObject* BubbleContainer() const { return _goBubbleContainer.Get(); }
    Platform::Typewriter* TxtInfoAnimatorPlayer() const { return _txtInfoAnimatorPlayer.Get(); }

private:
    Platform::Weak<Platform::SceneObject> _content;
    Platform::Weak<Platform::SceneObject> _goBubbleContainer;
    Platform::Weak<Platform::Typewriter> _txtInfoAnimatorPlayer;
    std::string _infoText;
};

}  // namespace Tessaly::Swishvale::Tutorial
