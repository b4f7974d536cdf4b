/*
 * Fetches the player's statistics through one reused command object and passes the outcome on to
 * the owning service. OnInit has to run before OnRequestPlayerStatistics, which uses the command
 * without a null check. A failure and a time-out end in the same notification and differ only in
 * the log.
 */
#include "backend/statistics/PlayFabServiceModuleStatistics.h"

#include "backend/KPlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using Self = PlayFabServiceModuleStatistics;

PlayFabServiceModuleStatistics::~PlayFabServiceModuleStatistics() = default;

void PlayFabServiceModuleStatistics::OnInit() {
    Log::Info("[PlayFabServiceModuleStatistics] - OnInit");
    // Running OnInit again destroys the former command and starts with a new one.
    _command_GetPlayerStatistics = std::make_unique<Command>();
    _command_GetPlayerStatistics->Begin();
}

// The command is not released here; it lives until the module is destroyed or the next OnInit
// replaces it.
void PlayFabServiceModuleStatistics::OnDeInit() {
    Log::Info("[PlayFabServiceModuleStatistics] - OnDeInit");
}

void PlayFabServiceModuleStatistics::OnRequestPlayerStatistics() {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.RequestCommand_GetPlayerStatistics");
    // The handlers capture this, so none of them may run once the module is gone.
    _command_GetPlayerStatistics->Send(
        Command::RequestModel{PFCommand_GetPlayerStatisticsRequestData{}}, true, this,
        [this](const Platform::PlayFab::GetPlayerStatisticsResult& result) {
            OnRequestSuccess_GetPlayerStatistics(result);
        },
        _command_GetPlayerStatistics->FailOrTimeOut(
            [this](const Platform::BackendError&) { OnRequestFail_GetPlayerStatistics(); },
            [this] { OnRequestTimeOut_GetPlayerStatistics(); }));
}

void PlayFabServiceModuleStatistics::OnRequestSuccess_GetPlayerStatistics(
    const Platform::PlayFab::GetPlayerStatisticsResult& result) {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.OnRequestSuccess_GetPlayerStatistics");
    // Stored before the notification, so that whoever reacts to it already reads the new list.
    PlayFabDataStore::Statistics = result.Statistics;
    _playFabService.GetPlayerStatisticsSuccess();
}

void PlayFabServiceModuleStatistics::OnRequestFail_GetPlayerStatistics() {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.OnRequestFail_GetPlayerStatistics");
    _playFabService.GetPlayerStatisticsFail();
}

void PlayFabServiceModuleStatistics::OnRequestTimeOut_GetPlayerStatistics() {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.OnRequestTimeOut_GetPlayerStatistics");
    _playFabService.GetPlayerStatisticsFail();
}

}  // namespace Tessaly::Swishvale::Backend
