/*
 * Mediates between the saved player profile, its listeners and the backend. The record is looked
 * up in the repository at the time of use, so no copy of it can go stale. OnBuild puts the name
 * popup into two step tables; OnBegin completes the record before sending it, then asks for the
 * country. The answers arrive later and write into the record without saving. Setters change the
 * record first, raise their event second and save last. While the repository has not loaded,
 * methods do nothing or give a neutral answer.
 */
#include "lobby/application/PlayerProfileManager.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/AppStateDataRepository.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PFC_UpdatePlayerProfileData.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "common/TutorialPartId.h"
#include "lobby/application/ILobbyBalls.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/data/BallData.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/application/data/ProfileConfigDataRepository.h"
#include "lobby/application/data/ProfileNamePopupData.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "platform/core/Log.h"
#include "platform/numeric/Saturating.h"
#include "platform/random/Random.h"
#include "platform/storage/SettingsStore.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* OWNER = "PlayerProfileManager";
// The free ball a profile falls back to.
constexpr const char* DEFAULT_BALL_ID = "0";

using Infrastructure::Backend::PFC_UpdatePlayerProfileData;
using Infrastructure::Backend::PlayerProfileRequestData;

// The country of the profile's last location; empty when the profile names none.
std::string LastCountryCode(const std::optional<Platform::PlayFab::PlayerProfileModel>& profile) {
    // The profile, its location list and the list's content may each be missing. The empty list
    // must be caught here because back() on an empty vector is undefined.
    if (!profile || !profile->Locations || profile->Locations->empty()) return {};
    return profile->Locations->back().CountryCode.value_or("");
}

}  // namespace

PlayerProfileManager::PlayerProfileManager() = default;
PlayerProfileManager::~PlayerProfileManager() = default;

void PlayerProfileManager::Save() {
    if (Data::PlayerProfileDataRepository* repository =
            App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "Save"))
        repository->Save();
}

Data::PlayerProfileData& PlayerProfileManager::PlayerProfileData() {
    if (Data::PlayerProfileDataRepository* repository =
            App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "PlayerProfileData"))
        return repository->DataCollection()->PlayerProfileData;
    _unloaded = {};
    return _unloaded;
}

const std::vector<std::string>& PlayerProfileManager::PlayerProfileAvatarIdList() {
    if (Data::PlayerProfileDataRepository* repository =
            App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "PlayerProfileAvatarIdList"))
        return repository->DataCollection()->PlayerProfileAvatarIdList;
    _unloadedAvatarIdList.clear();
    return _unloadedAvatarIdList;
}

// --- launch ---

namespace {

// The manager when a step runs: a manager put in the slot later answers, an empty slot writes
// the step's skip line.
PlayerProfileManager* Self(const char* owner, const char* step) {
    auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(owner, step);
    return profile;
}

// An empty slot counts as "not allowed", so the step is passed over.
bool AllowProfileName(const char* owner) {
    auto* profile = Self(owner, "AllowShowProfileNamePopup");
    return profile != nullptr && profile->AllowShowProfileNamePopup();
}

void ShowProfileName(const char* owner) {
    if (auto* profile = Self(owner, "ShowProfileNamePopup")) profile->ShowProfileNamePopup();
}

// In the lobby at every start-up; at a match end after the Box tutorial only.
void JoinSequences() {
    using LobbySteps = Lobby::LobbyStartUpSteps;
    using GameEndSteps = Matchmaking::GameEndPopupSteps;
    // The lambdas capture nothing and find the manager when they run, so the table holds no
    // pointer to this object.
    LobbySteps::Table().Register(
        LobbySteps::PROFILE_NAME_POPUP, [] { return AllowProfileName(LobbySteps::OWNER); },
        [] { ShowProfileName(LobbySteps::OWNER); });
    GameEndSteps::Table().Register(
        GameEndSteps::PROFILE_NAME_POPUP,
        [](Matchmaking::GameEndView& view) {
            // The tutorial test comes first: while it fails, the manager is not looked up and no
            // skip line is written.
            return view.BoxTutorialCompleted() && AllowProfileName(GameEndSteps::OWNER);
        },
        [](Matchmaking::GameEndView&) { ShowProfileName(GameEndSteps::OWNER); });
}

}  // namespace

void PlayerProfileManager::OnBuild() {
    JoinSequences();
}

void PlayerProfileManager::OnBegin() {
    // Made here and not in the constructor, so the pointer is null until OnBegin has run;
    // OnUnRegister tests for that.
    _command_GetPlayerProfile = std::make_unique<GetPlayerProfile>();
    _command_GetPlayerProfile->Begin();

    if (App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "OnBegin") != nullptr) {
        Data::PlayerProfileData& profile = PlayerProfileData();
        // Only while there is no name: a generated name is kept over every later launch.
        if (!profile.Name || profile.Name->empty()) {
            // The upper bound is exclusive, so names run from "Player_100000" to
            // "Player_99999998". The name is assigned directly and not through SetName: a
            // generated name raises no event and does not add to NameChangeCount.
            const int number = Platform::Random::Shared().Range(NAME_NUMBER_MIN, NAME_NUMBER_MAX);
            profile.Name = GENERATED_NAME_PREFIX + std::to_string(number);
            Save();
        }
        // A ball the player does not own (or no ball has that id) goes back to the free "0".
        if (auto* balls = App::NeedAs<App::AppManagerSlot::Ball, ILobbyBalls>(OWNER, "OnBegin")) {
            const Data::BallUserData* ball = balls->GetBallUserData(profile.BallId);
            // An unknown id gives nullptr and is treated like an unowned ball. With BallId "7" not
            // purchased, the record changes to "0" and is saved, without OnBallChangedEvent. If
            // the slot holds no ball manager, the id stays as it is.
            if (ball == nullptr || !ball->IsPurchased) {
                profile.BallId = DEFAULT_BALL_ID;
                Save();
            }
        }
    }

    // Must follow the two repairs above, so that the backend receives the generated name and an
    // owned ball.
    UpdatePlayerProfileDataRequest();

    Backend::PFCommand_GetPlayerProfileRequestData request;
    request.PlayFabId = Backend::PlayFabLoginDataStore::PlayFabId();
    // These callbacks carry no registration number; OnUnRegister resets this command instead.
    _command_GetPlayerProfile->Send(
        GetPlayerProfile::RequestModel{request}, true, this,
        [this](const GetPlayerProfile::Result& result) { OnGetPlayerProfileSuccess(result); },
        [this](const Platform::BackendError& error) { OnGetPlayerProfileFail(error); });
}

void PlayerProfileManager::OnUnRegister() {
    // The replies of the sends made so far are not heard any more.
    ++_registration;
    // The profile update belongs to a shared command and is silenced by the counter; this command
    // is the manager's own and can be reset directly.
    if (_command_GetPlayerProfile) _command_GetPlayerProfile->ResetRequest();
}

// --- changes ---

void PlayerProfileManager::SetName(const std::string& name) {
    Data::PlayerProfileDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "SetName");
    if (repository == nullptr) return;
    Data::PlayerProfileData& profile = repository->DataCollection()->PlayerProfileData;
    // A missing name differs from every text, so setting even "" on a nameless profile counts as a
    // change.
    if (profile.Name && *profile.Name == name) return;
    profile.Name = name;
    Platform::Saturating::Increase(profile.NameChangeCount);
    // Raised before the save: handlers already see the new name in the record, and what they
    // change in the record is written by the save below.
    if (OnNameChangedEvent.HasHandlers())
        OnNameChangedEvent.Raise(this, PlayerProfileManagerNameChangedEventArgs(name));
    repository->Save();
}

// Works in the order of SetName, but keeps no change count and does not compare with the current
// value.
void PlayerProfileManager::SetAvatar(const std::string& avatarId) {
    Data::PlayerProfileDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "SetAvatar");
    if (repository == nullptr) return;
    repository->DataCollection()->PlayerProfileData.AvatarId = avatarId;
    if (OnAvatarChangedEvent.HasHandlers())
        OnAvatarChangedEvent.Raise(this, PlayerProfileManagerAvatarChangedEventArgs(avatarId));
    repository->Save();
}

// Does not test whether the player owns the ball. OnBegin does so at the next start and replaces
// an unowned one with "0".
void PlayerProfileManager::SetBall(const std::string& ballId) {
    Data::PlayerProfileDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "SetBall");
    if (repository == nullptr) return;
    repository->DataCollection()->PlayerProfileData.BallId = ballId;
    if (OnBallChangedEvent.HasHandlers())
        OnBallChangedEvent.Raise(this, PlayerProfileManagerBallChangedEventArgs(ballId));
    repository->Save();
}

// --- backend ---

void PlayerProfileManager::UpdatePlayerProfileDataRequest() {
    auto* command = Infrastructure::Backend::Command<PFC_UpdatePlayerProfileData>();
    if (command == nullptr) return;
    // Without the player's record the backend would be sent a blank profile over the real one.
    Data::PlayerProfileDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "UpdatePlayerProfileDataRequest");
    if (repository == nullptr) return;
    const Data::PlayerProfileData& profile = repository->DataCollection()->PlayerProfileData;
    PlayerProfileRequestData parameters;
    // The request's name is plain text, so a missing name is sent as empty.
    parameters.Name = profile.Name.value_or("");
    parameters.ProfileImage = profile.AvatarId;
    parameters.BallId = profile.BallId;
    // Level and XP are not part of the profile record; they come from the level manager and are
    // sent as 0 while it is missing.
    parameters.Level = Helpers::PlayerLevel::Current();
    parameters.Xp = Helpers::PlayerLevel::Xp();
    command->Send(
        parameters, this,
        [this, registration = _registration](const PFC_UpdatePlayerProfileData::Reply& reply) {
            // The number was copied at the send. Sent under registration 0 and answered after one
            // OnUnRegister, the reply compares 0 with 1 and is dropped.
            if (registration == _registration) OnUpdateSuccess(reply);
        },
        [this, registration = _registration](const Platform::BackendError& error) {
            if (registration == _registration) OnUpdateFail(error);
        });
}

void PlayerProfileManager::OnUpdateSuccess(const PFC_UpdatePlayerProfileData::Reply& reply) {
    const auto* response = &reply;
    // A reply without data says nothing about the avatar, so the record stays untouched.
    if (!response->Data) return;
    // A refused update answers with an empty record: that is no avatar, and must not erase
    // the player's own. Held in memory; saved with the repository's next save.
    const std::string& profileImage = response->Data->ProfileImage;
    if (profileImage.empty()) {
        Platform::Log::Info("[{0}] - OnRequestSuccess_PlayerProfileDataUpdate: no ProfileImage, avatar kept",
                            OWNER);
        return;
    }
    // Looked up again because the reply can come long after the send. The avatar is written
    // directly, so OnAvatarChangedEvent is not raised.
    if (Data::PlayerProfileDataRepository* repository = App::NeedLoaded<App::RepositorySlot::PlayerProfile>(
            OWNER, "OnRequestSuccess_PlayerProfileDataUpdate"))
        repository->DataCollection()->PlayerProfileData.AvatarId = profileImage;
}

// A failed update is logged and not repeated here; the record is unchanged, and OnBegin sends it
// again at the next start.
void PlayerProfileManager::OnUpdateFail(const Platform::BackendError& error) {
    Platform::Log::Info("[{0}] - OnRequestFail_PlayerProfileDataUpdate: {1}", OWNER, error.ErrorMessage);
}

void PlayerProfileManager::OnGetPlayerProfileSuccess(const GetPlayerProfile::Result& result) {
    // A profile without locations means the backend knows no country now: a country
    // known before is cleared. Held in memory; saved with the repository's next save.
    if (Data::PlayerProfileDataRepository* repository =
            App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "OnRequestSuccess_GetPlayerProfile"))
        repository->DataCollection()->PlayerProfileData.CountryCode = LastCountryCode(result.PlayerProfile);
}

// A failed request leaves the known country in place, unlike a successful answer without
// locations, which clears it.
void PlayerProfileManager::OnGetPlayerProfileFail(const Platform::BackendError& error) {
    Platform::Log::Info("[{0}] - OnRequestFail_GetPlayerProfile: {1}", OWNER, error.ErrorMessage);
}

// --- valuable player ---

bool PlayerProfileManager::GetPlayerValuableState() {
    // Three sources are tried in order: no country gives false, a listed country is decided by the
    // lifetime-value tag, and the rest by the stored flag.
    Data::PlayerProfileDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "GetPlayerValuableState");
    if (repository == nullptr) return false;
    const std::string& countryCode = repository->DataCollection()->PlayerProfileData.CountryCode;
    if (countryCode.empty()) return false;
    // Without the title data no country is listed.
    const auto& skad = Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData;
    // The code must match a list entry exactly, including upper and lower case.
    if (skad && std::ranges::find(skad->LTVRequestIncludedCountryCodes, countryCode) !=
                    skad->LTVRequestIncludedCountryCodes.end()) {
        // For a listed country the stored flag is not consulted, even when the app state is
        // missing; the answer is then false.
        const Data::AppStateDataRepository* appState =
            App::RepositoryContainer::Instance().Get<App::RepositorySlot::AppState>();
        return appState != nullptr && appState->IsLTVTagValuable();
    }
    // Reached when the country is not listed or the title data has not arrived, so the answer for
    // the same player can change once it does.
    return repository->GetPlayerValuableState();
}

void PlayerProfileManager::SetPlayerValuableState(bool state) {
    Data::PlayerProfileDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::PlayerProfile>(OWNER, "SetPlayerValuableState");
    if (repository == nullptr) return;
    repository->SetPlayerValuableState(state);
    // Saved before the upload is requested, so the flag is on the device even if the service is
    // missing or the upload fails.
    repository->Save();
    Backend::PlayFabService* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "SetPlayerValuableState");
    if (playFab == nullptr) return;
    // The result is ignored: the caller learns nothing about a failed upload.
    playFab->WriteCloudData([](bool) {});
}

// --- profile-name popup ---

bool PlayerProfileManager::AllowShowProfileNamePopup() {
    const Data::ProfileConfigDataRepositoryCollection* profileConfig =
        App::NeedData<App::ConfigRepositorySlot::ProfileConfig>(OWNER, "AllowShowProfileNamePopup");
    if (profileConfig == nullptr) return false;
    // With a required level of 5, level 4 is refused and level 5 passes. A missing level manager
    // reads as level 0 and so fails a required level of 1 or more.
    if (Helpers::PlayerLevel::Current() < profileConfig->ProfilePopupRequiredLevel) return false;
    // The default of 0 makes a missing setting read as "never set"; a non-zero value closes the
    // popup for good as long as it stays stored.
    if (Platform::SettingsStore::Shared().GetInt(
            Backend::PlayFabServiceModulePlayerData::TITLE_DISPLAYNAME_SET, 0) != 0)
        return false;
    // Not before the tutorial's last part, the Box part, is complete.
    return Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER);
}

// Does not ask AllowShowProfileNamePopup itself. The registered steps pair the two, and another
// caller has to ask first.
void PlayerProfileManager::ShowProfileNamePopup() {
    Helpers::PopupHelper::ShowOrAddToQueue(PopupManager::CreatePopupConfigData(
        PROFILE_NAME_POPUP, std::make_shared<Data::ProfileNamePopupData>(), false));
}

}  // namespace Tessaly::Swishvale::Application::Managers
