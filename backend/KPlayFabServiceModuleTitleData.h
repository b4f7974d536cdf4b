#pragma once

#include "backend/KPlayFabServiceModule.h"

namespace Tessaly::Swishvale::Backend {

// The title data; reports TitleDataModuleSuccess or TitleDataModuleFail.
class KPlayFabServiceModuleTitleData : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;

    void RequestTitleData() { OnRequestTitleData(); }

protected:
    virtual void OnRequestTitleData() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
