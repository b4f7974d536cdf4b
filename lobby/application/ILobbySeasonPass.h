#pragma once

namespace Tessaly::Swishvale::Data {
struct SeasonPassConfigData;
struct SeasonPassTierUserData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// What the lobby asks of the season pass manager (`SeasonPass` of the app manager container), in
// the passes feature above it: the running season, the player's current tier, and whether the
// server's record has come. Reached as `App::NeedAs<App::AppManagerSlot::SeasonPass,
// ILobbySeasonPass>`, which writes the one skip line naming "SeasonPassManager" while the slot is
// empty.
class ILobbySeasonPass {
public:
    virtual ~ILobbySeasonPass() = default;

    // A server record has been merged and the season has not since been seen to end.
    virtual bool SeasonPassInitialized() const = 0;
    virtual const Data::SeasonPassConfigData* SeasonPassConfigData() const = 0;
    // The first tier not completed, else the last; none without tiers.
    virtual Data::SeasonPassTierUserData* GetCurrentTierUserData() const = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
