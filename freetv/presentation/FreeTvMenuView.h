#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "freetv/presentation/FreeTvMenuModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Application::Managers {
struct GetFreeTVRewardDataSuccessEventArgs;
}

namespace Tessaly::Swishvale::FreeTV {

class FreeTvScreenGoldUI;

// The lobby's Free TV tab "FreeTvMenuView": its reward screens in one column
// ("ScreenContainer"), each given a fresh record of the Free TV data on every show. The gold
// screen shows while the data has a gold ladder, and takes the renewed ladder when new data
// arrives while the tab is open; a used-up gold screen sinks to the column's end.
class FreeTvMenuView : public Tessaly::Mvc::KView<FreeTvMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvMenuView"

    struct SceneReferences {
        Platform::SceneObject* ScreenContainer = nullptr;
        FreeTV::FreeTvScreenGoldUI* FreeTvScreenGoldUI = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    void DeInit();
    void InitGoldRewardUI();
    void InitRepeatableBoxRewardUI();
    void InitCharacterCardPackRewardUI();

protected:
    void OnShow() override { Init(); }
    void OnHide() override { DeInit(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnGetFreeTVRewardDataSuccess(Core::KEventSender sender,
                                      const Application::Managers::GetFreeTVRewardDataSuccessEventArgs& e);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::FreeTV
