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

// "LoginFailPopup": a sign-in or link failed. Try again starts a new link process on the
// same platform; Cancel ends the player's attempt. The text is the same for every error.
class LoginFailPopup : public Tessaly::UI::KPopup<LoginFailPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LoginFailPopup"
    static constexpr const char* POPUP_NAME = "LoginFailPopup";
    static constexpr const char* INFO_TEXT = "OOPS!\nSIGN IN FAILED!";

    using KButton = Tessaly::UI::Controls::KButton;
    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtInfo = nullptr;
        KButton* BtnCancel = nullptr;
        KButton* BtnTryAgain = nullptr;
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
    void OnBtnCancelClicked();
    void OnBtnTryAgainClicked();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Backend
