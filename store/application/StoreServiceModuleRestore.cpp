/*
 * Logs when the restore module is initialised and when it is shut down; the restore work itself
 * stays in the base class.
 */
#include "store/application/StoreServiceModuleRestore.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Store {

void StoreServiceModuleRestore::OnInit() {
    Platform::Log::Info("[{0}] - OnInit", ClassName());
}

void StoreServiceModuleRestore::OnDeInit() {
    Platform::Log::Info("[{0}] - OnDeInit", ClassName());
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Store
