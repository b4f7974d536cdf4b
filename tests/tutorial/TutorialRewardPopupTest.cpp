// The tutorial reward popup against the real tutorial, reward and popup managers over the
// local backend: the automatic claim, the claim, its own and foreign failures, the timer kept
// across openings; the coin and gem flight with the random source seeded; and the flight's
// one subscription on the loaded lobby.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TutorialManagerTestSupport.h"
#include "app/ServiceContainer.h"
#include "framework/timing/KTimer.h"
#include "lobby/ProgressionTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "lobby/presentation/LobbyView.h"
#include "lobby/presentation/profilebar/CoinBarUI.h"
#include "lobby/presentation/profilebar/GemBarUI.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/playfab/BackendClient.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "tutorial/presentation/lobby/TutorialRewardPopup.h"
#include "tutorial/presentation/lobby/TutorialRewardPopupCurrencyAnimController.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Application::Managers::GrantVirtualCurrencyRequestEventArgs;
using Platform::Json;
using Platform::SceneObject;
using Platform::Vec3;
using Tutorial::TutorialRewardPopup;
using Flight = Tutorial::TutorialRewardPopupCurrencyAnimController;
using Slot = App::AppManagerSlot;

constexpr std::uint64_t SEED = 36;
const Vec3 COIN_START{2.0f, 1.0f, 0.0f};
const Vec3 COIN_END{6.0f, 3.0f, 0.0f};
const Vec3 GEM_START{-2.0f, 1.0f, 0.0f};
const Vec3 GEM_END{-6.0f, 3.0f, 0.0f};

// A title-data reward of 100 coins and 10 gems; the timer, analytics, currency, statistics,
// reward, popup and tutorial managers; "TutorialRewardPopup" placed from its template in the
// popup manager's container; and a flight over plain objects (the displays and counters at
// fixed world points) listening to the popup.
class TutorialRewardPopupTest : public TutorialRewardTest {
protected:
    void SetUp() override {
        TutorialRewardTest::SetUp();
        auto* popups = Add<Slot::Popup>();
        SceneObject* container = SceneObject::Create("PopupContainer");
        popup = Mvc::MvcFactory::Instance().PlaceView<TutorialRewardPopup>(*container);
        ASSERT_NE(popup, nullptr);
        popups->SetContainer({&container->GetTransform()});
        popups->Init();
        tutorial = Add<Slot::Tutorial>();
        BuildFlight(5);
    }
    void TearDown() override {
        Platform::BackendClient::SetNoAnswer(false);
        Platform::BackendClient::SetOffline(false);
        TutorialRewardTest::TearDown();
    }

    // The flight with `coins` coin images and as many gem images, all hidden.
    void BuildFlight(int coins) {
        SceneObject* root = SceneObject::Create("Flight");
        Flight::SceneReferences r;
        r.Popup = popup;
        auto point = [root](const char* name, Vec3 at) {
            SceneObject* object = root->CreateChild(name);
            object->GetTransform().SetPosition(at);
            return object;
        };
        r.RectTutorialPopupCoinContainer = point("CoinDisplay", COIN_START);
        r.CoinDisappearPoint = coinCounter = point("CoinCounter", COIN_END);
        r.RectTutorialPopupGemContainer = point("GemDisplay", GEM_START);
        r.GemDisappearPoint = point("GemCounter", GEM_END);
        for (int i = 0; i < coins; ++i) {
            for (auto* list : {&r.CoinAnimatedImages, &r.GemAnimatedImages}) {
                SceneObject* image = root->CreateChild("Image");
                image->SetActive(false);
                list->push_back(image);
            }
        }
        coinImages = r.CoinAnimatedImages;
        gemImages = r.GemAnimatedImages;
        flight = root->AddBehaviour<Flight>();
        flight->SetSceneReferences(r);
        flight->Init();
    }

    void Open() {
        tutorial->OpenTutorialRewardPopup();
        ASSERT_TRUE(popup->Object().ActiveSelf());
    }
    // The claim button pressed, and its press delay run out.
    void Claim() {
        popup->ClaimButton()->Button()->Click();
        Run(0.2);
    }
    bool Shown() const { return popup->Object().ActiveSelf(); }
    bool Waiting() const { return popup->WaitingResponse()->ActiveSelf(); }
    bool TimerRunning() const { return popup->Timer() && popup->Timer()->IsWorking(); }
    std::optional<int> Ticket() const { return tutorial->TutorialScenePartRewardsTicket(); }
    bool AnythingFlies() const {
        for (const auto* list : {&coinImages, &gemImages})
            for (SceneObject* image : *list)
                if (image->ActiveSelf() || Platform::Tweens::IsTweening(image)) return true;
        return false;
    }
    void Fail(int ticket) {
        reward->OnGrantVirtualCurrencyRequestFailedEvent.Raise(reward,
                                                               GrantVirtualCurrencyRequestEventArgs(ticket));
    }
    Data::SceneTutorialRewardData& SceneReward() {
        return *App::RepositoryContainer::Instance()
                    .Get<App::RepositorySlot::Tutorial>()
                    ->DataCollection()
                    ->SceneTutorialRewardData;
    }

    Application::Managers::TutorialManager* tutorial = nullptr;
    TutorialRewardPopup* popup = nullptr;
    Flight* flight = nullptr;
    SceneObject* coinCounter = nullptr;
    std::vector<SceneObject*> coinImages;
    std::vector<SceneObject*> gemImages;
};

TEST_F(TutorialRewardPopupTest, WithoutAClickTheGrantIsAskedAtFifteenSecondsAndNothingFlies) {
    Open();
    const auto text = [](Platform::SceneObject* display) {
        return display->Get<Components::UI::ScalableIconTextUIComponent>()->Data()->Text;
    };
    EXPECT_EQ(text(popup->GoldContainer()), "100");
    EXPECT_EQ(text(popup->GemContainer()), "10");
    EXPECT_FALSE(Waiting());
    ASSERT_TRUE(TimerRunning());
    EXPECT_EQ(popup->Timer()->Id(), "TutorialRewardPopup");

    Run(14.9);
    EXPECT_FALSE(Ticket().has_value()) << "nothing asked before 15 s";
    EXPECT_FALSE(Waiting());
    const std::size_t sent = GrantsSent().size();
    Run(0.1);
    EXPECT_TRUE(Ticket().has_value()) << "asked at 15.0 s";
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(AnythingFlies());

    Run(1.0);
    EXPECT_EQ(GrantsSent().size(), sent + 1);
    EXPECT_TRUE(SceneReward().IsRewardGiven);
    EXPECT_FALSE(Shown()) << "the given-event closes it";
    EXPECT_FALSE(AnythingFlies());
    EXPECT_FALSE(TimerRunning());
}

TEST_F(TutorialRewardPopupTest, AClickStopsTheTimerFliesAndOnlyItsOwnFailureRestartsAFullDelay) {
    Open();
    Run(10.0);
    Platform::BackendClient::SetNoAnswer(true);
    int claims = 0;
    popup->OnClaimButtonClickedEvent.Add(
        [&claims](Core::KEventSender, const Core::KEventArgs&) { ++claims; });
    Claim();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(TimerRunning()) << "the click stops the timer";
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(Ticket().has_value());
    EXPECT_TRUE(AnythingFlies());
    const int own = *Ticket();

    // Somebody else's failure leaves the claim waiting for its own answer.
    Fail(own + 100);
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(TimerRunning());

    Fail(own);
    EXPECT_TRUE(Shown()) << "a failure does not close it";
    EXPECT_FALSE(Waiting());
    ASSERT_TRUE(TimerRunning());
    EXPECT_NEAR(popup->Timer()->TimeLeft(), 15.0, 1e-6) << "a full 15 s, not the 5 s that were left";

    Run(14.8);
    EXPECT_EQ(Ticket(), own);
    Run(0.3);
    ASSERT_TRUE(Ticket().has_value());
    EXPECT_NE(*Ticket(), own) << "asked again 15 s after the failure";
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(claims, 1) << "the automatic claim raises no claim event";
}

// A refusal (offline) comes back inside the request, before its ticket is known: it is still
// the popup's own failure.
TEST_F(TutorialRewardPopupTest, ARefusedGrantPutsTheClaimBackAtOnce) {
    Open();
    Run(3.0);
    Platform::BackendClient::SetOffline(true);
    Claim();
    EXPECT_TRUE(Ticket().has_value());
    EXPECT_FALSE(Waiting());
    ASSERT_TRUE(TimerRunning());
    EXPECT_GT(popup->Timer()->TimeLeft(), 14.5);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(SceneReward().IsRewardGiven);
}

TEST_F(TutorialRewardPopupTest, ReopeningReusesTheTimerAndAGivenRewardIsNotAskedAgain) {
    Open();
    const std::shared_ptr<Services::Timer::KTimer> first = popup->Timer();
    ASSERT_TRUE(first);
    popup->Hide();
    EXPECT_FALSE(first->IsWorking()) << "closing stops it";
    EXPECT_EQ(first->OnStop.Count(), 0u) << "and lets it go";

    Open();
    EXPECT_EQ(popup->Timer(), first);
    EXPECT_EQ(timers->CreateTimer("TutorialRewardPopup"), first) << "the service's timer of that id";
    EXPECT_TRUE(first->IsWorking());
    EXPECT_EQ(first->OnStop.Count(), 1u);

    // Given elsewhere: the claim asks nothing and only the given-event would close the popup.
    SceneReward().IsRewardGiven = true;
    Claim();
    EXPECT_FALSE(Ticket().has_value());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Waiting());
}

// With five images each way: every image starts on its display, scatters from 0.4 s to 0.9 s
// to its start times a U[0.7, 1.5] multiplier, leaves 0.1 s after the one before and lands
// 0.6 s later within 0.2 world units above or below the counter, then hides.
TEST_F(TutorialRewardPopupTest, EveryImageScattersThenLeavesInTurnAndLandsBesideItsCounter) {
    Open();
    Platform::TweenRunner::Current();  // the runner derives its own generator when it is made
    Platform::Random::SetSeed(SEED);
    Platform::Random draws(SEED);
    struct Expected {
        Vec3 scatter;
        Vec3 end;
    };
    std::vector<Expected> coins, gems;
    for (auto [list, start, end] :
         {std::tuple{&coins, COIN_START, COIN_END}, std::tuple{&gems, GEM_START, GEM_END}})
        for (int i = 0; i < 5; ++i) {
            const float spread = draws.Range(-0.2f, 0.2f);
            const float multiplier = draws.Range(0.7f, 1.5f);
            list->push_back({start * multiplier, end + Vec3{0.0f, spread, 0.0f}});
        }
    const float step = 0.01f;
    // Straight from the claim event, so nothing else draws between the seed and the flight.
    popup->OnClaimButtonClickedEvent.Raise(popup, Core::KEventArgs::Empty());
    double t = 0.0;
    auto runTo = [&](double seconds) {
        while (t + 1e-9 < seconds) {
            engine.Tick(step);
            t += step;
        }
    };
    auto near = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; };

    runTo(0.35);
    for (SceneObject* image : coinImages) {
        EXPECT_TRUE(image->ActiveSelf());
        EXPECT_TRUE(near(image->GetTransform().Position(), COIN_START)) << "waiting on the display";
    }
    runTo(0.95);
    EXPECT_FALSE(near(coinImages[0]->GetTransform().Position(), coins[0].scatter))
        << "the first leaves at once";
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(coinImages[i]->GetTransform().Position(), coins[i].scatter));
        EXPECT_TRUE(near(gemImages[i]->GetTransform().Position(), gems[i].scatter));
    }
    // Image i leaves at 0.9 + 0.1 i and lands at 1.5 + 0.1 i.
    for (int i = 1; i < 5; ++i) {
        runTo(0.9 + 0.1 * i - 0.03);
        EXPECT_TRUE(near(coinImages[i]->GetTransform().Position(), coins[i].scatter)) << i << " not left yet";
        runTo(0.9 + 0.1 * i + 0.05);
        EXPECT_FALSE(near(coinImages[i]->GetTransform().Position(), coins[i].scatter)) << i << " on its way";
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        runTo(1.5 + 0.1 * i - 0.05);
        EXPECT_TRUE(coinImages[i]->ActiveSelf()) << "still flying";
        runTo(1.5 + 0.1 * i + 0.05);
        EXPECT_FALSE(coinImages[i]->ActiveSelf()) << "landed and hidden";
        EXPECT_TRUE(near(coinImages[i]->GetTransform().Position(), coins[i].end));
        EXPECT_TRUE(near(gemImages[i]->GetTransform().Position(), gems[i].end));
        EXPECT_FLOAT_EQ(coins[i].end.x, COIN_END.x) << "moved only vertically";
        EXPECT_LE(std::abs(coins[i].end.y - COIN_END.y), 0.2f + 1e-6f);
    }
}

// One coin: its landing bounces the counter to 1.3, 1.0, 1.1 and 1.0 over 0.25, 0.2, 0.1 and
// 0.1 s, easing out-expo on the way up and in-expo on the way down.
TEST_F(TutorialRewardPopupTest, ALandingBouncesTheCounterOutExpoAndInExpoByTurns) {
    flight->DeInit();
    BuildFlight(1);
    Open();
    const float step = 0.005f;
    popup->ClaimButton()->Button()->Click();
    SceneObject* coin = coinImages[0];
    while (!coin->ActiveSelf()) engine.Tick(step);
    while (coin->ActiveSelf()) engine.Tick(step);  // landed
    std::vector<std::pair<double, float>> scales;  // seconds after the landing, scale
    for (double t = step; t < 0.8; t += step) {
        engine.Tick(step);
        scales.emplace_back(t, coinCounter->GetTransform().LocalScale().x);
    }
    auto at = [&](double seconds) {
        return std::min_element(scales.begin(), scales.end(),
                                [seconds](const auto& a, const auto& b) {
                                    return std::abs(a.first - seconds) < std::abs(b.first - seconds);
                                })
            ->second;
    };
    const float peak = std::max_element(scales.begin(), scales.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->second;
    EXPECT_NEAR(peak, 1.3f, 1e-3f);
    EXPECT_NEAR(at(0.25), 1.3f, 0.02f);
    EXPECT_NEAR(at(0.45), 1.0f, 0.02f);
    EXPECT_NEAR(at(0.55), 1.1f, 0.02f);
    EXPECT_NEAR(at(0.65), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(scales.back().second, 1.0f);
    // Out-expo is nearly there a fifth of the way in; in-expo has hardly left a fifth in.
    EXPECT_GT(at(0.05), 1.0f + 0.3f * 0.6f) << "up: out-expo";
    EXPECT_GT(at(0.25 + 0.05), 1.3f - 0.3f * 0.1f) << "down: in-expo";
    EXPECT_GT(at(0.45 + 0.025), 1.0f + 0.1f * 0.6f) << "up again: out-expo";
    EXPECT_GT(at(0.55 + 0.025), 1.1f - 0.1f * 0.1f) << "down again: in-expo";
}

// The loaded lobby: five hidden coins and five hidden gems on the view, ending on the top
// bar's counters, and one claim subscription however often the view hides and shows.
class TutorialRewardFlightLobbyTest : public Lobby::Testing::LobbySceneFixture {};

TEST_F(TutorialRewardFlightLobbyTest, HidingAndShowingTheLobbyLeavesOneSubscription) {
    LoadLobby();
    Lobby::LobbyView& view = View();
    Flight* controller = UI::ScreenPartRegistry::Placed<Flight>(view.Object());
    ASSERT_NE(controller, nullptr);
    SceneObject* container = SceneObject::Find("LobbyView/PopupCanvas/PopupContainer");
    ASSERT_NE(container, nullptr);
    SceneObject* object = container->FindChild("TutorialRewardPopup");
    ASSERT_NE(object, nullptr);
    auto* lobbyPopup = object->Get<TutorialRewardPopup>();
    ASSERT_NE(lobbyPopup, nullptr);
    EXPECT_EQ(controller->CoinImages().size(), 5u);
    EXPECT_EQ(controller->GemImages().size(), 5u);
    for (const auto* list : {&controller->CoinImages(), &controller->GemImages()})
        for (const auto& image : *list) {
            ASSERT_NE(image.Get(), nullptr);
            EXPECT_FALSE(image.Get()->ActiveSelf());
        }
    EXPECT_EQ(lobbyPopup->OnClaimButtonClickedEvent.Count(), 1u);

    Root()->Hide();
    EXPECT_EQ(lobbyPopup->OnClaimButtonClickedEvent.Count(), 0u);
    Root()->Show();
    Root()->Hide();
    Root()->Show();
    EXPECT_EQ(lobbyPopup->OnClaimButtonClickedEvent.Count(), 1u);

    // One claim flies every image once: each takes one sequence.
    lobbyPopup->OnClaimButtonClickedEvent.Raise(lobbyPopup, Core::KEventArgs::Empty());
    engine.Tick(0.05f);
    for (const auto& image : controller->CoinImages()) EXPECT_TRUE(image.Get()->ActiveSelf());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
