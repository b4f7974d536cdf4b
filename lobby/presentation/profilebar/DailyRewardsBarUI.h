#pragma once

#include "framework/core/KBehaviour.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// The daily-rewards button of the lobby's top strip: it opens the daily-rewards popup while
// the daily rewards may be shown.
class DailyRewardsBarUI : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "DailyRewardsBarUI";
    static constexpr const char* BTN_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonDailyRewards;

    struct SceneReferences {
        UI::Controls::KButton* BtnDailyRewards = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Whether the daily-rewards manager allows its popup; false after the skip line while
    // there is no such manager.
    static bool AllowShowDailyRewards(const char* owner, const char* step);

    void OnBtnDailyRewardsClicked();

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Lobby
