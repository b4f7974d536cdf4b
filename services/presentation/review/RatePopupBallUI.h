#pragma once

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Review {

// One ball of "RatePopup": a button worth `Point` (1 to 5) whose filled ball ("ImgIcon") shows
// while the rating reaches it, over its empty outline ("ImgBg").
class RatePopupBallUI : public Platform::Behaviour {
public:
    // Raised with Point on every press.
    Platform::Event<int> OnClickEvent;

    int Point() const { return _point; }

    // Set by the template once: the value and the parts. Attaches the button's callback,
    // which stays until the ball is destroyed.
    void SetSceneReferences(int point, UI::Controls::KButton* btn, Platform::Image* imgBg,
                            Platform::SceneObject* imgIcon);

    void Select();
    void UnSelect();
    bool IsSelected() const;
    UI::Controls::KButton* Button() const { return _btn.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnClick();

    int _point = 0;
    Platform::Weak<UI::Controls::KButton> _btn;
    Platform::Weak<Platform::Image> _imgBg;
    Platform::Weak<Platform::SceneObject> _imgIcon;
};

}  // namespace Tessaly::Swishvale::Review
