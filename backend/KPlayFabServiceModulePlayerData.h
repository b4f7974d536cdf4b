#pragma once

#include <string>

#include "backend/KPlayFabServiceModule.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/playfab/AccountModels.h"

namespace Tessaly::Swishvale::Backend {

// The account info as the guest login hears it. The custom id is a credential: never log it.
struct AccountInfoGetSuccessEventArgs : Core::KEventArgs {
    std::string CustomId;
    std::string PlayFabId;
};

struct AccountInfoGetFailEventArgs : Core::KEventArgs {};

// Account info, read-only data, display name and avatar. The read-only data reports
// RequestPlayerReadOnlyData...; the account info comes as the two events below.
class KPlayFabServiceModulePlayerData : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;

    Core::KEventHandler<AccountInfoGetSuccessEventArgs> OnAccountInfoGetSuccessEvent;
    Core::KEventHandler<AccountInfoGetFailEventArgs> OnAccountInfoGetFailEvent;

    void AccountInfoGet() { OnAccountInfoGet(); }
    void GetPlayerReadOnlyData() { OnGetPlayerReadOnlyData(); }
    void UpdateTitleDisplayName(const std::string& displayName) { OnUpdateTitleDisplayName(displayName); }
    void UpdateAvatarUrl(const std::string& avatarName) { OnUpdateAvatarUrl(avatarName); }

    // Raises the success event, when it has listeners, with the custom id of the account's
    // custom-id login ("" without one) and the account's PlayFab id.
    void DispatchEventAccountInfoGetSuccess(const Platform::PlayFab::UserAccountInfo& accountInfo);
    // Raises the failure event when it has listeners.
    void DispatchEventAccountInfoGetFail();

protected:
    virtual void OnAccountInfoGet() = 0;
    virtual void OnGetPlayerReadOnlyData() = 0;
    virtual void OnUpdateTitleDisplayName(const std::string& displayName) = 0;
    virtual void OnUpdateAvatarUrl(const std::string& avatarName) = 0;
};

}  // namespace Tessaly::Swishvale::Backend
