#pragma once

#include "backend/login/PlayFabServiceModuleLoginEventArgs.h"
#include "backend/login/popups/LoginPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Backend {

enum class LoginSelectAccountPopupMode { Init = 0, UseCurrentAccount = 1, UseOldAccount = 2 };

// "LoginSelectAccountPopup": the chosen identity belongs to another account; the player
// keeps this device's data or restores the other account. Each choice has a confirmation
// panel; a confirm waits (both confirms off, the panel's waiting animation on) for the login
// module's answer; a success hides the popup, a failure leaves it in its panel, usable again.
// No close button: a choice, or the restart after a restore, ends it.
class LoginSelectAccountPopup : public Tessaly::UI::KPopup<LoginSelectAccountPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LoginSelectAccountPopup"
    static constexpr const char* POPUP_NAME = "LoginSelectAccountPopup";

    using KButton = Tessaly::UI::Controls::KButton;
    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtProfileName = nullptr;
        Platform::SceneObject* ButtonContainerMain = nullptr;
        KButton* BtnUseCurrentAccount = nullptr;
        KButton* BtnUseOldAccount = nullptr;
        Platform::SceneObject* ButtonContainerUseCurrentAccount = nullptr;
        KButton* BtnConfirmUseCurrentAccount = nullptr;
        KButton* BtnCancelUseCurrentAccount = nullptr;
        Platform::SceneObject* GoIconLoadingAnimCurrentAccount = nullptr;
        Platform::SceneObject* ButtonContainerUseOldAccount = nullptr;
        KButton* BtnConfirmUseOldAccount = nullptr;
        KButton* BtnCancelUseOldAccount = nullptr;
        Platform::SceneObject* GoIconLoadingAnimOldAccount = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    LoginSelectAccountPopupMode CurrentMode() const { return _currentMode; }

    void SetMode(LoginSelectAccountPopupMode mode);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void StartSelectDataResource();
    void OnSelectDataResourceCompleted(
        Core::KEventSender sender,
        const PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs& e);
    void SetConfirmsInteractable(bool interactable);

    SceneReferences _references;
    LoginSelectAccountPopupMode _currentMode = LoginSelectAccountPopupMode::Init;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Backend
