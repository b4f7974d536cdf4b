#pragma once

#include <memory>

#include "backend/KPlayFabServiceModuleInventory.h"
#include "backend/api/PFCommand_GetUserInventory.h"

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
    void OnRequestInventory() override;

private:
    using Command = PFCommand_GetUserInventory;
    void OnRequestSuccess_GetUserInventory(const Platform::PlayFab::GetUserInventoryResult& result);
    void OnRequestFail_GetUserInventory();
    void OnRequestTimeOut_GetUserInventory();

    std::unique_ptr<Command> _command_GetUserInventory;
};

}  // namespace Tessaly::Swishvale::Backend
