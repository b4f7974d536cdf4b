#pragma once

#include <string>

#include "common/LeaderboardType.h"
#include "events/presentation/leaderboard/LeaderboardMenuModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelView;

// The Home tab's leaderboard screen "LeaderboardMenuView": the Crown and Ring tabs (the tab
// not shown wears the disabled look and takes the press; the shown one takes none), the
// board's colour, the statistic's label, what resets and when, the last-results and
// rewards-table buttons, and the table. Waiting indicators stand on the tabs (switched after
// a routine's wait), on the last-results button and over the table. Every press plays the
// click clip and the soft haptic before its event.
class LeaderboardMenuView : public Tessaly::Mvc::KView<LeaderboardMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LeaderboardMenuView"
    static constexpr const char* BTN_CROWN = "BtnCrown";
    static constexpr const char* BTN_RING = "BtnRing";
    static constexpr const char* BTN_LAST_RESULTS = "BtnLastResults";
    static constexpr const char* BTN_REWARD_TABLE = "BtnRewardTable";
    static constexpr const char* FINISHED = "Finished!";
    static constexpr const char* RESET_INFO_SUFFIX = "s will reset when the time is up.";

    Core::KEventHandler<> OnBtnCrownClickedEvent;
    Core::KEventHandler<> OnBtnRingClickedEvent;
    Core::KEventHandler<> OnBtnLastResultsClickedEvent;
    Core::KEventHandler<> OnBtnRewardTableClickedEvent;

    struct SceneReferences {
        Platform::Text* TxtTimeLeft = nullptr;
        Platform::Text* TxtResetInfo = nullptr;
        Platform::Text* TxtStatLabel = nullptr;
        Platform::Image* ImgBackground = nullptr;
        UI::Controls::KButton* BtnCrown = nullptr;
        UI::Controls::KButton* BtnRing = nullptr;
        UI::Controls::KButton* BtnLastResults = nullptr;
        UI::Controls::KButton* BtnRewardTable = nullptr;
        Platform::SceneObject* GoBtnCrownWaitingResponse = nullptr;
        Platform::SceneObject* GoBtnRingWaitingResponse = nullptr;
        Platform::SceneObject* GoBtnLastResultsWaitingResponse = nullptr;
        LeaderboardEntityPanelView* EntityPanelView = nullptr;
        Platform::SceneObject* GoEntityPanelWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    LeaderboardEntityPanelView* EntityPanelView() const { return _references.EntityPanelView; }

    // The reset line's and the label's words for a tab.
    static std::string ResetInfo(Common::LeaderboardType type);
    static std::string StatLabel(Common::LeaderboardType type);

    // Background, tabs, reset line, label and time left for the tab.
    void RefreshLeaderboard(Common::LeaderboardType type);
    void RefreshLeaderboardButtons(Common::LeaderboardType type);
    void RefreshLeaderboardBackground(Common::LeaderboardType type);
    // "Finished!" once the reset has passed (or none is known), else days, hours, minutes.
    void RefreshTimer(Common::LeaderboardType type);

    void SetEntityPanelWaitingResponseActive(bool active);
    void SetLastResultsWaitingResponseActive(bool active);
    // Both tab indicators, after `delay` seconds (a frame at least). Overlapping calls are
    // not cancelled: the last to finish decides.
    void SetLeaderboardButtonsWaitingResponseActive(bool active, float delay);

    void OnBtnCrownClicked();
    void OnBtnRingClicked();
    void OnBtnLastResultsClicked();
    void OnBtnRewardTableClicked();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Routine SetLeaderboardButtonsWaitingResponseActiveRoutine(bool active, float delay);

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Events
