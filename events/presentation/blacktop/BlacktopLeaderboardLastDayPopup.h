/*
 * Declares a popup that switches between a leaderboard section and a notice, together with the
 * scene objects it drives. The scene objects are handed in through SetSceneReferences, which has
 * to happen before the popup is shown, while the panel controller is made and owned by the popup
 * itself.
 */
#pragma once

#include <memory>

#include "events/presentation/blacktop/BlacktopPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelController;
class LeaderboardEntityPanelView;

// "BlacktopLeaderboardLastDayPopup": one court's leaderboard of the previous period, shown only
// for a court the player joined then, with a leaderboard that has rows; otherwise the notice
// that there is nothing to show.
class BlacktopLeaderboardLastDayPopup : public Tessaly::UI::KPopup<BlacktopLeaderboardLastDayPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopLeaderboardLastDayPopup"
    static constexpr const char* POPUP_NAME = "BlacktopLeaderboardLastDayPopup";
    static constexpr const char* BTN_WITH_DATA_HIDE = "BtnWithDataHide";
    static constexpr const char* BTN_NO_DATA_HIDE = "BtnNoDataHide";

    // Plain pointers to objects the popup does not own or delete. Each starts as null; the buttons
    // are checked before use.
    struct SceneReferences {
        Platform::SceneObject* GoWithDataContainer = nullptr;
        Platform::SceneObject* GoNoDataContainer = nullptr;
        Platform::SceneObject* GoNoDataContentContainer = nullptr;
        LeaderboardEntityPanelView* EntityPanelView = nullptr;
        UI::Controls::KButton* BtnWithDataHide = nullptr;
        UI::Controls::KButton* BtnNoDataHide = nullptr;
    };
    // Defined in the source file, where the panel controller's type is complete; the unique_ptr
    // below could not destroy a type that is only declared here.
    BlacktopLeaderboardLastDayPopup();
    ~BlacktopLeaderboardLastDayPopup() override;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    // Null until the data section has been built, and again after the popup hides, so callers must
    // check.
    const LeaderboardEntityPanelController* EntityPanelController() const {
        return _entityPanelController.get();
    }

    void Init();
    // Reads the popup's data and the manager afresh at each call and changes nothing.
    bool AllowShowDataSection() const;
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitDataSection();
    void InitNoDataSection();

    SceneReferences _references;
    std::unique_ptr<LeaderboardEntityPanelController> _entityPanelController;
};

}  // namespace Tessaly::Swishvale::Events
