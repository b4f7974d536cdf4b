#pragma once

namespace Tessaly::Swishvale::Application::Managers {

// What the match and the match end ask of the events manager (`Events` of the app manager
// container), which lives above them: whether a timed event's board takes over the game-end
// leaderboard and whether an event's started popup is due. They reach the slot's manager as
// this interface (`App::NeedAs<App::AppManagerSlot::Events, IMatchEvents>`), which writes the
// one skip line naming "EventsManager" while the slot is empty.
class IMatchEvents {
public:
    virtual ~IMatchEvents() = default;

    virtual bool AllowShowEventGameEndLeaderboardPopup() const = 0;
    virtual bool AllowShowEventStartedPopupOnGameEnd() const = 0;
    virtual void ShowEventStartedPopupOnGameEnd() = 0;
    virtual void CachePlayerLeaderboardEntryData() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
