#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/KViewTemplate.h"
#include "passes/application/TasksPopupData.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

class BigMissionController;
class BigMissionView;
class NormalMissionController;

// "TasksPopup", the missions: the big mission over one row per active mission (gold rewards
// first, then gems, keeping the list's order within each; a mission whose first reward is no
// currency comes last) and the countdown to the next local midnight. A new set of missions
// while it is open builds it again; every task claim refreshes the rows.
class TasksPopup : public Tessaly::UI::KPopup<Data::TasksPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "TasksPopup"
    static constexpr const char* BTN_HIDE = "Btn_Hide";
    static constexpr const char* FINISHED = "Finished!";

    struct SceneReferences {
        UI::Controls::KButton* BtnHide = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
        Platform::SceneObject* ContentContainer = nullptr;
        // The row template's name ("NormalMissionView").
        std::string MissionTemplate;
        Passes::BigMissionView* BigMissionView = nullptr;
    };

    TasksPopup();
    ~TasksPopup() override;

    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    const std::vector<std::unique_ptr<NormalMissionController>>& MissionControllers() const {
        return _missionControllers;
    }

    // Releases the rows of an earlier build and builds them from the active missions.
    void Build();
    void WriteTimeLeft();
    // The text of `seconds` left until midnight.
    static std::string TimeLeftText(double seconds);
    void OnBtnHideClicked() { Hide(); }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Release();
    void RefreshRows();

    SceneReferences _references;
    std::vector<std::unique_ptr<NormalMissionController>> _missionControllers;
    std::unique_ptr<BigMissionController> _bigMissionController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
