/*
 * Sets up a lobby in which the play-area menu and its court cards can be driven without a loaded
 * lobby scene file. The fixture's constructor loads the player data, fills the manager slots and
 * writes default courts, level and coins; a test then adjusts these through the static setters and
 * calls Build, which starts the court manager and creates the view and its controller.
 * OpenCourtMenu comes after that, and the card, press and analytics helpers work on the result.
 * The setters write into the shared repositories, which the managers under test also use, so their
 * order relative to Build matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/popups/CapturePopup.h"
#include "matchmaking/RecordingMatchmakingManager.h"
#include "app/RepositoryContainer.h"
#include "framework/utilities/KHtmlColor.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/data/CourtStateDataRepository.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/presentation/courtmenu/NormalModeMenuController.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtController.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtView.h"
#include "lobby/presentation/courtmenu/NormalModeMenuView.h"
#include "lobby/presentation/playarea/PlayAreaMenuController.h"
#include "lobby/presentation/playarea/PlayAreaMenuTrainingButtonView.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/gameend/lastchance/LastChanceTestSupport.h"
#include "matchmaking/presentation/SearchScreenTestSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Analytics.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "services/analytics/AnalyticService.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/popups/NotEnoughCoinPopupData.h"

namespace Tessaly::Swishvale::Lobby::Testing {

using Matchmaking::Testing::FRAME;

using Swishvale::Testing::RecordingMatchmakingManager;

// Keeps the record it was last shown with.
using CaptureCoinPopup = Swishvale::Testing::CapturePopup<Common::Presentation::NotEnoughCoinPopupData>;

// One court of the test ladder.
struct CourtRow {
    std::string Id;
    int RequiredLevel = 1;
    // The entry price in "GO". SetCourts also derives the reward from it, at twice this amount.
    int Fee = 0;
    bool AllowEntryWithAd = false;
    bool AllowShowComingSoon = false;
};

// The play-area menu placed on a running lobby scene with its lobby manager container (Init
// and Launch), over the level, currency, court and a recording matchmaking manager, the
// test's advert manager and a popup manager holding the not-enough-coin popup, with the
// "Level", "Currency" and "CourtState" player files of a fresh data folder and the analytics
// service. The courts are "1" (level 1, fee 10), "2" (level 3, fee 50, advert entry), "3"
// (level 6, fee 100), "4" and "5" (levels 9 and 12): a row wider than its view, unless a test
// sets others before Build.
class LobbyMenuFixture : public Matchmaking::Testing::SearchScreenFixture {
protected:
    using Slot = App::AppManagerSlot;

    LobbyMenuFixture() {
        // The load comes first because SetLevel, SetCoins and SetCourts, at the end of this
        // constructor, write over the loaded data.
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        for (auto* info :
             {players.GetRepositoryInfo(players.Get<App::RepositorySlot::Level>()), players.GetRepositoryInfo(players.Get<App::RepositorySlot::Currency>()),
              players.GetRepositoryInfo(players.Get<App::RepositorySlot::CourtState>())})
            players.LoadRepository(*info);
        auto analytics = std::make_unique<Infrastructure::Services::Analytics::AnalyticService>();
        analytics->Build();
        analytics->Begin();
        services->Set<App::ServiceSlot::Analytic>(std::move(analytics));
        ads =
            managers->Object().CreateChild("AdManager")->AddBehaviour<Matchmaking::Testing::TestAdManager>();
        // Adverts start out unavailable, so a test of the advert entry has to switch this on
        // itself.
        ads->available = false;
        managers->SetSceneManagers(ads, appState);
        managers->Set<Slot::Level>(std::make_unique<Application::Managers::LevelManager>());
        managers->Set<Slot::Currency>(std::make_unique<Application::Managers::CurrencyManager>());
        managers->Set<Slot::Court>(std::make_unique<Application::Managers::CourtManager>());
        // The recording manager is built before its ownership moves into the slot. The raw pointer
        // is kept first, because the local is empty after the move; "this->" is needed since the
        // local hides the member of the same name.
        auto matchmaking = std::make_unique<RecordingMatchmakingManager>();
        matchmaking->Build();
        this->matchmaking = matchmaking.get();
        managers->Set<Slot::Matchmaking>(std::move(matchmaking));
        managers->Set<Slot::Popup>(std::make_unique<Application::Managers::PopupManager>());
        Application::Managers::PopupManager* popups = managers->Get<Slot::Popup>();
        Platform::SceneObject* holder = Platform::SceneObject::Create("PopupContainer");
        Platform::SceneObject* object =
            holder->CreateChild(Application::Helpers::PopupHelper::NOT_ENOUGH_COIN_POPUP);
        // The popup is switched off and complete with its event handler before its holder goes to
        // SetContainer and Init, so the manager starts with a hidden popup already in place.
        object->SetActive(false);
        coinPopup = object->AddBehaviour<CaptureCoinPopup>();
        coinPopup->SetAnimEventHandler(object->AddBehaviour<UI::KPopupAnimEventHandler>());
        popups->SetContainer(std::vector<Platform::Transform*>{&holder->GetTransform()});
        popups->Init();
        SetPlayNormalModeComplete(true);
        SetCourts({{"1", 1, 10}, {"2", 3, 50, true}, {"3", 6, 100}, {"4", 9, 200}, {"5", 12, 300}});
        // With level 3 the player meets the requirements of courts "1" and "2" but not of "3",
        // which needs level 6. The 1000 coins cover even the highest fee of 300, so a test of the
        // coin popup must lower them.
        SetLevel(3);
        SetCoins(1000);
        Platform::Device::SetInternetReachability(
            Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~LobbyMenuFixture() override {
        // The controller is shut down before the lobby container it was built over. Both checks
        // are needed because a test may end without a completed Build, which leaves these null.
        if (controller) controller->DeInit();
        if (lobbyContainer) lobbyContainer->DeInit();
    }

    static void SetCourts(const std::vector<CourtRow>& rows) {
        // The configs and the player's court states are both emptied and refilled together, so
        // each row ends up with one entry in each list and a second call replaces the ladder
        // instead of extending it.
        Courts().CourtConfigInfoDataList.clear();
        auto& states =
            App::RepositoryContainer::Instance().Get<App::RepositorySlot::CourtState>()->DataCollection()->CourtStateInfoDataList;
        states.clear();
        for (const CourtRow& row : rows) {
            Data::CourtConfigInfoData court;
            court.Id = row.Id;
            court.CourtEntryRequirementsConfig.RequiredLevel = row.RequiredLevel;
            court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig = {"GO", row.Fee};
            // The row {"2", 3, 50, true} gives a fee of 50, a reward of 100 and 3 crowns.
            court.RewardConfig.CurrencyRewardConfigList = {{"GO", 2 * row.Fee}};
            court.RewardConfig.LeaderboardStatisticsConfigList = {{"Crown", 3}};
            court.AllowEntryWithAd = row.AllowEntryWithAd;
            court.AllowShowComingSoon = row.AllowShowComingSoon;
            Courts().CourtConfigInfoDataList.push_back(court);
            states.push_back({row.Id, false});
        }
    }
    static void SetLevel(int level) {
        // This writes the stored value directly and does not go through the level manager;
        // SetCoins does the same for the currency.
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = level;
    }
    static void SetCoins(int coins) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value = coins;
    }
    // Gives a reference into the stored list, so a test can change the state in place. It must not
    // be kept across SetCourts, which clears that list. An unknown id throws instead of returning
    // a stand-alone entry.
    static Data::CourtStateInfoData& State(const std::string& id) {
        for (auto& state :
             App::RepositoryContainer::Instance().Get<App::RepositorySlot::CourtState>()->DataCollection()->CourtStateInfoDataList)
            if (state.Id == id) return state;
        throw std::logic_error("no court state " + id);
    }

    // Begins the court manager (courts reached now count as animated, the target is the
    // last unlocked court), places the lobby and the play area, and makes its controller.
    void Build() {
        // The court manager begins with the level and courts as they are at this point, so a test
        // sets its own before calling Build.
        managers->Get<Slot::Court>()->Begin();
        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        lobbyContainer = Platform::SceneObject::Create(LobbyManagerContainer::OBJECT_NAME)
                             ->AddBehaviour<LobbyManagerContainer>();
        lobbyContainer->Init();
        lobbyContainer->Launch();
        const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        view = factory.PlaceView<PlayAreaMenuView>(scene);
        // A failed assertion returns from Build alone, not from the test; the controller then
        // stays null, which the destructor allows for.
        ASSERT_NE(view, nullptr);
        // The view is hidden and given one frame before it gets its controller, so the menu first
        // appears through the controller's Show.
        view->Object().SetActive(false);
        engine.Tick(FRAME);
        controller =
            factory.CreateController<PlayAreaMenuController>(factory.CreateModel<PlayAreaMenuModel>(), view);
    }
    Application::Managers::LobbyManager& Lobby() const { return *lobbyContainer->Lobby(); }
    // The lobby on the court menu: shown, the row's snap and one more frame run.
    void OpenCourtMenu() {
        controller->Show();
        Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
        for (int i = 0; i < 3; ++i) engine.Tick(FRAME);
    }

    NormalModeMenuView& CourtMenu() const { return *view->NormalModeMenuView(); }
    NormalModeMenuCourtView& Card(const std::string& id) const {
        // The card is looked up by the name the view class itself derives from the id, so the
        // tests do not repeat the naming rule. A missing card throws with its id rather than
        // handing out a null reference.
        Platform::SceneObject* card =
            CourtMenu().CourtContainer()->FindChild(NormalModeMenuCourtView::CardName(id));
        if (card == nullptr) throw std::logic_error("no card " + id);
        return *card->Get<NormalModeMenuCourtView>();
    }
    const NormalModeMenuCourtView::SceneReferences& Parts(const std::string& id) const {
        return Card(id).References();
    }
    // The card's left edge in the scroll view's local units.
    float CardLeft(const std::string& id) const {
        // The card's world position is converted into the space of the scroll rect, which stays
        // put while the row moves, so the result changes as the row scrolls. Depth is dropped.
        const Platform::Vec3 world = Card(id).Object().GetTransform().Position();
        return CourtMenu().References().ScrollRectCourt->GetTransform().WorldToLocal({world.x, world.y}).x;
    }
    // Presses a KButton and runs past its click delay.
    void Press(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        // A click sent from code does not depend on what is visible, so this check keeps a test
        // from pressing a button the player could not reach.
        ASSERT_TRUE(button->Object().ActiveInHierarchy()) << button->Object().Name() << " is hidden";
        button->Button()->Click();
        // The button acts only after its click delay; the extra 0.05 s carries the run past it.
        engine.RunFor(UI::Controls::KButton::CLICK_DELAY + 0.05, FRAME);
    }
    // Events of this name logged with this string parameter.
    static int Logged(const std::string& name, const std::string& parameter, const std::string& value) {
        int count = 0;
        // The count covers everything logged since the log was last cleared, including events from
        // the set-up, so tests clear it or compare before and after. Name, parameter and value
        // must all match.
        for (const auto& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != name) continue;
            for (const auto& p : event.parameters)
                if (p == Platform::AnalyticsParameter{parameter, value}) ++count;
        }
        return count;
    }
    static int AdClicks(const std::string& button) {
        // Gives the same count as Logged("ad_click", "Button", button).
        int count = 0;
        for (const auto& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != "ad_click") continue;
            for (const auto& parameter : event.parameters)
                if (parameter == Platform::AnalyticsParameter{"Button", button}) ++count;
        }
        return count;
    }

    // These raw pointers do not own their objects. The first three are set by the constructor,
    // while the lobby container and the view stay null until Build.
    Matchmaking::Testing::TestAdManager* ads = nullptr;
    RecordingMatchmakingManager* matchmaking = nullptr;
    CaptureCoinPopup* coinPopup = nullptr;
    LobbyManagerContainer* lobbyContainer = nullptr;
    PlayAreaMenuView* view = nullptr;
    // Owned by the fixture and created last in Build, since it needs the view and the running
    // lobby.
    std::unique_ptr<PlayAreaMenuController> controller;
};

}  // namespace Tessaly::Swishvale::Lobby::Testing
