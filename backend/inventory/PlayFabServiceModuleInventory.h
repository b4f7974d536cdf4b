#pragma once

#include <memory>

#include "backend/KPlayFabServiceModuleInventory.h"
#include "backend/api/PFCommand_GetUserInventory.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Backend {

// Reads the player's inventory and balances into PlayFabDataStore, replacing both whole on
// success and leaving them as they were on a failure. Reports InventoryModuleSuccess or,
// after resetting its command, InventoryModuleFail.
class PlayFabServiceModuleInventory : public KPlayFabServiceModuleInventory {
public:
    using KPlayFabServiceModuleInventory::KPlayFabServiceModuleInventory;
    ~PlayFabServiceModuleInventory() override;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnRequestInventory() override;

private:
    using Command = PFCommand_GetUserInventory;
    void OnRequestSuccess_GetUserInventory(Core::KEventSender, const Command::SuccessEventArgs& e);
    void OnRequestFail_GetUserInventory(Core::KEventSender, const Command::FailEventArgs& e);
    void OnRequestTimeOut_GetUserInventory(Core::KEventSender, const Command::TimeOutEventArgs& e);

    std::unique_ptr<Command> _command_GetUserInventory;
};

}  // namespace Tessaly::Swishvale::Backend
