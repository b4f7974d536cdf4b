#pragma once

#include "framework/core/KEventHandler.h"
#include "game/presentation/hoop/animations/HoopAnimationController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Game {

// The burning rim of a streak, on the player's hoop only: the hoop's combo rim object shows
// with the combo sound and goes again when its clip reports its end.
class HoopComboRimAnimationController : public HoopAnimationController {
public:
    static constexpr const char* COMBO_BASKET_CLIP = "GameComboBasket_SfxAudioData";

    // --- set by the court template: the view on the combo rim object ---
    void SetSceneReferences(UI::Views::AnimViewController* animViewController);

protected:
    bool OnAllowPlay() override { return IsPlayerHoop(); }
    void OnPlay() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void OnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void RemoveEvents();

    Platform::Weak<UI::Views::AnimViewController> _animViewController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
