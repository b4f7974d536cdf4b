#pragma once

#include <memory>
#include <optional>

#include "backend/KPlayFabServiceModulePlayerData.h"
#include "backend/UpdateTitleDisplayNameFailReason.h"
#include "backend/api/PFCommand_AccountInfoGet.h"
#include "backend/api/PFCommand_GetPlayerReadOnlyData.h"
#include "backend/api/PFCommand_UpdateAvatarUrl.h"
#include "backend/api/PFCommand_UpdateTitleDisplayName.h"
#include "framework/core/KEventHandler.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::Swishvale::Backend {

// The reason a display-name error reports: profane (1234) and taken (1058) have their own;
// any other error, a refusal among them, reports nothing.
std::optional<UpdateTitleDisplayNameFailReason> DisplayNameFailReason(const Platform::BackendError& error);

// The player's read-only data (into PlayFabPlayerDataStore), account info, display name and
// avatar url. Every failure handler resets its command before it reports.
class PlayFabServiceModulePlayerData : public KPlayFabServiceModulePlayerData {
public:
    static constexpr const char* TITLE_DISPLAYNAME_SET = "TitleDisplayNameSet";
    static constexpr const char* TITLE_AVATARNAME_SET = "TitleAvatarNameSet";

    using KPlayFabServiceModulePlayerData::KPlayFabServiceModulePlayerData;
    ~PlayFabServiceModulePlayerData() override;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnAccountInfoGet() override;
    void OnGetPlayerReadOnlyData() override;
    void OnUpdateTitleDisplayName(const std::string& displayName) override;
    void OnUpdateAvatarUrl(const std::string& avatarName) override;

private:
    using ReadOnly = PFCommand_GetPlayerReadOnlyData;
    using Account = PFCommand_AccountInfoGet;
    using Name = PFCommand_UpdateTitleDisplayName;
    using Avatar = PFCommand_UpdateAvatarUrl;
    void OnReadOnlySuccess(Core::KEventSender, const ReadOnly::SuccessEventArgs& e);
    void OnReadOnlyFail(Core::KEventSender, const ReadOnly::FailEventArgs& e);
    void OnReadOnlyTimeOut(Core::KEventSender, const ReadOnly::TimeOutEventArgs& e);
    void OnAccountSuccess(Core::KEventSender, const Account::SuccessEventArgs& e);
    void OnAccountFail(Core::KEventSender, const Account::FailEventArgs& e);
    void OnAccountTimeOut(Core::KEventSender, const Account::TimeOutEventArgs& e);
    void OnNameSuccess(Core::KEventSender, const Name::SuccessEventArgs& e);
    void OnNameFail(Core::KEventSender, const Name::FailEventArgs& e);
    void OnNameTimeOut(Core::KEventSender, const Name::TimeOutEventArgs& e);
    void OnAvatarSuccess(Core::KEventSender, const Avatar::SuccessEventArgs& e);
    void OnAvatarFail(Core::KEventSender, const Avatar::FailEventArgs& e);
    void OnAvatarTimeOut(Core::KEventSender, const Avatar::TimeOutEventArgs& e);

    std::unique_ptr<ReadOnly> _command_GetPlayerReadOnlyData;
    std::unique_ptr<Account> _command_AccountInfoGet;
    std::unique_ptr<Name> _command_UpdateTitleDisplayName;
    std::unique_ptr<Avatar> _command_UpdateAvatarUrl;
};

}  // namespace Tessaly::Swishvale::Backend
