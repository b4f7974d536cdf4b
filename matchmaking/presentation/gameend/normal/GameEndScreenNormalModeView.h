#pragma once

#include <functional>
#include <optional>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "common/CourtConfigData.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Matchmaking {

class GameEndScreenBoxAreaView;
class GameEndScreenNormalModeAnimationController;
class GameEndScreenNormalModeGameResultsUI;
class GameEndScreenNormalModePlayersContainerUI;

// The normal-mode result screen: both players, the results panel, the box slots and the
// three ways on (play again with the court's fee, the newly unlocked court, home). The
// match-end screen shows it after the match and drives its animations; the presses go to the
// controller, and the box press is answered here (tutorial steps, last chance, box info).
class GameEndScreenNormalModeView : public Tessaly::Mvc::KView<GameEndScreenNormalModeModel> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameEndScreenNormalModeView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnPlayAgainClickedEvent;
    Core::KEventHandler<> OnBtnPlayNextCourtClickedEvent;
    Core::KEventHandler<> OnBtnHomeClickedEvent;
    // The player pressed the won box that found no slot: the last-chance offer is asked for.
    Core::KEventHandler<> OnLastChangeUIShowRequested;
    // The show animation is over.
    Core::KEventHandler<> OnAnimationsFinishedEvent;
    Core::KEventHandler<> OnBoxArriveAnimationCompletedEvent;

    struct SceneReferences {
        GameEndScreenBoxAreaView* BoxAreaView = nullptr;
        BorderedText* TxtPlayAgainCost = nullptr;
        BorderedText* TxtDisabledCost = nullptr;
        UI::Controls::KButton* BtnPlayAgain = nullptr;
        UI::Controls::KButton* BtnPlayNextCourt = nullptr;
        UI::Controls::KButton* BtnHome = nullptr;
        GameEndScreenNormalModePlayersContainerUI* GameEndScreenPlayersContainerUI = nullptr;
        GameEndScreenNormalModeGameResultsUI* GameEndScreenGameResultsUI = nullptr;
        Platform::SceneObject* PlayWaitingResponse = nullptr;
        GameEndScreenNormalModeAnimationController* GameEndScreenAnimationController = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    // The template's widgets, built under `root` without the view behaviour (test variants
    // put a derived view over the same layout).
    static SceneReferences BuildLayout(Platform::SceneObject& root);

    GameEndScreenBoxAreaView* BoxAreaView() const { return _references.BoxAreaView; }
    GameEndScreenNormalModePlayersContainerUI* GameEndScreenPlayersContainerUI() const {
        return _references.GameEndScreenPlayersContainerUI;
    }
    GameEndScreenNormalModeGameResultsUI* GameEndScreenGameResultsUI() const {
        return _references.GameEndScreenGameResultsUI;
    }
    GameEndScreenNormalModeAnimationController* GameEndScreenAnimationController() const {
        return _references.GameEndScreenAnimationController;
    }

    // --- driven by the match-end screen's sequence ---
    void PlayScreenShowAnimations();
    // The coins fly to `target` (the coin bar's icon).
    void PlayCoinAnimations(Platform::Transform* target);
    // The rings fly to `target`; `onCompleted` runs once, when the last ring has arrived.
    void PlayRingAnimations(Platform::Transform* target, std::function<void()> onCompleted);
    void PlayXpAnimations();

    // The fee texts, then the buttons.
    void InitButtons();
    void SetWaitingResponse(bool shown);

    // The newest court the player has unlocked; none while the court manager is not there.
    virtual std::optional<Data::CourtConfigInfoData> GetLastUnlockedCourtConfigInfoData() const;
    // The player can pay the match court's entry again (the turn flow's rule).
    virtual bool AllowRestartGame() const;

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void SetCostTexts();
    bool IsNextCourtOffered() const;
    bool IsWon() const;
    void OnScreenShowAnimationsFinished();
    void OnAnimationControllerFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnRingMoveAnimationsCompleted();

    void OnBtnPlayAgainClicked();
    void OnBtnPlayNextCourtClicked();
    void OnBtnHomeClicked();
    void OnBtnBoxClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxArriveAnimationCompleted(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnEndMatchRequestAnswered(Core::KEventSender sender, const Core::KEventArgs& e);

    SceneReferences _references;
    bool _isRingTextAnimationFinished = false;
    bool _isRingMoveAnimationFinished = false;
    std::function<void()> _onRingAnimationsCompleted;
    bool _areClicksSubscribed = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
