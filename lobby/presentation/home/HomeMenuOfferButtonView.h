#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/presentation/home/HomeMenuOfferButtonModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// The Home tab's mega deal button "Btn_HomeMenu_MegaDeal": a waiting spinner and a disabled
// look until the device is online, the platform store is initialised and the player's offers
// are loaded (checked on show and when the offers arrive), and a one-time attention animation
// 2 to 5 s after each show. A press plays the button feedback and raises
// OnBtnMegaDealClickedEvent for its controller.
class HomeMenuOfferButtonView : public Tessaly::Mvc::KView<HomeMenuOfferButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "HomeMenuOfferButtonView"
    static constexpr const char* BTN_OFFER = "Btn_HomeMenu_MegaDeal";
    static constexpr const char* WAITING_RESPONSE = "OffersButtonWaitingResponse";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* ANIMATION_STATE = "HomeMenuButtonAnimation";
    static constexpr float ANIMATION_WAIT_MIN = 2.0f;
    static constexpr float ANIMATION_WAIT_MAX = 5.0f;

    Core::KEventHandler<> OnBtnMegaDealClickedEvent;

    struct SceneReferences {
        UI::Controls::KButton* BtnOffer = nullptr;
        Platform::SceneObject* OffersButtonWaitingResponse = nullptr;
        Platform::AnimationPlayer* OffersBtnAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Online, the store initialised and the offers loaded.
    static bool IsReady();
    void InitOffer();
    void OnBtnOfferClicked();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitAnimation();
    Platform::Routine PlayAnimation();

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
