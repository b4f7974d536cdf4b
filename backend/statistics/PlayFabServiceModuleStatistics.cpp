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
    _command_GetPlayerStatistics = std::make_unique<Command>();
    _command_GetPlayerStatistics->Begin();
}

void PlayFabServiceModuleStatistics::OnDeInit() {
    Log::Info("[PlayFabServiceModuleStatistics] - OnDeInit");
}

void PlayFabServiceModuleStatistics::OnAddEvents() {
    _command_GetPlayerStatistics->OnRequestSuccessEvent.Add(this,
                                                            &Self::OnRequestSuccess_GetPlayerStatistics);
    _command_GetPlayerStatistics->OnRequestFailEvent.Add(this, &Self::OnRequestFail_GetPlayerStatistics);
    _command_GetPlayerStatistics->OnRequestTimeOutEvent.Add(this,
                                                            &Self::OnRequestTimeOut_GetPlayerStatistics);
}

void PlayFabServiceModuleStatistics::OnRemoveEvents() {
    _command_GetPlayerStatistics->OnRequestSuccessEvent.Remove(this,
                                                               &Self::OnRequestSuccess_GetPlayerStatistics);
    _command_GetPlayerStatistics->OnRequestFailEvent.Remove(this, &Self::OnRequestFail_GetPlayerStatistics);
    _command_GetPlayerStatistics->OnRequestTimeOutEvent.Remove(this,
                                                               &Self::OnRequestTimeOut_GetPlayerStatistics);
}

void PlayFabServiceModuleStatistics::OnRequestPlayerStatistics() {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.RequestCommand_GetPlayerStatistics");
    _command_GetPlayerStatistics->Request(Command::RequestModel{PFCommand_GetPlayerStatisticsRequestData{}},
                                          true);
}

void PlayFabServiceModuleStatistics::OnRequestSuccess_GetPlayerStatistics(
    Core::KEventSender, const Command::SuccessEventArgs& e) {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.OnRequestSuccess_GetPlayerStatistics");
    PlayFabDataStore::Statistics = e.Result.Statistics;
    _playFabService.GetPlayerStatisticsSuccess();
}

void PlayFabServiceModuleStatistics::OnRequestFail_GetPlayerStatistics(Core::KEventSender,
                                                                       const Command::FailEventArgs&) {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.OnRequestFail_GetPlayerStatistics");
    _playFabService.GetPlayerStatisticsFail();
}

void PlayFabServiceModuleStatistics::OnRequestTimeOut_GetPlayerStatistics(Core::KEventSender,
                                                                          const Command::TimeOutEventArgs&) {
    Log::Info("PlayFabService.PlayFabServiceModuleStatistics.OnRequestTimeOut_GetPlayerStatistics");
    _playFabService.GetPlayerStatisticsFail();
}

}  // namespace Tessaly::Swishvale::Backend
