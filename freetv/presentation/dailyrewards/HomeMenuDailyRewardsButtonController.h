#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonModel.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::FreeTV {

// The daily rewards button's press: "Menu_Button_Click" for "DailyRewards_Bar" every time,
// then the calendar popup while its period runs. The Home tab shows the button on its main
// screen only while the period runs.
class HomeMenuDailyRewardsButtonController
    : public Tessaly::Mvc::KController<HomeMenuDailyRewardsButtonModel, HomeMenuDailyRewardsButtonView> {
public:
    static constexpr const char* BUTTON_NAME = "DailyRewards_Bar";

    // Whether the Home tab shows the button: the calendar's period runs.
    static bool AllowShowDailyRewards();
    void OnBtnDailyRewardsClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::FreeTV
