#pragma once

#include <memory>
#include <optional>

#include "backend/KPlayFabServiceModulePlayerData.h"
#include "backend/UpdateTitleDisplayNameFailReason.h"
#include "backend/api/PFCommand_AccountInfoGet.h"
#include "backend/api/PFCommand_GetPlayerReadOnlyData.h"
#include "backend/api/PFCommand_UpdateAvatarUrl.h"
#include "backend/api/PFCommand_UpdateTitleDisplayName.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::Swishvale::Backend {

// The reason a display-name error reports: profane (1234) and taken (1058) have their own;
// any other error, a refusal among them, reports Other.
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
    void OnAccountInfoGet() override;
    void OnGetPlayerReadOnlyData() override;
    void OnUpdateTitleDisplayName(const std::string& displayName) override;
    void OnUpdateAvatarUrl(const std::string& avatarName) override;

private:
    using ReadOnly = PFCommand_GetPlayerReadOnlyData;
    using Account = PFCommand_AccountInfoGet;
    using Name = PFCommand_UpdateTitleDisplayName;
    using Avatar = PFCommand_UpdateAvatarUrl;
    void OnReadOnlySuccess(const ReadOnly::Result& result);
    void OnReadOnlyFail();
    void OnReadOnlyTimeOut();
    void OnAccountSuccess(const Account::Result& result);
    void OnAccountFail();
    void OnAccountTimeOut();
    void OnNameSuccess(const Name::Result& result);
    void OnNameFail(const Platform::BackendError& error);
    void OnNameTimeOut();
    void OnAvatarSuccess(const Avatar::Result& result);
    void OnAvatarFail();
    void OnAvatarTimeOut();

    std::unique_ptr<ReadOnly> _command_GetPlayerReadOnlyData;
    std::unique_ptr<Account> _command_AccountInfoGet;
    std::unique_ptr<Name> _command_UpdateTitleDisplayName;
    std::unique_ptr<Avatar> _command_UpdateAvatarUrl;
};

}  // namespace Tessaly::Swishvale::Backend
