#pragma once

#include "backend/login/popups/LoginPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Backend {

// "LoginPopup": the invitation to connect the game to Facebook. The Apple button stays
// hidden. Nothing in the game opens it; its buttons work once it is shown.
class LoginPopup : public Tessaly::UI::KPopup<LoginPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LoginPopup"
    static constexpr const char* POPUP_NAME = "LoginPopup";
    static constexpr const char* INFO_TEXT = "CONNECT TO SAVE\nYOUR PROGRESS";

    using KButton = Tessaly::UI::Controls::KButton;
    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtInfo = nullptr;
        KButton* BtnApple = nullptr;
        KButton* BtnFacebook = nullptr;
        KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Backend
