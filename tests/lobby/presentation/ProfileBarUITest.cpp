/*
 * Tests the strip of bars at the top of the lobby: which bars show in which menu state, what their
 * texts read and where their buttons lead. The fixture builds a real strip over the lobby
 * managers, and the tests drive it by changing menus, balances and events, then read the result
 * back from scene objects by name. A recurring rule is that a bar follows its events only while
 * shown and reads its data afresh on the next show. Tests therefore call Show first, and often
 * change data while the strip is hidden.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LobbyMenuTestSupport.h"
#include "app/StoreTestSupport.h"
#include "app/init/UrlConfig.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KMissing.h"
#include "lobby/presentation/profilebar/CoinBarUI.h"
#include "lobby/presentation/profilebar/ConnectBarUI.h"
#include "lobby/presentation/profilebar/CrownBarUI.h"
#include "lobby/presentation/profilebar/GemBarUI.h"
#include "lobby/presentation/profilebar/NewsletterBarUI.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "lobby/presentation/profilebar/RingBarUI.h"
#include "lobby/presentation/profilebar/XpBarUI.h"
#include "platform/sdk/Facebook.h"
#include "platform/widgets/Slider.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

// The strip built as the lobby root builds it, under its container, with the scene's lobby
// manager; the player at level 3 with 1000 coins.
class ProfileBarUITest : public LobbyMenuFixture {
protected:
    using Names = std::vector<std::string>;

    // The order matters: the tutorial manager and the launched lobby container have to exist
    // before the strip is built on top of them. The strip belongs to its scene object and the
    // fixture keeps only a plain pointer. It is built but not shown, so each test calls Show
    // itself.
    ProfileBarUITest() {
        // Its box-reward event refreshes the coin and gem bars.
        managers->Set<Slot::Tutorial>(std::make_unique<Application::Managers::TutorialManager>());
        lobbyContainer = Platform::SceneObject::Create(LobbyManagerContainer::OBJECT_NAME)
                             ->AddBehaviour<LobbyManagerContainer>();
        lobbyContainer->Init();
        lobbyContainer->Launch();
        Platform::SceneObject& container = UI::Controls::ScreenBuilder::Fill(
            *Platform::SceneObject::Create("LobbyView"), "ProfileBarUIContainer");
        strip = ProfileBarUI::Build(container);
        engine.Tick(FRAME);
    }

    // The strip's parts shown, in row order: "Back" for the store's back button, each bar by
    // its name without "BarUI".
    Names Shown() const {
        // Checks each part's own switch, not its parents'. An empty result after Hide therefore
        // means that the strip has switched its parts off one by one, not just itself.
        Names shown;
        for (const char* name :
             {"BackButtonContainer", "XpBarUI", "CoinBarUI", "GemBarUI", "CrownBarUI", "RingBarUI",
              "WinStreakBarUI", "NewsletterBarUI", "ConnectBarUI", "DailyRewardsBarUI"}) {
            Platform::SceneObject* part = strip->Object().FindChild(name);
            // A missing part throws, because a renamed object would otherwise pass for a hidden
            // bar.
            if (part == nullptr) throw std::logic_error(std::string("no ") + name);
            if (!part->ActiveSelf()) continue;
            const std::string full = name;
            // "BarUI" has 5 letters: "CoinBarUI" has 9, so the first 4 are kept and give "Coin".
            shown.push_back(full == "BackButtonContainer" ? "Back" : full.substr(0, full.size() - 5));
        }
        return shown;
    }
    // Takes a slash-separated path below the strip, such as "CoinBarUI/TxtSoftCurrency". It works
    // on hidden bars too, which the tests use to show that a hidden bar keeps its old text.
    std::string Text(const char* path) const {
        Platform::SceneObject* object = strip->Object().FindChild(path);
        if (object == nullptr) throw std::logic_error(std::string("no ") + path);
        return object->Get<Components::UI::BorderedTextUIComponent>()->Text();
    }
    const ProfileBarUI::SceneReferences& Bars() const { return strip->References(); }
    Application::Managers::CurrencyManager& Currency() const { return *managers->Get<Slot::Currency>(); }
    Application::Managers::LevelManager& Level() const { return *managers->Get<Slot::Level>(); }
    // The court list is a play-area page inside the home menu, so both levels have to be set.
    void OpenCourtList() {
        Lobby().ChangeHomeMenu(HomeMenu::PlayArea);
        Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    }

    // The tutorial manager hands out the first box's coins and gems.
    void RaiseRewardsGiven() const {
        // Raises the event alone and changes no balance, so a text that changes afterwards was
        // read again because of the event.
        Application::Managers::TutorialManager& tutorial = *managers->Get<Slot::Tutorial>();
        tutorial.OnTutorialBoxInitialRewardsGivenEvent.Raise(&tutorial, Core::KEventArgs{});
    }

    // As a member it is set up before the constructor body runs, so the store's state is already
    // in place when the strip is built.
    App::Testing::StoreSwitch store;
    ProfileBarUI* strip = nullptr;
};

// One row of the visibility table. The defaults are each menu's resting page, so a row names only
// what differs, and a row without bars expects an empty strip. Designated initializers must follow
// the order of declaration, so a new field has to be placed with the rows in mind.
struct VisibilityCase {
    LobbyMenu tab;
    HomeMenu home = HomeMenu::Main;
    PlayAreaMenu playArea = PlayAreaMenu::Main;
    EventsMenu events = EventsMenu::Main;
    MatchmakingMenu matchmaking = MatchmakingMenu::OpponentSearch;
    CardsMenu cards = CardsMenu::Info;
    std::vector<std::string> bars = {};
};

TEST_F(ProfileBarUITest, TheBarsShownFollowTheLobbyStateOnEveryChange) {
    const std::vector<std::string> XP_COIN_GEM{"Xp", "Coin", "Gem"};
    // Some rows differ from their neighbours by a single bar: the court list replaces Gem with
    // Crown and Ring, and card burning drops Xp. The win streak and daily rewards bars appear in
    // no row, so showing either one fails the test.
    const std::vector<VisibilityCase> cases{
        {.tab = LobbyMenu::Home, .bars = {"Xp", "Coin", "Gem", "Newsletter", "Connect"}},
        {.tab = LobbyMenu::Home, .home = HomeMenu::PlayArea, .bars = XP_COIN_GEM},
        {.tab = LobbyMenu::Home,
         .home = HomeMenu::PlayArea,
         .playArea = PlayAreaMenu::NormalMode,
         .bars = {"Xp", "Coin", "Crown", "Ring"}},
        {.tab = LobbyMenu::Home,
         .home = HomeMenu::PlayArea,
         .playArea = PlayAreaMenu::Blacktop,
         .bars = XP_COIN_GEM},
        {.tab = LobbyMenu::Home, .home = HomeMenu::Leaderboard},
        {.tab = LobbyMenu::Home, .home = HomeMenu::SeasonPass},
        {.tab = LobbyMenu::Home, .home = HomeMenu::Character},
        {.tab = LobbyMenu::Home, .home = HomeMenu::Events, .bars = XP_COIN_GEM},
        {.tab = LobbyMenu::Home, .home = HomeMenu::Events, .events = EventsMenu::KingsCup},
        {.tab = LobbyMenu::Home, .home = HomeMenu::Events, .events = EventsMenu::WorldTour},
        {.tab = LobbyMenu::Profile, .bars = XP_COIN_GEM},
        {.tab = LobbyMenu::Matchmaking},
        {.tab = LobbyMenu::Matchmaking, .matchmaking = MatchmakingMenu::CardSelection},
        {.tab = LobbyMenu::Settings, .bars = XP_COIN_GEM},
        {.tab = LobbyMenu::Cards, .bars = XP_COIN_GEM},
        {.tab = LobbyMenu::Cards, .cards = CardsMenu::CardBurn, .bars = {"Coin", "Gem"}},
        {.tab = LobbyMenu::Cards, .cards = CardsMenu::Config},
        {.tab = LobbyMenu::Cards, .cards = CardsMenu::DezaZevor},
        {.tab = LobbyMenu::FreeTv, .bars = XP_COIN_GEM},
    };
    // Shown once, before the loop. From here on the bars can change only because the strip reacts
    // to the menu changes.
    strip->Show();
    // Sets all six menus for every row, so that no page from the row before is left over. After
    // the Blacktop row, for example, the Leaderboard row puts the play area back to Main. The
    // strip passes through mixed states on the way; only the last one is compared.
    for (const VisibilityCase& c : cases) {
        Lobby().ChangeLobbyMenu(c.tab);
        Lobby().ChangeHomeMenu(c.home);
        Lobby().ChangePlayAreaMenu(c.playArea);
        Lobby().ChangeEventsMenu(c.events);
        Lobby().ChangeMatchmakingMenu(c.matchmaking);
        Lobby().ChangeCardsMenu(c.cards);
        using Platform::EnumName;
        EXPECT_EQ(Shown(), c.bars) << EnumName(c.tab) << "/" << EnumName(c.home) << "/"
                                   << EnumName(c.playArea) << "/" << EnumName(c.events) << "/"
                                   << EnumName(c.matchmaking) << "/" << EnumName(c.cards);
    }

    // A strip shown on a state picks its bars at once; the win streak stays hidden.
    strip->Hide();
    EXPECT_EQ(Shown(), Names{});
    // The state does change here, though the strip must not react. The Show that follows has to
    // find Home by reading the state, since it missed the event.
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_EQ(Shown(), Names{}) << "a hidden strip no longer listens";
    log.Clear();
    strip->Show();
    EXPECT_EQ(Shown(), (Names{"Xp", "Coin", "Gem", "Newsletter", "Connect"}))
        << "nobody is signed in with Facebook: the connect bar invites the player";

    // A player signed in with Facebook is not invited again.
    strip->Hide();
    // Signing in happens between Hide and Show, so the connect bar's absence comes from the choice
    // made on show.
    Platform::Facebook::SetLoggedInUser("alice");
    strip->Show();
    EXPECT_EQ(Shown(), (Names{"Xp", "Coin", "Gem", "Newsletter"}));
}

TEST_F(ProfileBarUITest, TheStoreShowsItsBackButtonWithCoinsAndGemsAndClosingRestoresTheBars) {
    strip->Show();
    OpenCourtList();
    ASSERT_EQ(Shown(), (Names{"Xp", "Coin", "Crown", "Ring"}));

    // The store opens over the court list without changing the menu state beneath. That is how
    // closing it can bring back the same four bars.
    Lobby().ShowStore();
    EXPECT_EQ(Shown(), (Names{"Back", "Coin", "Gem"}));

    Press(Bars().BtnBack);
    EXPECT_FALSE(Lobby().StoreVisibilityState());
    EXPECT_EQ(Shown(), (Names{"Xp", "Coin", "Crown", "Ring"}));
}

TEST_F(ProfileBarUITest, TheLevelBarShowsTheNewLevelsXpOverItsTargetAfterALevelUp) {
    strip->Show();
    const int target = Level().GetTargetXp(3);
    // Guards the numbers below: 20 XP must not be enough for a level-up on its own.
    ASSERT_GT(target, 20);
    Level().IncreaseXp(20, false);
    EXPECT_EQ(Text("XpBarUI/TxtXpProgress"), "20/" + std::to_string(target));
    EXPECT_EQ(Text("XpBarUI/TxtLevel"), "3");

    // Brings the total to 20 + (target - 20) + 7 = target + 7. With a target of 100, that adds 87
    // to 20 and makes 107: the level goes up and 7 XP carry over into level 4.
    Level().IncreaseXp(target - 20 + 7, false);
    ASSERT_EQ(Level().Level(), 4);
    const int next = Level().GetTargetXp(4);
    EXPECT_EQ(Text("XpBarUI/TxtXpProgress"), "7/" + std::to_string(next));
    EXPECT_EQ(Text("XpBarUI/TxtLevel"), "4");
    // The slider needs its range changed as well as its value; with the old maximum, 7 would be
    // drawn against the wrong target. Small whole numbers are exact in a float, so plain equality
    // works.
    const Platform::Slider* slider = Bars().XpBar->References().XpSlider;
    EXPECT_EQ(slider->MaxValue(), static_cast<float>(next));
    EXPECT_EQ(slider->Value(), 7.0f);
    EXPECT_EQ(Core::MissingLine::Count(log, "XpBarUI", "CharacterManager"), 2)
        << "the avatar keeps the template's picture and no equip is followed";
}

TEST_F(ProfileBarUITest, CoinAndGemTextsFollowTheirBalancesWhileShownAndCatchUpWhenShownAgain) {
    // Written straight into the record, with no event, before the first show: the bar must read
    // the balance itself when it appears.
    App::RepositoryContainer::Instance()
        .Get<App::RepositorySlot::Currency>()
        ->DataCollection()
        ->GemData.Value = 6;
    strip->Show();
    EXPECT_EQ(Text("CoinBarUI/TxtSoftCurrency"), "1000");
    EXPECT_EQ(Text("GemBarUI/TxtGem"), "6");

    // The two calls differ in kind: the coins grow by 25 to 1025, while the gems are set to 42,
    // not raised from 6 to 48.
    Currency().IncreaseCoin(25);
    Currency().UpdateGem(42);  // a server reply's balance
    EXPECT_EQ(Text("CoinBarUI/TxtSoftCurrency"), "1025");
    EXPECT_EQ(Text("GemBarUI/TxtGem"), "42");

    // The tutorial's first box: balances written without their events.
    SetCoins(1100);
    // Setting the coins changed the balance without telling the bar; this event is what makes it
    // read 1100.
    RaiseRewardsGiven();
    EXPECT_EQ(Text("CoinBarUI/TxtSoftCurrency"), "1100");

    // Balances go on to 1105 coins and 42 + 8 = 50 gems while the strip is hidden. Neither their
    // own events nor the tutorial's may reach the texts, and the next Show has to catch up in one
    // step.
    strip->Hide();
    Currency().IncreaseCoin(5);
    Currency().IncreaseGem(8);
    RaiseRewardsGiven();
    EXPECT_EQ(Text("CoinBarUI/TxtSoftCurrency"), "1100") << "a hidden bar does not refresh";
    EXPECT_EQ(Text("GemBarUI/TxtGem"), "42");
    strip->Show();
    EXPECT_EQ(Text("CoinBarUI/TxtSoftCurrency"), "1105");
    EXPECT_EQ(Text("GemBarUI/TxtGem"), "50");
}

TEST_F(ProfileBarUITest, CrownsAndRingsShowTheirStatisticsAndChangeOnlyWhenTheStatisticsAreFetched) {
    auto playFab = std::make_unique<Backend::PlayFabService>();
    // The pointer is taken before the move, because the container owns the service afterwards and
    // the test still has to raise its event.
    Backend::PlayFabService* service = playFab.get();
    services->Set<App::ServiceSlot::PlayFab>(std::move(playFab));
    strip->Show();
    OpenCourtList();
    EXPECT_EQ(Text("CrownBarUI/TxtCrown"), "0") << "no statistic yet";
    EXPECT_EQ(Text("RingBarUI/TxtRing"), "0");

    // Filling the data store raises nothing, so the text must stay at "0" until the success event
    // arrives.
    Backend::PlayFabDataStore::Statistics = {{"Crown", 12, 1}, {"Ring", 3, 1}};
    EXPECT_EQ(Text("CrownBarUI/TxtCrown"), "0");
    service->OnPlayFabGetPlayerStatisticsSuccessEvent.Raise(service, {});
    EXPECT_EQ(Text("CrownBarUI/TxtCrown"), "12");
    EXPECT_EQ(Text("RingBarUI/TxtRing"), "3");

    // The second way to new numbers: leaving the court list and coming back shows the bars again,
    // and they read the store without a fetch event. Crown is now absent, so its text must fall
    // from 12 to "0" and not keep the last value.
    Backend::PlayFabDataStore::Statistics = {{"Ring", 9, 1}};
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::Main);
    Lobby().ChangePlayAreaMenu(PlayAreaMenu::NormalMode);
    EXPECT_EQ(Text("CrownBarUI/TxtCrown"), "0") << "a statistic the player no longer has";
    EXPECT_EQ(Text("RingBarUI/TxtRing"), "9");
}

TEST_F(ProfileBarUITest, TheCurrencyBarsLeadToTheStoreOnlyOnceItIsInitialized) {
    strip->Show();
    CoinBarUI& coin = *Bars().CoinBar;
    EXPECT_FALSE(coin.References().ImgPlus->ActiveSelf());
    EXPECT_FALSE(coin.References().BtnCoin->Button()->Interactable());
    EXPECT_FALSE(Bars().GemBar->References().ImgPlus->ActiveSelf());
    Platform::Analytics::ClearLoggedEvents();
    log.Clear();
    // Calls the handler directly because the button is not interactable. The handler needs its own
    // check of the store: it logs the message, opens nothing and records no click.
    coin.OnBtnCoinClicked();  // a tap that still arrives
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Store is not Initialized!!"));
    EXPECT_FALSE(Lobby().StoreVisibilityState());
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Gold_Bar"), 0);

    // Ready while the bar is shown: it counts from the next show.
    store.SetInitialized(true);
    // The bar reads the store's readiness when it is shown, not through an event, so the plus sign
    // stays off until the menu change below picks the bars again.
    EXPECT_FALSE(coin.References().ImgPlus->ActiveSelf());
    Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    EXPECT_TRUE(coin.References().ImgPlus->ActiveSelf());
    EXPECT_TRUE(coin.References().BtnCoin->Button()->Interactable());

    Press(coin.References().BtnCoin);
    EXPECT_TRUE(Lobby().StoreVisibilityState());
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Gold_Bar"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "CoinBarUI", "StoreHelper (StoreMenuSnapRequest Gold)"), 0)
        << "the snap request is built";
    EXPECT_EQ(Shown(), (Names{"Back", "Coin", "Gem"}));

    // Pressed while the store is already open, since the gem bar stays visible there; the click is
    // still recorded once.
    Press(Bars().GemBar->References().BtnGem);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Gem_Bar"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "GemBarUI", "StoreHelper (StoreMenuSnapRequest Gem)"), 0)
        << "the snap request is built";
}

TEST_F(ProfileBarUITest, TheNewsConnectAndLevelButtonsOpenTheirPages) {
    int connectClicks = 0;
    // The check inside the handler fixes the order: by the time listeners hear of the click, the
    // lobby must already be on the profile tab. The counter makes sure that the handler ran at
    // all.
    strip->OnBtnConnectClickedEvent.Add([&](Core::KEventSender sender, const Core::KEventArgs&) {
        EXPECT_EQ(sender, strip);
        EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Profile) << "the profile opens first";
        ++connectClicks;
    });
    strip->Show();
    Platform::Analytics::ClearLoggedEvents();

    const NewsletterBarUI& news = *Bars().NewsletterBar;
    // The badge is switched on by hand, so that finding it off afterwards can only be the work of
    // the press.
    news.References().GoNotificationContainer->SetActive(true);
    Press(news.References().BtnNewsletter);
    ASSERT_FALSE(Platform::Device::OpenedUrls().empty());
    EXPECT_EQ(Platform::Device::OpenedUrls().back(), App::UrlConfig::LinkDiscord);
    EXPECT_FALSE(news.References().GoNotificationContainer->ActiveSelf()) << "the badge goes off";
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "News_Bar"), 1);

    Press(Bars().ConnectBar->References().BtnConnect);
    EXPECT_EQ(connectClicks, 1);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Connect_Bar"), 1);
    // The press has moved the lobby to the profile tab, where neither the newsletter nor the
    // connect bar belongs.
    EXPECT_EQ(Shown(), (Names{"Xp", "Coin", "Gem"}));

    // The connect button left the lobby on the profile tab. Moving to the settings first gives the
    // level button something to change; without this the next check would pass even if the press
    // did nothing.
    Lobby().ChangeLobbyMenu(LobbyMenu::Settings);
    Press(Bars().XpBar->References().BtnProfile);
    EXPECT_EQ(Lobby().LobbyMenu(), LobbyMenu::Profile);
    EXPECT_EQ(Logged("Menu_Button_Click", "Menu_Button_Name", "Level_Bar"), 1);
    // Both buttons lead to the profile tab, but the level button must not raise the connect event,
    // so the count stays at 1.
    EXPECT_EQ(connectClicks, 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
