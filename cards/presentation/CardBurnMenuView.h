#pragma once

#include "cards/presentation/CardBurnMenuModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

class CardBurnCurrencyAnimController;
class CardBurnDiscardMenuItemContainerUI;
class CardBurnSelectionMenuItemContainerUI;

// The card-burn screen of the lobby's Cards tab: the card grid to pick copies from, the pile of
// picked copies (a tap puts one back), the pile's coin price and gem reward with the burn
// button (its disabled look while the coins are short; it stays tappable), the close button, an
// info panel for the empty pile, a waiting cover and the burn animation, whose events empty the
// pile, fly the gems and end the wait. The state is the card-burn manager's; the screen shows
// it and forwards the taps. From the burn tap to a failure or the animation's end the grid,
// the pile, the close and the burn button are locked.
//
// The object is made from TEMPLATE ("CardBurnMenuView").
class CardBurnMenuView : public Tessaly::Mvc::KView<CardBurnMenuModel> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardBurnMenuView"
    static constexpr const char* BURN_STATE = "CardBurn";
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* ALLOW_CARD_BURN_ANIMATION = "AllowCardBurnAnimation";
    static constexpr int _allowCardBurnAnimation = Platform::AnimationPlayer::IdOf(ALLOW_CARD_BURN_ANIMATION);
    // The burn animation's events.
    static constexpr const char* PLAY_EVENT = "OnPlayCardBurnAnimation";
    static constexpr const char* GEM_EVENT = "OnPlayCardBurnGemAnimation";
    static constexpr const char* STOP_EVENT = "OnStopCardBurnAnimation";

    Core::KEventHandler<> OnBtnBurnClickedEvent;
    Core::KEventHandler<> OnCardBurnHideBtnClickedEvent;

    struct SceneReferences {
        CardBurnDiscardMenuItemContainerUI* DiscardContainer = nullptr;
        CardBurnSelectionMenuItemContainerUI* SelectionContainer = nullptr;
        BorderedText* TxtGemAmount = nullptr;
        BorderedText* TxtGoldAmount = nullptr;
        BorderedText* TxtDisabledGoldAmount = nullptr;
        UI::Controls::KButton* BtnBurn = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        // Bound to OnBtnNotEnoughCoinsClicked by the screen.
        UI::Controls::KButton* BtnGetCoins = nullptr;
        Platform::SceneObject* BurnContainer = nullptr;
        Platform::SceneObject* InfoContainer = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
        Platform::AnimationPlayer* AnimatorCardBurn = nullptr;
        CardBurnCurrencyAnimController* CurrencyAnimController = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    CardBurnDiscardMenuItemContainerUI* CardBurnDiscardItemContainerUI() const {
        return _references.DiscardContainer;
    }
    CardBurnSelectionMenuItemContainerUI* CardBurnSelectionItemContainerUI() const {
        return _references.SelectionContainer;
    }
    Platform::SceneObject* GoWaitingResponse() const { return _references.WaitingResponse; }

    void InitTexts();
    void SetStateBurnCardButtons();
    void SetStateContainers();
    void RefreshCardBurnMenuItems();
    // The price's coin button: opens the store on its coins.
    void OnBtnNotEnoughCoinsClicked();
    // The burn animation's events.
    void OnPlayCardBurnAnimation();
    void OnPlayCardBurnGemAnimation();
    void OnStopCardBurnAnimation();

    void OnBtnBurnClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnCardBurnItemBtnClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardBurnDiscardMenuItemClickedRefreshUI(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardBurnSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardBurnFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    // Grid, pile, close and burn button locked (the burn tap) or back as their states allow.
    void SetLocked(bool locked);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
