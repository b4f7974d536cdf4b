#pragma once

#include <string>

#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/cards/ActiveCardModel.h"
#include "platform/core/Lifetime.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

// The tile of one running card on the match canvas: the card's picture in its rarity frame
// and, for a card that runs a set time, a countdown with hundredths and a picture that
// drains out of its mask over the card's time, the countdown holder shrinking away over the
// last tenth of it.
class ActiveCardView : public Tessaly::Mvc::KView<ActiveCardModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "ActiveCardView"
    // The tile's size in canvas units.
    static constexpr float WIDTH = 120.0f;
    static constexpr float HEIGHT = 160.0f;
    // The countdown holder shrinks over this last share of the card's time.
    static constexpr float DISAPPEAR_SHARE = 0.1f;

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgFrame = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
        Platform::SceneObject* GoTimeLeftContainer = nullptr;
        Platform::RectTransform* RtMask = nullptr;
        Platform::RectTransform* RtCardContainer = nullptr;
        Platform::RectTransform* RtVFXContainer = nullptr;
        Platform::CanvasGroup* CgView = nullptr;
        Platform::Transform* TransformAnimationTarget = nullptr;
    };

    // "12<size=50%>.50</size>" for 12.5 s: the whole seconds at full size, the point and the
    // hundredths at half size; below zero reads as zero.
    static std::string FormatTimeLeft(float secondsLeft);

    void Init();
    void RefreshTime(float secondsLeft);
    void RefreshCanvasGroup(float alpha);
    bool AllowPlayDisappearAnimation() const;
    void PlayDisappearAnimation();

    Platform::Transform* TransformAnimationTarget() const;
    Platform::Text* TxtTimeLeft() const { return _txtTimeLeft.Get(); }
    Platform::SceneObject* GoTimeLeftContainer() const { return _goTimeLeftContainer.Get(); }
    Platform::RectTransform* RtMask() const { return _rtMask.Get(); }
    Platform::RectTransform* RtCardContainer() const { return _rtCardContainer.Get(); }
    Platform::RectTransform* RtVFXContainer() const { return _rtVFXContainer.Get(); }
    Platform::CanvasGroup* CgView() const { return _cgView.Get(); }

    void SetSceneReferences(const SceneReferences& references);

protected:
    void OnShow() override { Init(); }
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    bool IsDurationBased() const;
    void KillTweens();

    Platform::Weak<Platform::Image> _imgCard;
    Platform::Weak<Platform::Image> _imgFrame;
    Platform::Weak<Platform::Text> _txtTimeLeft;
    Platform::Weak<Platform::SceneObject> _goTimeLeftContainer;
    Platform::Weak<Platform::RectTransform> _rtMask;
    Platform::Weak<Platform::RectTransform> _rtCardContainer;
    Platform::Weak<Platform::RectTransform> _rtVFXContainer;
    Platform::Weak<Platform::CanvasGroup> _cgView;
    Platform::Weak<Platform::SceneObject> _transformAnimationTarget;
    Platform::SequencePtr _disappearSequence;
    Platform::TweenPtr _timeLeftShrink;
};

}  // namespace Tessaly::Swishvale::Game
