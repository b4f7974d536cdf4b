#pragma once

#include "events/presentation/leaderboard/HomeMenuRankingButtonView.h"
#include "events/presentation/leaderboard/LeaderboardMenuModel.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Events {

// A press sends "Menu_Button_Click" for "Ranking" with the click feedback, then opens the
// Home tab's leaderboard screen, unless it is the screen shown already; without internet the
// no-connection toast shows and the lobby stays where it is.
class HomeMenuRankingButtonController
    : public Tessaly::Mvc::KController<HomeMenuRankingButtonModel, HomeMenuRankingButtonView> {
public:
    static constexpr const char* BUTTON_NAME = "Ranking";

    void OnBtnRankingClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
