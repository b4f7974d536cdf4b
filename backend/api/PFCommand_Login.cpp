#include "backend/api/PFCommand_Login.h"

#include "backend/PlayFabConfig.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

void PFCommand_Login::OnRequest(const RequestModel& requestModel) {
    const PFCommand_LoginRequestData& data = requestModel.Data;
    Platform::PlayFab::LoginWithCustomIDRequest request;
    request.TitleId = PlayFabConfig::TitleId();
    Platform::Log::Info("PFCommand_Login: TitleId: {0}", request.TitleId);
    // The custom id is the account's only credential: it goes out, it is never logged.
    request.CustomId = PlayFabLoginDataStore::PlayerLoginGuid();
    request.CreateAccount = true;
    request.CustomTags = data.CustomTags;
    Platform::BackendClient::LoginWithCustomID(request, SuccessCallback(), FailCallback());
}

}  // namespace Tessaly::Swishvale::Backend
