#pragma once

#include <memory>

#include "backend/KPlayFabServiceModuleTitleData.h"
#include "backend/api/PFCommand_TitleDataGet.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Backend {

// Fetches all title data in one call and leaves it in PlayFabTitleDataStore, where the config
// repositories read it; the version config goes on to PlayFabDataStore for the minimum-version
// check. Reports TitleDataModuleSuccess or, after resetting its command, TitleDataModuleFail.
class PlayFabServiceModuleTitleData : public KPlayFabServiceModuleTitleData {
public:
    using KPlayFabServiceModuleTitleData::KPlayFabServiceModuleTitleData;
    ~PlayFabServiceModuleTitleData() override;

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnRequestTitleData() override;

private:
    void OnRequestSuccess_TitleDataGet(Core::KEventSender sender,
                                       const PFCommand_TitleDataGet::SuccessEventArgs& e);
    void OnRequestFail_TitleDataGet(Core::KEventSender sender,
                                    const PFCommand_TitleDataGet::FailEventArgs& e);
    void OnRequestTimeOut_TitleDataGet(Core::KEventSender sender,
                                       const PFCommand_TitleDataGet::TimeOutEventArgs& e);

    std::unique_ptr<PFCommand_TitleDataGet> _command_TitleDataGet;
};

}  // namespace Tessaly::Swishvale::Backend
