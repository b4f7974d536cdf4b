#pragma once

#include "common/CardId.h"
#include "common/UserType.h"
#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "game/presentation/cards/ActiveCardModel.h"
#include "game/presentation/cards/ActiveCardView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Game {

struct TotalElapsedTimeUpdatedEventArgs;

// One running card's tile: counts down from the card's time with the card module's elapsed
// seconds of its own user and card, for cards that run a set time.
class ActiveCardController : public Tessaly::Mvc::KController<ActiveCardModel, ActiveCardView> {
public:
    void RefreshCanvasGroup(float alpha);
    void RefreshTime(float elapsed);
    bool AllowRefreshTime(Common::UserType user, Common::CardId cardId) const;
    bool Is(Common::UserType user, Common::CardId cardId) const;

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnCardTotalElapsedTimeUpdated(Core::KEventSender sender, const TotalElapsedTimeUpdatedEventArgs& e);
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
