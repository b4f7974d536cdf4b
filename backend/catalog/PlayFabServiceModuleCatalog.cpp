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

void PlayFabServiceModuleCatalog::OnAddEvents() {
    _command_CatalogGet->OnRequestSuccessEvent.Add(this, &Self::OnRequestSuccess_CatalogGet);
    _command_CatalogGet->OnRequestFailEvent.Add(this, &Self::OnRequestFail_CatalogGet);
    _command_CatalogGet->OnRequestTimeOutEvent.Add(this, &Self::OnRequestTimeOut_CatalogGet);
    for (auto& command : _storeItemGetCommandList) {
        command->OnRequestSuccessEvent.Add(this, &Self::OnRequestSuccess_StoreItemGet);
        command->OnRequestFailEvent.Add(this, &Self::OnRequestFail_StoreItemGet);
        command->OnRequestTimeOutEvent.Add(this, &Self::OnRequestTimeOut_StoreItemGet);
    }
}

void PlayFabServiceModuleCatalog::OnRemoveEvents() {
    _command_CatalogGet->OnRequestSuccessEvent.Remove(this, &Self::OnRequestSuccess_CatalogGet);
    _command_CatalogGet->OnRequestFailEvent.Remove(this, &Self::OnRequestFail_CatalogGet);
    _command_CatalogGet->OnRequestTimeOutEvent.Remove(this, &Self::OnRequestTimeOut_CatalogGet);
    for (auto& command : _storeItemGetCommandList) {
        command->OnRequestSuccessEvent.Remove(this, &Self::OnRequestSuccess_StoreItemGet);
        command->OnRequestFailEvent.Remove(this, &Self::OnRequestFail_StoreItemGet);
        command->OnRequestTimeOutEvent.Remove(this, &Self::OnRequestTimeOut_StoreItemGet);
    }
}

void PlayFabServiceModuleCatalog::OnRequestCatalog() {
    Log::Info("PlayFabServiceModuleCatalog.RequestCommand_CatalogGet");
    _failed = false;
    PFCommand_CatalogGetRequestData data;
    data.Catalog = PlayFabCatalogProducts::PLAYFAB_CATALOG_NAME;
    data.RequestDuration = PlayFabConfig::PLAYFAB_COMMAND_API_STORE_CATALOG_GET_TIMEOUT;
    _command_CatalogGet->Request(PFCommand_CatalogGet::RequestModel{data}, true);
}

void PlayFabServiceModuleCatalog::OnRequestSuccess_CatalogGet(
    Core::KEventSender, const PFCommand_CatalogGet::SuccessEventArgs& e) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestSuccess_CatalogGet");
    PlayFabCatalogProducts::Build(e.Result.Catalog);
    // All nine go out together; each answers on its own.
    for (std::size_t i = 0; i < _storeItemGetCommandList.size(); ++i) {
        Log::Info("PlayFabServiceModuleCatalog.RequestCommand_StoreItemGet");
        PFCommand_StoreItemGetRequestData data;
        data.Catalog = PlayFabCatalogProducts::PLAYFAB_CATALOG_NAME;
        data.StoreId = PlayFabDataStore::StoreIds[i];
        data.RequestDuration = PlayFabConfig::PLAYFAB_COMMAND_API_STORE_ITEM_GET_TIMEOUT;
        _storeItemGetCommandList[i]->Request(PFCommand_StoreItemGet::RequestModel{data}, true);
    }
}

void PlayFabServiceModuleCatalog::OnRequestFail_CatalogGet(Core::KEventSender,
                                                           const PFCommand_CatalogGet::FailEventArgs&) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestFail_CatalogGet");
    Fail();
}

void PlayFabServiceModuleCatalog::OnRequestTimeOut_CatalogGet(Core::KEventSender,
                                                              const PFCommand_CatalogGet::TimeOutEventArgs&) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestTimeOut_CatalogGet");
    Fail();
}

void PlayFabServiceModuleCatalog::OnRequestSuccess_StoreItemGet(
    Core::KEventSender, const PFCommand_StoreItemGet::SuccessEventArgs& e) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestSuccess_StoreItemGet");
    PlayFabCatalogProducts::ApplyStore(e.RequestModel.Data.StoreId, e.Result);
    const bool all = std::all_of(_storeItemGetCommandList.begin(), _storeItemGetCommandList.end(),
                                 [](const auto& c) { return c->State() == PFCommandRequestState::Success; });
    if (all && !_failed) _playFabService.CatalogModuleSuccess();
}

void PlayFabServiceModuleCatalog::OnRequestFail_StoreItemGet(Core::KEventSender,
                                                             const PFCommand_StoreItemGet::FailEventArgs&) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestFail_StoreItemGet");
    Fail();
}

void PlayFabServiceModuleCatalog::OnRequestTimeOut_StoreItemGet(
    Core::KEventSender, const PFCommand_StoreItemGet::TimeOutEventArgs&) {
    Log::Info("PlayFabServiceModuleCatalog.OnRequestTimeOut_StoreItemGet");
    Fail();
}

void PlayFabServiceModuleCatalog::Fail() {
    _failed = true;
    _command_CatalogGet->ResetRequest();
    _playFabService.CatalogModuleFail();
}

}  // namespace Tessaly::Swishvale::Backend
