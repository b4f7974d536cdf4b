#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/api/PFCommand_GetPlayerProfile.h"
#include "backend/commands/PFC_UpdatePlayerProfileData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "common/PlayerProfileData.h"

namespace Tessaly::Swishvale::Data {
class PlayerProfileDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

struct PlayerProfileManagerNameChangedEventArgs : Core::KEventArgs {
    explicit PlayerProfileManagerNameChangedEventArgs(std::string name) : Name(std::move(name)) {}
    // The new name.
    std::string Name;
};

struct PlayerProfileManagerAvatarChangedEventArgs : Core::KEventArgs {
    explicit PlayerProfileManagerAvatarChangedEventArgs(std::string avatarId)
        : AvatarId(std::move(avatarId)) {}
    // The avatar id just set.
    std::string AvatarId;
};

struct PlayerProfileManagerBallChangedEventArgs : Core::KEventArgs {
    explicit PlayerProfileManagerBallChangedEventArgs(std::string ballId) : BallId(std::move(ballId)) {}
    // The ball id just set.
    std::string BallId;
};

// The player's public profile, `PlayerProfile` of the app manager container. The record lives
// in the "PlayerProfile" player repository; at every launch the manager names a new player,
// sends the profile to the backend ("Player_UpdateProfile") and takes the country from the
// backend's player profile. The three change events are raised directly and only when somebody
// listens. Main thread only.
class PlayerProfileManager : public Core::Managers::KManager {
public:
    // A generated name is "Player_" + n, NAME_NUMBER_MIN <= n < NAME_NUMBER_MAX.
    static constexpr const char* GENERATED_NAME_PREFIX = "Player_";
    static constexpr int NAME_NUMBER_MIN = 100000;
    static constexpr int NAME_NUMBER_MAX = 99999999;
    static constexpr const char* PROFILE_NAME_POPUP = "ProfileNamePopup";

    Core::KEventHandler<PlayerProfileManagerNameChangedEventArgs> OnNameChangedEvent;
    Core::KEventHandler<PlayerProfileManagerAvatarChangedEventArgs> OnAvatarChangedEvent;
    Core::KEventHandler<PlayerProfileManagerBallChangedEventArgs> OnBallChangedEvent;

    PlayerProfileManager();
    ~PlayerProfileManager() override;

    // The live record of the repository's collection. Before the repository has loaded, an
    // empty stand-in (one skip line): nothing written to it reaches the player's file.
    Data::PlayerProfileData& PlayerProfileData();
    // The avatars the player may choose from, in display order (always the shipped list).
    const std::vector<std::string>& PlayerProfileAvatarIdList();

    // The same name (exactly) changes nothing. Otherwise sets it, counts the change, raises
    // OnNameChangedEvent and saves. The backend's display name is the caller's to change first.
    void SetName(const std::string& name);
    // Sets, raises and saves even when the value is the current one.
    void SetAvatar(const std::string& avatarId);
    void SetBall(const std::string& ballId);

    // Sends name, avatar, ball, level and XP to "Player_UpdateProfile"; nothing when that
    // command is not registered.
    void UpdatePlayerProfileDataRequest();

    // False without a country; for a country of the lifetime-value list the stored
    // lifetime-value tag decides; otherwise the stored valuable flag.
    bool GetPlayerValuableState();
    // Stores and saves the flag, then has the changed player files uploaded.
    void SetPlayerValuableState(bool state);

    // Whether the profile-name popup may be offered: the tutorial's box part is complete, the
    // player's level has reached the config's ProfilePopupRequiredLevel, and the backend's
    // display name was never set ("TitleDisplayNameSet" is 0 or missing).
    bool AllowShowProfileNamePopup();
    // Shows "ProfileNamePopup" at once, or queued behind the open popup.
    void ShowProfileNamePopup();

protected:
    // Joins the lobby start-up and the match end with the profile-name popup.
    void OnBuild() override;
    // Names a new player, repairs the ball, sends the profile and asks for the backend's
    // player profile.
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override {}
    // The replies of the sends made before it are not heard.
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    using GetPlayerProfile = Backend::PFCommand_GetPlayerProfile;

    void OnUpdateSuccess(const Infrastructure::Backend::PFC_UpdatePlayerProfileData::Reply& reply);
    void OnUpdateFail(const Platform::BackendError& error);
    void OnGetPlayerProfileSuccess(const GetPlayerProfile::Result& result);
    void OnGetPlayerProfileFail(const Platform::BackendError& error);

    void Save();

    std::unique_ptr<GetPlayerProfile> _command_GetPlayerProfile;
    // Counts UnRegister calls: a profile update sent before the last one is not heard.
    std::uint64_t _registration = 0;
    // What PlayerProfileData answers while there is no loaded repository.
    Data::PlayerProfileData _unloaded;
    std::vector<std::string> _unloadedAvatarIdList;
};

}  // namespace Tessaly::Swishvale::Application::Managers
