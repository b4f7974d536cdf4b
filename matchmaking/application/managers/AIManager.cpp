/*
 * Fetches the profiles of computer players from the backend, converts them and stores them in the
 * AI repository. Both public methods end in one request step, whose reply goes to the success or
 * the fail handler. Listeners are told after the profiles are stored, so they can read the
 * repository from within the event.
 */
#include "matchmaking/application/managers/AIManager.h"

#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "backend/commands/PFC_GetAIPlayerProfile.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "game/application/data/AIConfigDataRepository.h"
#include "game/application/data/AIDataRepository.h"
#include "platform/core/Log.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
using Platform::Log;

constexpr const char* OWNER = "AIManager";

// Absent optional fields become empty values: no display name or avatar gives an empty string, no
// statistics gives an empty list.
Data::PlayerProfile ToPlayerProfile(const Platform::PlayFab::PlayerProfileModel& model) {
    Data::PlayerProfile profile;
    profile.PlayerId = model.PlayerId;
    profile.DisplayName = model.DisplayName.value_or("");
    profile.AvatarUrl = model.AvatarUrl.value_or("");
    if (model.Statistics) {
        // Casting a version of -1 straight to unsigned would wrap it to a huge number; the clamp
        // makes it 0, while 3 stays 3.
        for (const Platform::PlayFab::StatisticModel& statistic : *model.Statistics) {
            // A version below zero is no version the backend hands out; read it as the first.
            profile.Statistics.push_back(
                {statistic.Name, statistic.Value,
                 static_cast<unsigned>(statistic.Version < 0 ? 0 : statistic.Version)});
        }
    }
    return profile;
}

}  // namespace

AIManager::AIManager() = default;
AIManager::~AIManager() = default;

void AIManager::GetAIPlayerProfile(const std::vector<std::string>& playFabIds) {
    RequestCommand_GetAIPlayerProfile(playFabIds);
}

void AIManager::GetAllAIPlayerProfiles() {
    // Without the configuration nothing is sent; an empty id list in it is caught later, by the
    // request step.
    const Data::AIConfigDataCollection* collection =
        App::NeedData<App::ConfigRepositorySlot::AIConfig>(OWNER, "GetAllAIPlayerProfiles");
    if (collection == nullptr) return;
    GetAIPlayerProfile(collection->AIPlayFabIdList);
}

void AIManager::RequestCommand_GetAIPlayerProfile(const std::vector<std::string>& playFabIds) {
    Log::Info("{0}: RequestCommand_GetAIPlayerProfile", OWNER);
    if (playFabIds.empty()) {
        // The backend refuses an empty list, which would show the player an error popup.
        Log::Info("{0}: RequestCommand_GetAIPlayerProfile: no ids, nothing sent", OWNER);
        return;
    }
    auto* command = Backend::Command<Backend::PFC_GetAIPlayerProfile>();
    if (command == nullptr)
        return Core::Missing(OWNER, "RequestCommand_GetAIPlayerProfile", "PFC_GetAIPlayerProfile");
    Backend::AIPlayerProfileRequestData request;
    request.PlayFabIds = playFabIds;
    // Both callbacks capture the raw `this`, so they must not run after the manager has been
    // destroyed.
    command->SendWithoutTimer(
        request, this,
        [this](const Backend::PFC_GetAIPlayerProfile::Reply& reply) {
            OnRequestSuccess_GetAIPlayerProfile(reply);
        },
        [this](const Platform::BackendError& error) { OnRequestFail_GetAIPlayerProfile(error); });
}

void AIManager::OnRequestSuccess_GetAIPlayerProfile(const Backend::PFC_GetAIPlayerProfile::Reply& reply) {
    Log::Info("{0}: OnRequestSuccess_GetAIPlayerProfile", OWNER);
    const auto* response = &reply;
    // A reply that arrives can still report failure in its status. It must be sorted out before
    // the data is read, or the failure would be stored and announced as an empty success.
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        Log::Info("{0}: OnRequestSuccess_GetAIPlayerProfile: command.Response.Status: Fail", OWNER);
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        return;
    }
    std::vector<Data::PlayerProfile> profiles;
    // A successful reply without data leaves the list empty and still goes on to the store and the
    // event, so listeners waiting for an answer get one.
    if (response->Data) {
        for (const Platform::PlayFab::PlayerProfileModel& model : response->Data->PlayerProfileList)
            profiles.push_back(ToPlayerProfile(model));
    }
    Data::AIDataRepository* repository =
        App::Need<App::RepositorySlot::AI>(OWNER, "OnRequestSuccess_GetAIPlayerProfile");
    // Nobody could read the profiles: the listeners must not hear that they are there.
    if (repository == nullptr) return;
    // Store first, then raise: in the other order, listeners would read the repository without the
    // new profiles.
    repository->AddAIPlayerProfiles(profiles);
    Extensions::KExtensions::Raise(OnGetAIPlayerProfileSucceededEvent, this);
}

// Logs only: no popup, unlike a reply with Fail status, and no event, so a listener must not count
// on hearing back.
void AIManager::OnRequestFail_GetAIPlayerProfile(const Platform::BackendError&) {
    Log::Info("{0}: OnRequestFail_GetAIPlayerProfile", OWNER);
}

}  // namespace Tessaly::Swishvale::Application::Managers
