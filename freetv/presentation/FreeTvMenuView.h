#pragma once

#include <vector>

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

class FreeTvScreenBoxRepeatableUI;
class FreeTvScreenCardEpicUI;
class FreeTvScreenCharacterCardPackUI;
class FreeTvScreenGoldUI;

// The lobby's Free TV tab "FreeTvMenuView": its reward screens in one column
// ("ScreenContainer"), each given a fresh record of the Free TV data on every show, from the
// top: the repeatable boxes (one screen each, the last box first), the character card pack,
// the gold and the epic cards. The gold screen shows while the data has a gold ladder, and
// takes the renewed ladder when new data arrives while the tab is open; a used-up ladder
// sinks to the column's end. New data hands every screen its new record.
class FreeTvMenuView : public Tessaly::Mvc::KView<FreeTvMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvMenuView"

    static constexpr int BOX_SCREEN_COUNT = 3;

    struct SceneReferences {
        Platform::SceneObject* ScreenContainer = nullptr;
        FreeTV::FreeTvScreenGoldUI* FreeTvScreenGoldUI = nullptr;
        FreeTV::FreeTvScreenCharacterCardPackUI* FreeTvScreenCharacterCardPackUI = nullptr;
        std::vector<FreeTV::FreeTvScreenBoxRepeatableUI*> FreeTvScreenBoxRepeatableUIList;
        FreeTV::FreeTvScreenCardEpicUI* FreeTvScreenCardEpicUI = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    void DeInit();
    void InitGoldRewardUI();
    void InitRepeatableBoxRewardUI();
    void InitCharacterCardPackRewardUI();
    void InitCardEpicRewardUI();

protected:
    void OnShow() override { Init(); }
    void OnHide() override { DeInit(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void RefreshGoldRewardUI();
    void OnGetFreeTVRewardDataSuccess(Core::KEventSender sender,
                                      const Application::Managers::GetFreeTVRewardDataSuccessEventArgs& e);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::FreeTV
