/*
 * Runs the catalogue read as a chain of requests. OnInit prepares one catalogue command and one
 * command per store id; OnRequestCatalog sends the first, and its success builds the products and
 * sends the store commands. Each store reply is applied as it arrives, and the one that finds all
 * store commands successful reports success to the service. A failure or timeout at either stage
 * goes through Fail, whose flag keeps later replies from reporting success.
 */
#include "backend/catalog/PlayFabServiceModuleCatalog.h"

#include <algorithm>

#include "backend/KPlayFabService.h"
#include "backend/PlayFabConfig.h"
#include "backend/catalog/PlayFabCatalogProducts.h"
#include "backend/data/PlayFabDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using Self = PlayFabServiceModuleCatalog;

PlayFabServiceModuleCatalog::~PlayFabServiceModuleCatalog() = default;

void PlayFabServiceModuleCatalog::OnInit() {
    Log::Info("[PlayFabServiceModuleCatalog] - OnInit");
    _command_CatalogGet = std::make_unique<PFCommand_CatalogGet>();
    _command_CatalogGet->Begin();
    // The commands are stored in the order of StoreIds, and the send loop relies on that by using
    // one index for both. The index also names the timer: store 0 gets
    // "PFCommandApi_StoreItemGet_0".
    for (std::size_t i = 0; i < PlayFabDataStore::StoreIds.size(); ++i) {
        auto command = std::make_unique<PFCommand_StoreItemGet>();
        command->SetId(PFCommand_StoreItemGet::TimerId(static_cast<int>(i)));
        command->Begin();
        _storeItemGetCommandList.push_back(std::move(command));
    }
}

void PlayFabServiceModuleCatalog::OnDeInit() {
    Log::Info("[PlayFabServiceModuleCatalog] - OnDeInit");
}

void PlayFabServiceModuleCatalog::OnRequestCatalog() {
    Log::Info("PlayFabServiceModuleCatalog.RequestCommand_CatalogGet");
    // Cleared for each read, or one earlier failure would keep every later read from reporting
    // success.
    _failed = false;
    PFCommand_CatalogGetRequestData data;
    data.Catalog = PlayFabCatalogProducts::PLAYFAB_CATALOG_NAME;
    data.RequestDuration = PlayFabConfig::PLAYFAB_COMMAND_API_STORE_CATALOG_GET_TIMEOUT;
    _command_CatalogGet->Send(
        PFCommand_CatalogGet::RequestModel{data}, true, this,
        [this](const PFCommand_CatalogGet::Result& result) { OnRequestSuccess_CatalogGet(result); },
        _command_CatalogGet->FailOrTimeOut(
            [this](const Platform::BackendError&) { OnRequestFail_CatalogGet(); },
            [this] { OnRequestTimeOut_CatalogGet(); }));
}

void PlayFabServiceModuleCatalog::OnRequestSuccess_CatalogGet(const PFCommand_CatalogGet::Result& result) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestSuccess_CatalogGet");
    // Has to come before the store requests: it empties the stores and makes the products that
    // their replies will price.
    PlayFabCatalogProducts::Build(result.Catalog);
    // All nine go out together; each answers on its own.
    for (std::size_t i = 0; i < _storeItemGetCommandList.size(); ++i) {
        Log::Info("PlayFabServiceModuleCatalog.RequestCommand_StoreItemGet");
        PFCommand_StoreItemGetRequestData data;
        data.Catalog = PlayFabCatalogProducts::PLAYFAB_CATALOG_NAME;
        data.StoreId = PlayFabDataStore::StoreIds[i];
        data.RequestDuration = PlayFabConfig::PLAYFAB_COMMAND_API_STORE_ITEM_GET_TIMEOUT;
        PFCommand_StoreItemGet* command = _storeItemGetCommandList[i].get();
        // The success handler copies the store id, because data ends with this pass of the loop
        // and the reply itself is handed on without naming its store.
        command->Send(
            PFCommand_StoreItemGet::RequestModel{data}, true, this,
            [this, storeId = data.StoreId](const PFCommand_StoreItemGet::Result& store) {
                OnRequestSuccess_StoreItemGet(storeId, store);
            },
            command->FailOrTimeOut([this](const Platform::BackendError&) { OnRequestFail_StoreItemGet(); },
                                   [this] { OnRequestTimeOut_StoreItemGet(); }));
    }
}

void PlayFabServiceModuleCatalog::OnRequestFail_CatalogGet() {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestFail_CatalogGet");
    Fail();
}

void PlayFabServiceModuleCatalog::OnRequestTimeOut_CatalogGet() {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestTimeOut_CatalogGet");
    Fail();
}

void PlayFabServiceModuleCatalog::OnRequestSuccess_StoreItemGet(const std::string& storeId,
                                                                const PFCommand_StoreItemGet::Result& store) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestSuccess_StoreItemGet");
    PlayFabCatalogProducts::ApplyStore(storeId, store);
    // Judged by the state of the commands rather than by a count, so the stores may answer in any
    // order. While one is still waiting or has failed, nothing is reported here.
    const bool all = std::all_of(_storeItemGetCommandList.begin(), _storeItemGetCommandList.end(),
                                 [](const auto& c) { return c->State() == PFCommandRequestState::Success; });
    if (all && !_failed) _playFabService.CatalogModuleSuccess();
}

void PlayFabServiceModuleCatalog::OnRequestFail_StoreItemGet() {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestFail_StoreItemGet");
    Fail();
}

void PlayFabServiceModuleCatalog::OnRequestTimeOut_StoreItemGet() {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestTimeOut_StoreItemGet");
    Fail();
}

// Shared end of the fail and timeout handlers. The flag and the reset come before the report, so a
// new read started from inside CatalogModuleFail is not marked as failed or reset afterwards. The
// store commands are not reset here, and their late replies still reach ApplyStore.
void PlayFabServiceModuleCatalog::Fail() {
    _failed = true;
    _command_CatalogGet->ResetRequest();
    _playFabService.CatalogModuleFail();
}

}  // namespace Tessaly::Swishvale::Backend
