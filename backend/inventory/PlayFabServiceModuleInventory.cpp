/*
 * Asks the backend for the player's inventory through one reusable command and passes the outcome
 * to the service. OnInit has to run before the first request, because it makes that command. A
 * success writes the store and then reports; a failure and a timeout both reset the command and
 * end in the same report, so the service cannot tell them apart.
 */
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

void PlayFabServiceModuleInventory::OnRequestInventory() {
    Log::Info("PlayFabServiceModuleInventory.RequestCommand_GetUserInventory");
    _command_GetUserInventory->Send(
        Command::RequestModel{PFCommand_GetUserInventoryRequestData{}}, true, this,
        [this](const Platform::PlayFab::GetUserInventoryResult& result) {
            OnRequestSuccess_GetUserInventory(result);
        },
        _command_GetUserInventory->FailOrTimeOut(
            [this](const Platform::BackendError&) { OnRequestFail_GetUserInventory(); },
            [this] { OnRequestTimeOut_GetUserInventory(); }));
}

void PlayFabServiceModuleInventory::OnRequestSuccess_GetUserInventory(
    const Platform::PlayFab::GetUserInventoryResult& result) {
    Log::Info("PlayFabServiceModuleInventory.OnRequestSuccess_GetUserInventory");
    PlayFabDataStore::Inventory = result.Inventory;
    // Emptied before the copy, so a currency that is absent from the reply disappears instead of
    // keeping its old balance.
    PlayFabDataStore::VirtualCurrency = {};
    for (const auto& [code, balance] : result.VirtualCurrency)
        PlayFabDataStore::VirtualCurrency[code] = balance;
    // Reported last, so whoever reacts to it reads the new items and balances.
    _playFabService.InventoryModuleSuccess();
}

void PlayFabServiceModuleInventory::OnRequestFail_GetUserInventory() {
    Log::Info("PlayFabServiceModuleInventory.OnRequestFail_GetUserInventory");
    // Reset before the report, so a new request made in reaction to it finds the command already
    // reset.
    _command_GetUserInventory->ResetRequest();
    _playFabService.InventoryModuleFail();
}

void PlayFabServiceModuleInventory::OnRequestTimeOut_GetUserInventory() {
    Log::Info("PlayFabServiceModuleInventory.OnRequestTimeOut_GetUserInventory");
    _command_GetUserInventory->ResetRequest();
    _playFabService.InventoryModuleFail();
}

}  // namespace Tessaly::Swishvale::Backend
