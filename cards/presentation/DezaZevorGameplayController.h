#pragma once

#include <memory>

#include "cards/presentation/DezaZevorGameplayModel.h"
#include "cards/presentation/DezaZevorGameplayView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Cards {

// The DezaZevor board's controller: hands each round of the manager's run to the board and
// the board's pick back to the manager, and shows the hand hint when the player has not
// picked 5 s after the cards became tappable (once per start of its timer).
class DezaZevorGameplayController
    : public Tessaly::Mvc::KController<DezaZevorGameplayModel, DezaZevorGameplayView> {
public:
    // The hint timer's id.
    static constexpr const char* TIMER_ID = "DezaZevorGameplayController";
    static constexpr const char* GIVE_UP_POPUP = "DezaZevorGiveUpPopup";

    int CachedClickedHiddenCardItemSlotNumber() const { return _cachedClickedHiddenCardItemSlotNumber; }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnCollectClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnHiddenCardsShuffled(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnHiddenCardItemClicked(Core::KEventSender sender,
                                 const DezaZevorGameplayHiddenCardItemClickedEventArgs& e);
    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);
    void OnDezaZevorRoundStarted(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDezaZevorRoundCardsShuffled(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDezaZevorRoundCardRevealed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDezaZevorRoundFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDezaZevorRoundContinueAfterFoul(Core::KEventSender sender, const Core::KEventArgs& e);
    void StartHintTimer();

    std::shared_ptr<Services::Timer::KTimer> _timer;
    int _cachedClickedHiddenCardItemSlotNumber = 0;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
