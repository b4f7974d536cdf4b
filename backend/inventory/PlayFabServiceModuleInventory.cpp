#include "backend/inventory/PlayFabServiceModuleInventory.h"

#include "backend/KPlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using Self = PlayFabServiceModuleInventory;

PlayFabServiceModuleInventory::~PlayFabServiceModuleInventory() = default;

void PlayFabServiceModuleInventory::OnInit() {
    Log::Info("[PlayFabServiceModuleInventory] - OnInit");
    _command_GetUserInventory = std::make_unique<Command>();
    _command_GetUserInventory->Begin();
}

void PlayFabServiceModuleInventory::OnDeInit() {
    Log::Info("[PlayFabServiceModuleInventory] - OnDeInit");
}

void PlayFabServiceModuleInventory::OnAddEvents() {
    _command_GetUserInventory->OnRequestSuccessEvent.Add(this, &Self::OnRequestSuccess_GetUserInventory);
    _command_GetUserInventory->OnRequestFailEvent.Add(this, &Self::OnRequestFail_GetUserInventory);
    _command_GetUserInventory->OnRequestTimeOutEvent.Add(this, &Self::OnRequestTimeOut_GetUserInventory);
}

void PlayFabServiceModuleInventory::OnRemoveEvents() {
    _command_GetUserInventory->OnRequestSuccessEvent.Remove(this, &Self::OnRequestSuccess_GetUserInventory);
    _command_GetUserInventory->OnRequestFailEvent.Remove(this, &Self::OnRequestFail_GetUserInventory);
    _command_GetUserInventory->OnRequestTimeOutEvent.Remove(this, &Self::OnRequestTimeOut_GetUserInventory);
}

void PlayFabServiceModuleInventory::OnRequestInventory() {
    Log::Info("PlayFabServiceModuleInventory.RequestCommand_GetUserInventory");
    _command_GetUserInventory->Request(Command::RequestModel{PFCommand_GetUserInventoryRequestData{}}, true);
}

void PlayFabServiceModuleInventory::OnRequestSuccess_GetUserInventory(Core::KEventSender,
                                                                      const Command::SuccessEventArgs& e) {
    Log::Info("PlayFabServiceModuleInventory.OnRequestSuccess_GetUserInventory");
    PlayFabDataStore::Inventory = e.Result.Inventory;
    PlayFabDataStore::VirtualCurrency = {};
    for (const auto& [code, balance] : e.Result.VirtualCurrency)
        PlayFabDataStore::VirtualCurrency[code] = balance;
    _playFabService.InventoryModuleSuccess();
}

void PlayFabServiceModuleInventory::OnRequestFail_GetUserInventory(Core::KEventSender,
                                                                   const Command::FailEventArgs&) {
    Log::Info("PlayFabServiceModuleInventory.OnRequestFail_GetUserInventory");
    _command_GetUserInventory->ResetRequest();
    _playFabService.InventoryModuleFail();
}

void PlayFabServiceModuleInventory::OnRequestTimeOut_GetUserInventory(Core::KEventSender,
                                                                      const Command::TimeOutEventArgs&) {
    Log::Info("PlayFabServiceModuleInventory.OnRequestTimeOut_GetUserInventory");
    _command_GetUserInventory->ResetRequest();
    _playFabService.InventoryModuleFail();
}

}  // namespace Tessaly::Swishvale::Backend
