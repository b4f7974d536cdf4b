/*
 * Steps the manager through whole runs by ticking frames and reading the events, popups, balances
 * and cards that result. Cloud replies are queued with AnswerNext or AnswerPayment before the
 * request that consumes them, and a short Run then lets the reply arrive. Heard returns the events
 * since the last look and empties the list, so a bare call to it discards what came before. Delays
 * are checked by counting frames to an event, or by looking just before and just after the
 * expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/DezaZevorTestSupport.h"
#include "framework/core/KMissing.h"

// The DezaZevor manager's runs: the paid entry, rounds and their delays, fouls with their
// doubling continue price, the end of a run with its grant, and the foul popup coming back
// after a detour. Cloud functions are answered by the test; time is the frame loop's.
namespace Tessaly::Swishvale::Testing {
namespace {

using Platform::Json;

constexpr const char* ENTER = "DezaZevor_EnterWithGem";
constexpr const char* CONTINUE = "DezaZevor_ContinueWithGem";

class DezaZevorManagerTest : public DezaZevorTest {
protected:
    // Every round fouls until continued.
    void FoulEveryRound() { Config().SeriesFailPercentageConfigDataList = {{1, 100, 100.0f, 100.0f}}; }

    // Queues a reply that arrives with status Success whatever isSuccess says, so false tests a
    // refusal inside a delivered answer, unlike AnswerNext with Fail. In balance, GO is the coin
    // amount and GM the gem amount; a key may be left out.
    void AnswerPayment(bool isSuccess, const Json& balance) {
        AnswerNext("Success", 200, {{"IsSuccess", isSuccess}, {"Balance", balance}});
    }
    // The parameters of the cloud functions sent, by name, in order.
    std::vector<Json> Sent(const std::string& name) const {
        std::vector<Json> sent;
        for (const Json& call : FunctionCalls())
            if (call.value("FunctionName", "") == name)
                sent.push_back(call.value("FunctionParameter", Json()));
        return sent;
    }
    // Seconds of frames until the manager raises `what` (at most 5); everything heard up to
    // then is dropped.
    double SecondsUntil(const std::string& what) {
        // Cleared first so that an earlier event of the same name cannot end the wait at once. The
        // result is a whole number of 0.1 s frames, which is why callers allow 0.11: an expected
        // 0.5 accepts 0.4, 0.5 or 0.6.
        heard.clear();
        for (int frame = 1; frame <= 50; ++frame) {
            engine.Tick(FRAME);
            if (std::ranges::find(heard, what) != heard.end()) {
                heard.clear();
                return frame * static_cast<double>(FRAME);
            }
        }
        ADD_FAILURE() << "never heard " << what;
        return 0.0;
    }
    // Takes the popup's data, leaves null behind and hides the popup, so a later call returns data
    // only if the popup was shown again in between. A popup that is not open does not stop the
    // test here, so callers assert on the result.
    std::shared_ptr<Data::DezaZevorFoulPopupData> TakeFoulPopup() {
        EXPECT_TRUE(FoulPopupOpen());
        auto shown = std::exchange(foulPopup->shown, nullptr);
        if (FoulPopupOpen()) foulPopup->Hide();
        return shown;
    }
};

TEST_F(DezaZevorManagerTest, ARunPlaysItsRoundsAfterTheirDelaysThenGrantsTheMergedCards) {
    Config().TotalRoundCount = 2;
    OwnCards({{CardId::CleanShot, 3}});
    manager->StartGame();
    EXPECT_FALSE(manager->AllowEntry());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"run started"}));

    EXPECT_NEAR(SecondsUntil("round started"), 0.5, 0.11);
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Started);
    EXPECT_FALSE(manager->AllowSelectRoundCard()) << "not before the shuffle ended";
    Pick();
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Revealed);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"shuffled", "revealed"}));
    manager->SelectRoundCard();
    EXPECT_TRUE(Heard().empty()) << "a second tap resolves nothing";

    EXPECT_NEAR(SecondsUntil("round finished"), 2.5, 0.11);
    EXPECT_NEAR(SecondsUntil("round started"), 0.5, 0.11);
    EXPECT_EQ(Round(1).RoundCount, 2);
    Pick();
    EXPECT_NEAR(SecondsUntil("round finished"), 2.5, 0.11);
    // Both rounds are won by now, but cards are granted only when the run ends: 3 stay 3 here and
    // become 3 + 2 = 5 below.
    EXPECT_EQ(OwnedCards(), (std::vector<std::pair<CardId, int>>{{CardId::CleanShot, 3}}));
    EXPECT_NEAR(SecondsUntil("run finished"), 1.0, 0.11) << "the last round finishes the run a second later";
    EXPECT_TRUE(manager->AllowEntry());
    EXPECT_EQ(OwnedCards(), (std::vector<std::pair<CardId, int>>{{CardId::CleanShot, 5}}));
    ASSERT_NE(youWonPopup->shown, nullptr);
    EXPECT_TRUE(youWonPopup->shown->IsAllRoundsFinished);
    ASSERT_EQ(youWonPopup->shown->CardDataList.size(), 1u) << "two wins of one card are one entry";
    EXPECT_EQ(youWonPopup->shown->CardDataList[0].Count, 2);

    const auto rewards = EventsNamed("DezaZevor_Reward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(ParameterOf(rewards[0], "Derod_Round"), Platform::AnalyticsParameter::Value(std::int64_t{2}));
    EXPECT_EQ(ParameterOf(rewards[0], "Derod_Foul_Count"),
              Platform::AnalyticsParameter::Value(std::int64_t{0}));
    EXPECT_EQ(Core::MissingLine::Count(log, "DezaZevorManager", "TasksManager"), 1)
        << "the run's task report waits for the tasks manager of this fixture";
}

// The price starts at 10 and doubles with each further foul of the run: 10, 20, 40. The advert
// continue is free but still moves the price on.
TEST_F(DezaZevorManagerTest, EachFoulCostsTwiceTheOneBeforeAndOnlyTheFirstOffersTheAdvert) {
    FoulEveryRound();
    StartRun();
    Pick();
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Failed);
    EXPECT_TRUE(manager->ActiveDezaZevorGameplayData()->IsInFailedState);
    EXPECT_FALSE(manager->AllowSelectRoundCard());
    Run(1.4);
    EXPECT_FALSE(FoulPopupOpen()) << "the foul popup follows 1.5 s after the reveal";
    Run(0.2);
    auto first = TakeFoulPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ContinuePrice, 10);
    EXPECT_TRUE(first->SkipWithAdAvailable);

    // Advert continue: no cloud function; the next pick of the round wins its card.
    Heard();
    manager->ContinueRoundAfterFoul();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"after foul"}));
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Selectable);
    manager->SelectRoundCard();
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Revealed);
    // 2.5 s to the finish plus 0.5 s to the next start is 3.0 s; the rest is slack, so round 2 has
    // started but is not yet picked.
    Run(3.5);
    ASSERT_EQ(RoundsPlayed(), 2u);

    // The second foul (after an advert continue) costs twice the base, without the advert.
    Pick();
    Run(1.6);
    auto second = TakeFoulPopup();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->ContinuePrice, 20);
    EXPECT_FALSE(second->SkipWithAdAvailable);

    AnswerPayment(true, {{"GO", 100}, {"GM", 30}});
    manager->RequestCommand_DezaZevor_ContinueWithGem();
    Run(0.3);
    EXPECT_EQ(Sent(CONTINUE), (std::vector<Json>{{{"FoulCardCount", 2}}}));
    EXPECT_EQ(currency->Gem().Value, 30);
    // Only the second foul was paid in gems, so the total is 20 rather than 10 + 20.
    EXPECT_EQ(manager->ActiveDezaZevorGameplayData()->TotalGemSpent, 20);
    EXPECT_FALSE(manager->ActiveDezaZevorGameplayData()->IsInFailedState);
    EXPECT_EQ(Round(1).State, DezaZevorGameplayState::Selectable);

    manager->SelectRoundCard();
    Run(3.5);
    Pick();
    Run(1.6);
    auto third = TakeFoulPopup();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ContinuePrice, 40);
}

TEST_F(DezaZevorManagerTest, GivingUpOnAFoulGrantsNothingAndItsDelayedPopupFindsNoRun) {
    FoulEveryRound();
    OwnCards({{CardId::CleanShot, 1}});
    StartRun();
    Pick();
    Heard();
    manager->FinishGame();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"run finished"}));
    EXPECT_FALSE(manager->ActiveDezaZevorGameplayData().has_value());
    // Longer than the 1.5 s after which the foul popup would have opened, so the delayed step has
    // had its chance.
    Run(2.0);
    EXPECT_FALSE(FoulPopupOpen());
    EXPECT_EQ(youWonPopup->shown, nullptr);
    EXPECT_TRUE(EventsNamed("DezaZevor_Reward").empty());
    EXPECT_EQ(OwnedCards(), (std::vector<std::pair<CardId, int>>{{CardId::CleanShot, 1}}));
}

TEST_F(DezaZevorManagerTest, LeavingKeepsTheWonRoundsAndNoStepOfTheEndedRunReachesTheNextOne) {
    // Left during round 2 of 3, its card already revealed.
    StartRun();
    Pick();
    Run(3.5);
    Pick();
    // Round 2 is revealed but not finished, and its card still counts: one from each round makes
    // 2.
    manager->FinishGame();
    ASSERT_NE(youWonPopup->shown, nullptr);
    EXPECT_FALSE(youWonPopup->shown->IsAllRoundsFinished);
    ASSERT_EQ(youWonPopup->shown->CardDataList.size(), 1u);
    EXPECT_EQ(youWonPopup->shown->CardDataList[0].Count, 2);
    Run(3.0);
    EXPECT_FALSE(manager->ActiveDezaZevorGameplayData().has_value())
        << "its FinishRound came due and did nothing";

    // Left before its first round; a new run entered at once gets one first round, not two.
    manager->StartGame();
    Run(0.2);
    manager->FinishGame();
    // The old run's first round would be due 0.3 s after this start and the new one's 0.5 s after
    // it. No round at 0.4 s therefore shows that the old step was dropped, and the one round at
    // 0.6 s is the new run's own.
    manager->StartGame();
    Run(0.4);
    EXPECT_EQ(RoundsPlayed(), 0u);
    Run(0.2);
    EXPECT_EQ(RoundsPlayed(), 1u);
    Run(1.0);
    EXPECT_EQ(RoundsPlayed(), 1u);
}

TEST_F(DezaZevorManagerTest, AConfirmedEntryTakesTheServersBalancesAndStartsOneRun) {
    AnswerPayment(true, {{"GO", 90}, {"GM", 30}});
    manager->RequestCommand_DezaZevor_EnterWithGem();
    EXPECT_TRUE(log.Contains("DezaZevorManager.RequestCommand_DezaZevor_EnterWithGem"));
    Run(0.3);
    EXPECT_EQ(Sent(ENTER), (std::vector<Json>{Json::object()}));
    EXPECT_EQ(currency->Coin().Value, 90);
    EXPECT_EQ(currency->Gem().Value, 30);
    // The run starts before the entry is announced, so a listener to the second event already
    // finds an active run.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"run started", "entered"}));
    const auto enters = EventsNamed("DezaZevor_Enter");
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(ParameterOf(enters[0], "Enter_State"),
              Platform::AnalyticsParameter::Value(std::string("gem_spent")));
    EXPECT_EQ(ParameterOf(enters[0], "Level"), Platform::AnalyticsParameter::Value(std::int64_t{6}));
    // The coins stood at 100 before the reply, so 90 shows that the balances are taken over before
    // the event is sent.
    EXPECT_EQ(ParameterOf(enters[0], "Soft_Currency"), Platform::AnalyticsParameter::Value(std::int64_t{90}));

    // A second confirmation while the run is on (a late answer) changes balances only.
    Run(0.7);
    ASSERT_EQ(RoundsPlayed(), 1u);
    Heard();
    AnswerPayment(true, {{"GO", 90}, {"GM", 10}});
    manager->RequestCommand_DezaZevor_EnterWithGem();
    Run(0.3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"entered"}));
    EXPECT_EQ(currency->Gem().Value, 10);
    EXPECT_EQ(RoundsPlayed(), 1u);
    EXPECT_EQ(EventsNamed("DezaZevor_Enter").size(), 1u);
}

TEST_F(DezaZevorManagerTest, ARefusedEntryStartsNoRun) {
    // Status Fail: the error popup with the code; the balances stay.
    AnswerNext("Fail", 403, Json::object());
    manager->RequestCommand_DezaZevor_EnterWithGem();
    Run(0.3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"entry failed"}));
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(errorPopup->shown->ErrorCode, "403");
    EXPECT_EQ(currency->Gem().Value, 50);

    // IsSuccess false: the balances are the server's; a code it leaves out keeps its balance.
    AnswerPayment(false, {{"GM", 12}});
    manager->RequestCommand_DezaZevor_EnterWithGem();
    Run(0.3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"entry failed"}));
    EXPECT_EQ(currency->Gem().Value, 12);
    EXPECT_EQ(currency->Coin().Value, 100);
    EXPECT_TRUE(log.Contains("the reply carries no coin balance"));
    // Both refusals leave no run behind, so entering can be tried again.
    EXPECT_TRUE(manager->AllowEntry());
    EXPECT_TRUE(EventsNamed("DezaZevor_Enter").empty());
}

TEST_F(DezaZevorManagerTest, ARefusedContinueLeavesTheRunOnItsFoul) {
    FoulEveryRound();
    StartRun();
    Pick();
    Heard();
    AnswerPayment(false, {{"GO", 100}, {"GM", 5}});
    manager->RequestCommand_DezaZevor_ContinueWithGem();
    Run(0.3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"continue failed"}));
    // The reply's balance is taken over even though the continue was refused, and nothing is added
    // to the run's spent total.
    EXPECT_EQ(currency->Gem().Value, 5);
    EXPECT_TRUE(manager->AllowContinueRoundAfterFoul());
    EXPECT_EQ(manager->ActiveDezaZevorGameplayData()->TotalGemSpent, 0);

    AnswerNext("Fail", 409, Json::object());
    manager->RequestCommand_DezaZevor_ContinueWithGem();
    Run(0.3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"continue failed"}));
    ASSERT_NE(errorPopup->shown, nullptr);
    EXPECT_EQ(Round(0).State, DezaZevorGameplayState::Failed);
}

TEST_F(DezaZevorManagerTest, TheFoulPopupComesBackAfterTheGemOffersAPurchaseOrTheStore) {
    FoulEveryRound();
    StartRun();
    Pick();
    Run(1.6);
    ASSERT_NE(TakeFoulPopup(), nullptr);

    // Not enough gems: every popup hid, the gem offers showed and closed.
    ASSERT_TRUE(ShowPopup("NotEnoughGemPopup"));
    // Closing the offers on their own ends the detour and brings the foul popup back. HideAll
    // further down closes them too but must not do so, or hiding everything would leave the foul
    // popup open.
    notEnoughGemPopup->Hide();
    ASSERT_NE(TakeFoulPopup(), nullptr);
    // ... but not when the offers hid with all the others.
    ASSERT_TRUE(ShowPopup("NotEnoughGemPopup"));
    popups->HideAll();
    EXPECT_FALSE(FoulPopupOpen());

    purchases->OnPurchaseSuccessEvent.Raise(purchases,
                                            Application::Managers::PurchaseSuccessEventArgs("gem_1"));
    ASSERT_NE(TakeFoulPopup(), nullptr);
    purchases->OnPurchaseFailedEvent.Raise(purchases, Core::KEventArgs::Empty());
    ASSERT_NE(TakeFoulPopup(), nullptr);

    // In the lobby, whose manager tells this one of the store overlay.
    auto* lobbies =
        Platform::SceneObject::Create("LobbyManagerContainer")->AddBehaviour<Lobby::LobbyManagerContainer>();
    lobbies->Init();
    lobbies->Launch();
    Application::Managers::LobbyManager& lobby = *lobbies->Lobby();
    // Zero lines means the lobby found this manager to tell of the store; the ShowStore and
    // HideStore steps below depend on that link.
    EXPECT_EQ(Core::MissingLine::Count(log, "LobbyManager", "DezaZevorManager (store listener)"), 0);
    lobby.ShowStore();
    EXPECT_FALSE(FoulPopupOpen()) << "the store opening brings nothing back";
    // While the store is open, a purchase and a closed gem offer both end without the popup; its
    // return is held until HideStore.
    purchases->OnPurchaseSuccessEvent.Raise(purchases,
                                            Application::Managers::PurchaseSuccessEventArgs("gem_1"));
    ASSERT_TRUE(ShowPopup("NotEnoughGemPopup"));
    notEnoughGemPopup->Hide();
    EXPECT_FALSE(FoulPopupOpen()) << "nor does a detour that ends inside the store";
    lobby.HideStore();
    ASSERT_NE(TakeFoulPopup(), nullptr);

    // Once the run goes on, no detour brings it back.
    manager->ContinueRoundAfterFoul();
    // The round is Selectable again, so the foul the popup would ask about is gone.
    purchases->OnPurchaseSuccessEvent.Raise(purchases,
                                            Application::Managers::PurchaseSuccessEventArgs("gem_1"));
    EXPECT_FALSE(FoulPopupOpen());
}

TEST_F(DezaZevorManagerTest, TheFeatureUnlocksAtItsLevelAndTheNextFreeEntryFollowsTheLastOne) {
    EXPECT_TRUE(manager->IsDezaZevorUnlocked());
    // The fixture's player is level 6, as the entry event shows, and passes; level 4 does not, and
    // the locked feature also refuses the free entry.
    SetPlayerLevel(4);
    EXPECT_FALSE(manager->IsDezaZevorUnlocked());
    EXPECT_FALSE(manager->AllowEntryForFree());
    EXPECT_EQ(manager->LastFreeEntryDate(), Platform::DateTime::MinValue()) << "a fresh player";
    Config().FreeEntryTimeThreshold = 3600;
    // The next free entry is the last one plus the threshold in seconds. With no entry yet the
    // base is MinValue, so 3600 gives one hour after it.
    EXPECT_EQ(manager->GetNextFreeEntryDate(), Platform::DateTime::MinValue().AddSeconds(3600));
    // Without a run there is no foul to price, so the answer is 0 rather than the first price of
    // 10.
    EXPECT_EQ(manager->CalculateContinuePrice(), 0) << "no run";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
