/*
 * Builds the world the Blacktop screen tests run in and gives them short ways to act on it and
 * read it. SetUp stops the clock, loads the repositories, adds the managers, launches a lobby and
 * makes a canvas. A test then calls Initialize, which needs a user built by User, and after it
 * BuildMenu or BuildButton. The helpers write to the repository's own user data, and Refresh
 * points the menu's model at it, so a test can change the stored rows and redraw without another
 * backend answer. Logged and Sent count what the screens reported and requested.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/timing/DurationManager.h"
#include "events/application/BlacktopManager.h"
#include "events/application/data/BlacktopDataRepository.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "events/presentation/blacktop/BlacktopCountdown.h"
#include "events/presentation/blacktop/BlacktopCourtInfoModel.h"
#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "events/presentation/blacktop/BlacktopEntryModel.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "events/presentation/blacktop/BlacktopMenuController.h"
#include "events/presentation/blacktop/BlacktopMenuCourtController.h"
#include "events/presentation/blacktop/BlacktopMenuCourtStateViews.h"
#include "events/presentation/blacktop/BlacktopMenuCourtView.h"
#include "events/presentation/blacktop/BlacktopMenuView.h"
#include "framework/utilities/KHtmlColor.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonController.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/json/JsonCodec.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"

// The Blacktop menu, its court cards and the play area's Blacktop button over the shipped
// configuration (UnlockLevel 6, ActiveDuration 24 h, LastEntranceThreshold 1 h; courts "1" to
// "3" from levels 6, 10, 14), the Blacktop manager initialised by the test's answer.
namespace Tessaly::Swishvale::Testing {

using Application::Managers::BlacktopManager;
using Events::BlacktopCourtState;
using Events::BlacktopMenuCourtView;
using Platform::DateTime;
using Platform::Json;
using Slot = App::AppManagerSlot;

inline constexpr const char* INITIALIZE = "Blacktop_Initialize";
inline constexpr double DAY = 86400.0;
// Tuesday 2026-01-06 10:00Z.
inline constexpr std::int64_t NOW_MS = 1'767'693'600'000;

// Dates built from this follow the manual clock once SetUp has run, so a test that advances the
// clock also moves towards the ends of its rows.
inline DateTime Now() {
    return DateTime::UtcNow();
}

// The court always started an hour ago. A negative end puts it in the past: -60 is a court that
// ran for 59 minutes and ended a minute ago. Whether it is active is given separately and not
// derived from the dates.
inline Json Court(const std::string& id, bool active, double endsInSeconds, int rank = 0) {
    Data::BlacktopCourtData court;
    court.CourtId = id;
    court.IsActive = active;
    court.StartDate = Now().AddSeconds(-3600);
    court.EndDate = Now().AddSeconds(endsInSeconds);
    court.Rank = rank;
    return Platform::JsonCodec::Write(court);
}

// A period ending `endsInSeconds` from now, with these current rows and online counts.
inline Json User(double endsInSeconds, Json current = Json::array(), Json online = Json::array()) {
    // The start lies seven days before the end, so the period is always a week long. With three
    // days left it began four days ago, and with -10 it ended ten seconds ago.
    return {{"StartDate", Json(Now().AddSeconds(endsInSeconds - 7 * DAY))},
            {"EndDate", Json(Now().AddSeconds(endsInSeconds))},
            {"CurrentBlacktopData", {{"CourtDataList", current}}},
            {"PreviousBlacktopData", {{"CourtDataList", Json::array()}}},
            {"BlacktopCourtInfoDataList", online}};
}

// "RRGGBB" of a colour.
inline std::string RgbHex(const Platform::Color& c) {
    return Utilities::KHtmlColor::ToHexRGB(c);
}

class BlacktopMenuTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The clock is stopped before the managers are added and before a test builds its rows, so
        // all their dates count from the same moment.
        Platform::Clock::SetManual(NOW_MS);
        AddServicesWithAnalytics();
        LoadRepositories();
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        // The leaderboard repository is given the configured leaderboards here, after both
        // containers are loaded. The reward shown on a card is looked up by leaderboard name.
        players.Get<App::RepositorySlot::Leaderboard>()->InjectConfigData(
            App::ConfigRepositoryContainer::Instance()
                .Get<App::ConfigRepositorySlot::LeaderboardConfig>()
                ->DataCollection()
                ->LeaderboardConfigList);
        // Level 6 opens the Blacktop button and court 1 but not courts 2 and 3. Tests that need
        // another level set it themselves.
        SetLevel(6);
        Add<Slot::Level>();
        Add<Slot::Currency>();
        clock = Add<Slot::Duration>();
        menuState = Add<Slot::MenuState>();
        lobby = Platform::SceneObject::Create(Lobby::LobbyManagerContainer::OBJECT_NAME)
                    ->AddBehaviour<Lobby::LobbyManagerContainer>();
        lobby->Init();
        lobby->Launch();
        canvas = Platform::SceneObject::Create("Canvas");
        // The size matches the 1920 by 1080 picture of the screenshot test.
        Platform::RectTransform::Of(*canvas).SetSizeDelta({1920.0f, 1080.0f});
        UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
        // The button sends nothing while the device is offline, so the network is made reachable
        // for every test at the start.
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Events logged while the lobby launched are dropped, so Logged counts only what the test
        // causes.
        Platform::Analytics::ClearLoggedEvents();
    }
    void TearDown() override {
        // A test builds only the screens it needs, so each pointer may still be null. The
        // controllers are shut down before the lobby and the base fixture they were built on.
        if (menu) menu->DeInit();
        if (button) button->DeInit();
        if (lobby) lobby->DeInit();
        ProgressionTest::TearDown();
        // The system clock comes back last, so tests outside this fixture run on real time.
        Platform::Clock::UseSystem();
    }

    static void SetLevel(int level) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Level>()
            ->DataCollection()
            ->PlayerLevelData.Level = level;
    }
    // Returns the repository's own object and not a copy, so writes through it last. The user data
    // must already be there, which means after Initialize.
    static Data::BlacktopUserData& StoredUser() {
        auto& data = App::RepositoryContainer::Instance()
                         .Get<App::RepositorySlot::Blacktop>()
                         ->DataCollection()
                         ->BlacktopData;
        return *data.UserData;
    }
    // FromJson returns a value that tests true on an error, so false means that the JSON was read.
    // It writes into the stored object directly, without passing through the manager.
    static void SetUser(const Json& user) { ASSERT_FALSE(Platform::JsonCodec::FromJson(user, StoredUser())); }

    // The manager, its launch's initialize answered with `user`.
    void Initialize(const Json& user) {
        // The answer is queued before the manager is added, because adding it sends the initialise
        // request. The half second after that lets the answer arrive.
        AnswerNext("Success", 200, {{"BlacktopUserData", user}});
        blacktop = Add<Slot::Blacktop>();
        Run(0.5);
        ASSERT_TRUE(blacktop->IsBlacktopInitialized());
    }

    // The menu placed and initialised; Open refreshes it from the manager and shows it.
    void BuildMenu() {
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        menuView = factory.PlaceView<Events::BlacktopMenuView>(*canvas);
        ASSERT_NE(menuView, nullptr);
        // The view starts inactive, so that it is the controller's Show that makes it visible.
        menuView->Object().SetActive(false);
        menu = factory.CreateController<Events::BlacktopMenuController>(
            factory.CreateModel<Events::BlacktopMenuModel>(), menuView);
        // One controller is expected for each of the three configured courts.
        ASSERT_EQ(menu->CourtControllers().size(), 3u);
    }
    void Refresh() {
        // The model gets a pointer to the stored data, so a later edit is seen at the next refresh
        // without being copied over. The pointer is set again each time, before the refresh reads
        // it.
        menu->Model()->UserData = &StoredUser();
        menu->RefreshInnerMvcData();
    }
    void Open() {
        Refresh();
        menu->Show();
    }
    BlacktopMenuCourtView& Card(const std::string& id) const {
        Platform::SceneObject* card =
            menuView->CourtContainer()->FindChild(BlacktopMenuCourtView::CardName(id));
        // A missing card throws with its id, which names the court in the failure instead of
        // reading through a null pointer.
        if (card == nullptr) throw std::logic_error("no card " + id);
        return *card->Get<BlacktopMenuCourtView>();
    }
    const BlacktopMenuCourtView::SceneReferences& Parts(const std::string& id) const {
        return Card(id).References();
    }
    // The card's left edge in the list's view units.
    float CardLeft(const std::string& id) const {
        // The card's world position is turned into the scroll view's own units, so the result
        // changes as the list scrolls and can be compared with paddings and spacings.
        const Platform::Vec3 world = Card(id).Object().GetTransform().Position();
        return menuView->References().ScrollRectCourt->GetTransform().WorldToLocal({world.x, world.y}).x;
    }

    void BuildButton() {
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        buttonView = factory.PlaceView<Lobby::PlayAreaMenuBlacktopButtonView>(*canvas);
        ASSERT_NE(buttonView, nullptr);
        button = factory.CreateController<Lobby::PlayAreaMenuBlacktopButtonController>(
            factory.CreateModel<Lobby::PlayAreaMenuBlacktopButtonModel>(), buttonView);
    }
    const Lobby::PlayAreaMenuBlacktopButtonView::SceneReferences& ButtonParts() const {
        return buttonView->References();
    }
    bool Waiting() const { return ButtonParts().GoWaitingResponse->ActiveSelf(); }
    // This checks as well as reads. The locked button's visibility gives the answer, and every
    // image and text gradient in the container must agree with it, so a half-changed look fails
    // here even if the returned value is the expected one.
    bool LockedLook() const {
        bool locked = ButtonParts().BtnLocked->Object().ActiveSelf();
        for (Platform::Image* image :
             ButtonParts().LockedStateManipulationContainer->GetAllInChildren<Platform::Image>(true))
            EXPECT_EQ(RgbHex(image->GetColor()), locked ? "281779" : "FFFFFF") << image->Object().Name();
        for (Platform::TextGradient* gradient :
             ButtonParts().LockedStateManipulationContainer->GetAllInChildren<Platform::TextGradient>(true))
            EXPECT_EQ(gradient->GradientOn(), locked);
        return locked;
    }

    // Presses a KButton and runs past its click delay.
    void Press(UI::Controls::KButton* pressed) {
        ASSERT_NE(pressed, nullptr);
        // A hidden button fails here before the click, since a click sent straight to the button
        // would not prove that a player could reach it.
        ASSERT_TRUE(pressed->Object().ActiveInHierarchy()) << pressed->Object().Name() << " is hidden";
        pressed->Button()->Click();
        // A KButton acts only after its click delay, so the extra 0.05 seconds carries the run
        // past that moment.
        Run(UI::Controls::KButton::CLICK_DELAY + 0.05);
    }
    static int Logged(const std::string& name, const std::string& value) {
        int count = 0;
        for (const auto& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != name) continue;
            // Each comparison adds 1 when both the parameter's name and its value match, so an
            // event for another button adds nothing.
            for (const auto& p : event.parameters)
                count += p == Platform::AnalyticsParameter{"Menu_Button_Name", value};
        }
        return count;
    }
    int Sent(const char* name) const {
        int count = 0;
        // A call without a function name reads as empty text and is not counted. The total covers
        // the whole test, launch included, so expected numbers grow from one step to the next.
        for (const Json& call : FunctionCalls()) count += call.value("FunctionName", "") == name;
        return count;
    }

    // Null until Initialize or the test itself adds the manager, so helpers that use it come after
    // that.
    BlacktopManager* blacktop = nullptr;
    Application::Managers::DurationManager* clock = nullptr;
    Application::Managers::MenuStateManager* menuState = nullptr;
    Lobby::LobbyManagerContainer* lobby = nullptr;
    Platform::SceneObject* canvas = nullptr;
    Events::BlacktopMenuView* menuView = nullptr;
    // The fixture owns the two controllers, while the views are plain pointers to objects placed
    // on the canvas.
    std::unique_ptr<Events::BlacktopMenuController> menu;
    Lobby::PlayAreaMenuBlacktopButtonView* buttonView = nullptr;
    std::unique_ptr<Lobby::PlayAreaMenuBlacktopButtonController> button;
};

}  // namespace Tessaly::Swishvale::Testing
