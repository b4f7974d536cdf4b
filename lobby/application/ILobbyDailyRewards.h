#pragma once

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the daily rewards manager (`DailyRewards` of the app manager
// container), in the free TV feature above it: whether the calendar has a day to claim, and its
// popup. Reached as `App::NeedAs<App::AppManagerSlot::DailyRewards, ILobbyDailyRewards>`, which
// writes the one skip line naming "DailyRewardsManager" while the slot is empty.
class ILobbyDailyRewards {
public:
    virtual ~ILobbyDailyRewards() = default;

    virtual bool AllowShowDailyRewards() const = 0;
    // "DailyRewardsPopup" with the calendar, shown or queued.
    virtual void ShowDailyRewardsPopup() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
