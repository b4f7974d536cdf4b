/*
 * Writes a small tasks configuration as JSON, saves it to the title data store, and only then
 * starts the managers and places the popup they drive. After that a test opens the popup, reports
 * progress or presses a button, and reads the outcome from the rows' scene references. The helpers
 * after SetUp work through the pointers it fills, so they cannot be used before it has run.
 * Waiting is part of Open and Press, so a test can check the scene as soon as they return.
 */
#pragma once

#include <map>
#include <string>

#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "common/IncreaseTaskProgressData.h"
#include "passes/application/TasksManager.h"
#include "passes/application/TasksPopupData.h"
#include "passes/application/data/TasksDataRepository.h"
#include "passes/presentation/BigMissionView.h"
#include "passes/presentation/NormalMissionController.h"
#include "passes/presentation/NormalMissionView.h"
#include "passes/presentation/TasksPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"

namespace Tessaly::Swishvale::Testing {

// The box manager's fixture (reward, card, box and popup managers on the local backend) with
// the tasks manager over one initial group of five missions and "TasksPopup" in the popup
// container:
//   gems_a   PlayMatch 1, 5 gems        gold_b  PlayMatch 1, 100 gold
//   gems_c   WinMatch 5, 7 gems         gold_d  WinMatch 5, 50 gold then a box
//   box_e    PlayMatch 2, a box then 100 gold (its first reward is no currency)
// and 300 gold as the big reward. Gold scales by 2 × the day weight (clamps 3 and 10).
class TasksPopupTest : public BoxManagerTest {
protected:
    using Json = Platform::Json;

    // The description is built from the id, so a row's text can be predicted: "gems_a" gives
    // "Mission gems_a".
    static Json Mission(const std::string& id, const char* subType, int required, Json rewards) {
        return {{"Id", id},
                {"TaskSubType", subType},
                {"RequiredValue", required},
                {"TaskDescription", "Mission " + id},
                {"RewardConfigList", std::move(rewards)}};
    }
    static Json Currency(const char* code, int value) {
        return {{"RewardType", "VC"}, {"Value", value}, {"VCType", code}};
    }
    static Json StoreBox() { return {{"RewardType", "Box"}, {"Value", 1}, {"BoxId", "StoreBox"}}; }

    static std::string TasksTitleData() {
        Json missions = Json::array({
            Mission("gems_a", "PlayMatch", 1, Json::array({Currency("GM", 5)})),
            Mission("gold_b", "PlayMatch", 1, Json::array({Currency("GO", 100)})),
            Mission("gems_c", "WinMatch", 5, Json::array({Currency("GM", 7)})),
            Mission("gold_d", "WinMatch", 5, Json::array({Currency("GO", 50), StoreBox()})),
            Mission("box_e", "PlayMatch", 2, Json::array({StoreBox(), Currency("GO", 100)})),
        });
        // The ids are collected from the missions themselves, in the same order, so the initial
        // and the looping group cannot drift from the list. The Count of 5 below is written by
        // hand and has to be changed along with the missions.
        Json ids = Json::array();
        for (const Json& mission : missions) ids.push_back(mission["Id"]);
        Json container = {
            {"RewardMultiplier", 2},
            {"RewardDayMinClamp", 3},
            {"RewardDayClamp", 10},
            {"MissionEngagementTypeCountDataList", Json::array({{{"EngagementType", 0}, {"Count", 5}}})},
            {"InitialMissionsIdConfigList",
             Json::array({{{"MissionsDayIndex", 0}, {"EngagementMissionIdList", ids}}})},
            {"LoopingMissionsIdConfigList",
             Json::array({{{"MissionsDayIndex", 0}, {"EngagementMissionIdList", ids}}})},
            {"BigRewardConfigDataList", Json::array({Currency("GO", 300)})},
            {"EngagementMissionConfigDataList", missions}};
        return Json{{"MissionConfigDataContainer", container}}.dump();
    }

    void SetUp() override {
        // A zero offset makes the local day the UTC day, so day boundaries do not depend on the
        // machine's time zone.
        Platform::Clock::SetLocalOffsetMinutes(0);
        std::map<std::string, std::string> table{{"TasksConfig_v2", TasksTitleData()}};
        // The table is stored before the base set-up and Start run, so the configuration is in
        // place when the tasks manager is added.
        Backend::PlayFabTitleDataStore::Save(&table);
        BoxManagerTest::SetUp();
        Start();
        tasks = Add<App::AppManagerSlot::Tasks>();
        // The popup becomes a sibling of the reward popup, and both already stand in the container
        // when the popup manager is set up on it.
        container = rewardPopup->Object().Parent();
        popup = Mvc::MvcFactory::Instance().PlaceView<Passes::TasksPopup>(*container);
        auto* popups = managers->Get<App::AppManagerSlot::Popup>();
        popups->SetContainer({&container->GetTransform()});
        popups->Init();
    }

    void Open() {
        managers->Get<App::AppManagerSlot::Popup>()->Show(
            Application::Managers::PopupManager::CreatePopupConfigData(
                Data::TasksPopupData::POPUP, std::make_shared<Data::TasksPopupData>(), true));
        // One frame past the show animation, so the popup is fully open when a test goes on.
        Run(Tessaly::UI::PopupFrame::SHOW_LENGTH + FRAME);
    }
    // Sends a plain record with no filter value, which suits the PlayMatch and WinMatch missions
    // here. PlayMatch with 1 is all that gems_a and gold_b require, but half of what box_e
    // requires.
    void Report(Data::TaskSubType subType, int value) {
        Data::IncreaseTaskProgressData report;
        report.TaskSubType = subType;
        report.Value = value;
        tasks->IncreaseTaskProgress(report);
    }
    // Moves the first mission start back instead of the clock (the login would expire).
    void StartedDaysAgo(int days) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Tasks>()
            ->DataCollection()
            ->InitialMissionsStartDate = Platform::DateTime::Today().AddDays(-days);
    }
    void Press(UI::Controls::KButton* button) {
        // A failed ASSERT leaves Press only; the calling test carries on after it.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is hidden";
        button->Object().Get<Platform::Button>()->Click();
        // The click's effect comes after CLICK_DELAY, so the wait runs slightly past it.
        Run(UI::Controls::KButton::CLICK_DELAY + 0.05);
    }

    // The rows' mission ids in the order they stand in the container.
    std::vector<std::string> RowOrder() const {
        std::vector<std::string> ids;
        for (const auto& row : popup->MissionControllers()) ids.push_back(row->Model()->TaskData.Id);
        return ids;
    }
    const Passes::MissionViewParts::SceneReferences& Row(const std::string& id) const {
        for (const auto& row : popup->MissionControllers())
            if (row->Model()->TaskData.Id == id) return row->View()->References();
        // The failure is not fatal and the function must still return a reference, so an empty
        // static object, which outlives the call, stands in for the row.
        ADD_FAILURE() << "no row " << id;
        static Passes::MissionViewParts::SceneReferences none;
        return none;
    }
    const Passes::MissionViewParts::SceneReferences& Big() const {
        return popup->References().BigMissionView->References();
    }

    // Borrowed pointers: SetUp fills them and nothing here deletes them.
    Application::Managers::TasksManager* tasks = nullptr;
    Platform::SceneObject* container = nullptr;
    Passes::TasksPopup* popup = nullptr;
};

}  // namespace Tessaly::Swishvale::Testing
