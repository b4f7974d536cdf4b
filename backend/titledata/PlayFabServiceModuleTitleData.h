#pragma once

#include <memory>

#include "backend/KPlayFabServiceModuleTitleData.h"
#include "backend/api/PFCommand_TitleDataGet.h"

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
    void OnRequestTitleData() override;

private:
    void OnRequestSuccess_TitleDataGet(const Platform::PlayFab::GetTitleDataResult& result);
    void OnRequestFail_TitleDataGet();
    void OnRequestTimeOut_TitleDataGet();

    std::unique_ptr<PFCommand_TitleDataGet> _command_TitleDataGet;
};

}  // namespace Tessaly::Swishvale::Backend
