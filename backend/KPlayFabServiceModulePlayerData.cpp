/*
 * Turns an account-info answer into the module's success or failure event, and does no work when
 * nobody listens.
 */
#include "backend/KPlayFabServiceModulePlayerData.h"

namespace Tessaly::Swishvale::Backend {

void KPlayFabServiceModulePlayerData::DispatchEventAccountInfoGetSuccess(
    const Platform::PlayFab::UserAccountInfo& accountInfo) {
    if (!OnAccountInfoGetSuccessEvent.HasHandlers()) return;
    AccountInfoGetSuccessEventArgs args;
    // The login block may be absent, or present without an id; either way CustomId stays empty and
    // the event still goes out.
    if (accountInfo.CustomIdInfo && accountInfo.CustomIdInfo->CustomId)
        args.CustomId = *accountInfo.CustomIdInfo->CustomId;
    args.PlayFabId = accountInfo.PlayFabId;
    OnAccountInfoGetSuccessEvent.Raise(this, args);
}

void KPlayFabServiceModulePlayerData::DispatchEventAccountInfoGetFail() {
    if (!OnAccountInfoGetFailEvent.HasHandlers()) return;
    OnAccountInfoGetFailEvent.Raise(this, AccountInfoGetFailEventArgs{});
}

}  // namespace Tessaly::Swishvale::Backend
