/*
 * Builds a working World Tour menu on top of the box manager's fixture and gives tests short ways
 * to set its data, show it, press its buttons and reach its widgets. SetUp prepares the managers,
 * the lobby and a capturing popup; Begin, which a test calls itself, loads the configs and creates
 * the pass manager and the menu. After that, Record and SetTiers work on the manager's own data,
 * and Show passes it to the menu's model. The helpers that reach into the menu or the manager need
 * Begin to have run, and those for rows also need a Show.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/manager/BoxManagerTestSupport.h"
#include "boxes/presentation/BoxPurchaseInfoPopupData.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "passes/application/DailyPassManager.h"
#include "passes/data/DailyPassDataTestSupport.h"
#include "passes/presentation/DailyPassMenuController.h"
#include "passes/presentation/DailyPassMenuView.h"
#include "passes/presentation/DailyPassTierEntityController.h"
#include "passes/presentation/DailyPassTierEntityView.h"
#include "passes/presentation/DailyPassTierItemRewardUIs.h"
#include "passes/presentation/DailyPassTierListController.h"
#include "passes/presentation/DailyPassTierRewardUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/CapturePopup.h"

namespace Tessaly::Swishvale::Testing {

// The box manager's fixture with the level, stats and daily pass managers, a lobby manager,
// "BoxPurchaseInfoPopup" captured in the popup container, and the World Tour menu placed on
// a 1920 x 1080 canvas with its controller. World Tour runs 3 active days of 7, registered
// a day ago; its five tiers need 10, 20, 30, 40 and 50 and pay 10 gold, but the fourth pays
// gems and the fifth a box.
class DailyPassMenuTest : public BoxManagerTest {
protected:
    using Json = Platform::Json;
    using BoxInfoPopup = CapturePopup<Data::BoxPurchaseInfoPopupData>;

    // The function shares its name with the namespace Passes. A name before :: is looked up only
    // among namespaces, types and templates, so Passes::X inside this class still means the
    // namespace; the same goes for Lobby() below.
    static Json Passes() {
        Json worldTour = Data::Testing::DailyPass("WorldTour", 3, 4, {10, 20, 30, 40, 50});
        // Indices count from 0, so 3 and 4 are the fourth and fifth tiers. BoxWidget relies on the
        // box staying at index 4.
        worldTour["TierDataList"][3]["RewardData"] = {{"Type", "GM"}, {"Amount", 25}};
        worldTour["TierDataList"][4]["RewardData"] = {{"Type", "Box"}, {"Amount", 1}, {"BoxId", "StoreBox"}};
        return Json::array({worldTour});
    }

    void SetUp() override {
        Platform::Clock::SetLocalOffsetMinutes(60);
        BoxManagerTest::SetUp();
        Start();
        Add<App::AppManagerSlot::Level>();
        Add<App::AppManagerSlot::Stats>();
        Repositories().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = 3;
        lobbyContainer = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                             ->AddBehaviour<Lobby::LobbyManagerContainer>();
        lobbyContainer->Init();
        lobbyContainer->Launch();
        // The captured popup is made beside the reward popup, so one parent can serve as the
        // container. It is created inactive and is in place before the popup manager is given that
        // container and initialised.
        Platform::SceneObject* popups = rewardPopup->Object().Parent();
        Platform::SceneObject* object = popups->CreateChild("BoxPurchaseInfoPopup");
        object->SetActive(false);
        boxInfo = object->AddBehaviour<BoxInfoPopup>();
        boxInfo->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        auto* popupManager = managers->Get<App::AppManagerSlot::Popup>();
        popupManager->SetContainer({&popups->GetTransform()});
        popupManager->Init();
    }

    // Kept apart from SetUp so that a test can choose the box's rarity before the configs are
    // loaded, and so that a test needing no menu can leave it out.
    void Begin(const std::string& boxRarity = "Rare") {
        Json boxes = ManagerBoxConfig();
        for (Json& box : boxes["DefaultBoxConfigList"])
            if (box["Id"] == "StoreBox") box["Rarity"] = boxRarity;
        title.Set("BoxConfig_v4", boxes);
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>()->Load();
        std::map<std::string, std::string> table{
            {"DailyPassConfig_v4", Data::Testing::DailyPassTitleData(Passes())}};
        Backend::PlayFabTitleDataStore::Save(&table);
        // The config is loaded before the user data repositories, and the pass manager is added
        // only after those and the register day are ready.
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::DailyPassConfig>()->Load();
        Repositories().Get<App::RepositorySlot::DailyPass>()->Load();
        Repositories().Get<App::RepositorySlot::DailyPassAnimation>()->Load();
        // Yesterday at 09:00 local time. Taking off 60 minutes and marking the result as UTC gives
        // 08:00Z, so the 60 has to match the offset set in SetUp.
        const Platform::DateTime local = Platform::DateTime::Now().Date().AddHours(9).AddDays(-1);
        Repositories().Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData.CareerData.RegisterDay =
            local.AddMinutes(-60).WithKind(Platform::DateTimeKind::Utc);
        passes = Add<App::AppManagerSlot::DailyPass>();

        Platform::SceneObject& canvas = *Platform::SceneObject::Create("Canvas");
        Platform::RectTransform::Of(canvas).SetSizeDelta({1920.0f, 1080.0f});
        view = Mvc::MvcFactory::Instance().PlaceView<Passes::WorldTourMenuView>(canvas);
        // Hidden from the start, so that the first Show is what opens it.
        view->Object().SetActive(false);
        std::shared_ptr<Passes::DailyPassMenuModel> model =
            Mvc::MvcFactory::Instance().CreateModel<Passes::WorldTourMenuModel>();
        // The model is held through its base type and the view is cast to its base, so the
        // controller receives both as the types the daily pass menus share.
        menu = Mvc::MvcFactory::Instance().CreateController<Passes::WorldTourMenuController>(
            model, static_cast<Passes::DailyPassMenuView*>(view));
    }
    void TearDown() override {
        // The menu is null when a test never called Begin. DeInit comes before the base TearDown,
        // so the menu lets go while the managers and the scene are still there; the controller
        // itself is destroyed later, with the fixture.
        if (menu) menu->DeInit();
        BoxManagerTest::TearDown();
    }

    static App::RepositoryContainer& Repositories() { return App::RepositoryContainer::Instance(); }
    // Returns the manager's own record by reference, so writes through it reach the manager. The
    // pointer is dereferenced unchecked, so Begin must have run.
    Data::DailyPassUserData& Record() {
        return *passes->GetDailyPassUserData(Data::DailyPassType::WorldTour);
    }
    // Each tier's (value, completed, claimed).
    void SetTiers(const std::vector<Data::DailyPassTierUserData>& tiers) {
        // Replaces the whole list, so a test has to give every tier. A menu that is already open
        // does not take the change from here; the next Show passes it on.
        Record().TierUserDataList = tiers;
    }

    void Show(bool fromEvents = false) {
        menu->Model()->DailyPassUserData = Record();
        menu->Model()->IsOpenedFromEventsMenu = fromEvents;
        menu->Show();
        // Long enough for the rows to appear and short enough that an unlock animation started by
        // the show is still playing when a test looks.
        Run(0.3);
    }
    Application::Managers::LobbyManager& Lobby() { return *lobbyContainer->Lobby(); }
    const std::vector<std::unique_ptr<Passes::DailyPassTierEntityController>>& Rows() const {
        return menu->TierListController()->Rows();
    }
    const Passes::DailyPassTierEntityView::SceneReferences& Row(std::size_t index) const {
        // at() throws for a row that does not exist, so a menu with too few rows fails the test
        // instead of reading past the end.
        return Rows().at(index)->View()->References();
    }
    const Passes::DailyPassTierRewardUI::SceneReferences& Reward(std::size_t index) const {
        return Row(index).RewardUI->References();
    }
    void Press(UI::Controls::KButton* button) {
        // An ASSERT leaves only this helper: the failure is recorded, and the calling test goes on
        // with its next line.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is hidden";
        button->Object().Get<Platform::Button>()->Click();
        // KButton acts on a click after its delay, so the extra 0.05 s makes sure the handler has
        // run before Press returns.
        Run(UI::Controls::KButton::CLICK_DELAY + 0.05);
    }

    // The box tier's widget, made in its reward group.
    const Passes::DailyPassTierBoxRewardUI* BoxWidget() const {
        const Platform::SceneObject& group = Reward(4).RewardGroup->Object();
        // Null when the group does not hold exactly one child, or when that child is not a box
        // widget, so callers assert on the result first.
        return group.Children().size() == 1 ? group.Children()[0]->Get<Passes::DailyPassTierBoxRewardUI>()
                                            : nullptr;
    }
    static std::vector<int> ActiveLabels(const Passes::DailyPassTierBoxRewardUI& box) {
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i)
            if (box.References().RarityLabels[i]->ActiveSelf()) shown.push_back(i);
        return shown;
    }
    // On the events screen's World Tour page: the clock half an hour past the cycle's end
    // (still claimable), then past the extra hour.
    void LeaveAfterTheExtraTime(bool fromEvents) {
        Lobby().ChangeHomeMenu(Lobby::HomeMenu::Events);
        Lobby().ChangeEventsMenu(Lobby::EventsMenu::WorldTour);
        Show(fromEvents);
        // Taken after Show, so that time spent showing the menu is not counted into the jump.
        // Advancing by left + 1800 s puts the clock 30 minutes past EndDate.
        const double left = Record().EndDate.SecondsSince(Platform::DateTime::Now());
        Platform::Clock::Advance(left + 1800.0);
        Run(1.1);
        EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::Events) << "claimable during the extra hour";
        // The text follows the cycle's end, so it already reads as finished while rewards can
        // still be claimed.
        EXPECT_EQ(view->References().TxtTimeLeft->GetText(), "Finished!");
        // The second half hour completes the extra 3600 s. Where the menu goes next is left for
        // the calling test to check, since it depends on fromEvents.
        Platform::Clock::Advance(1800.0);
        Run(1.1);
    }

    // The fixture owns only the menu; the other members are plain pointers that it does not
    // delete. SetUp fills lobbyContainer and boxInfo, while passes, view and menu stay null until
    // Begin.
    Application::Managers::DailyPassManager* passes = nullptr;
    Lobby::LobbyManagerContainer* lobbyContainer = nullptr;
    BoxInfoPopup* boxInfo = nullptr;
    Passes::WorldTourMenuView* view = nullptr;
    std::unique_ptr<Passes::WorldTourMenuController> menu;
};

}  // namespace Tessaly::Swishvale::Testing
