#pragma once

namespace Tessaly::Swishvale::Application::Managers {

// What a match asks of the daily pass manager (`DailyPass` of the app manager container), which
// lives in the passes above it: the snapshot of the passes' tiers taken as the match starts, from
// which the post-match popup animates their progress, and its clearing as the match ends. The
// match reaches the slot's manager as this interface
// (`App::NeedAs<App::AppManagerSlot::DailyPass, IDailyPassMatchSnapshot>`), which writes the one
// skip line naming "DailyPassManager" while the slot is empty.
class IDailyPassMatchSnapshot {
public:
    virtual ~IDailyPassMatchSnapshot() = default;

    virtual void CacheTierUserDataBeforeTheMatch() = 0;
    virtual void CacheTierConfigDataBeforeTheMatch() = 0;
    virtual void ClearCacheTierUserDataBeforeTheMatch() = 0;
    virtual void ClearCacheTierConfigDataBeforeTheMatch() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
