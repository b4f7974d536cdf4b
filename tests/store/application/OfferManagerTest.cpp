// The offer manager with its two modules: the launch (app-start counter, timer, the one
// request of the player's offers), the automatic popups, the match counters, and an offer
// purchase followed by its state update.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Log.h"
#include "store/application/OfferHelper.h"
#include "store/application/OfferTestSupport.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Backend::KStoreProductType;
using Data::OfferType;
using Lobby::LobbyMenu;

// --- the launch ---

TEST_F(OfferTest, TheLaunchCountsAnAppStartStartsTheTimerAndAsksForTheOffersOnce) {
    // Set before the launch, because the launch itself takes one off: 5 becomes 4. At 4 the
    // initial popup is not due either.
    OfferFile().RemainingGameOpenCountToShowPopup = 5;
    AnswerGroup({Entry("offer_starter")}, {Entry("offer_super_deal")});
    int ticks = 0;
    LaunchOffers();
    offers->OnOfferTimerTickEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) { ++ticks; });

    EXPECT_EQ(OfferFile().RemainingGameOpenCountToShowPopup, 4);
    // Comparing the whole list checks two things at once: the request went out exactly once, and
    // its parameter was an empty object.
    EXPECT_EQ(Sent(GET), std::vector<Platform::Json>{Platform::Json::object()});
    EXPECT_TRUE(offers->Initialized());
    EXPECT_EQ(OneTime().size(), 1u);
    EXPECT_EQ(Permanent().size(), 1u);

    ASSERT_TRUE(offers->Timer());
    EXPECT_EQ(offers->Timer()->Id(), "OfferManager");
    // The launch has already run 0.3 seconds of frames, so these three seconds cross the marks at
    // one, two and three seconds and end about 0.3 into the next round. This is why three ticks
    // are counted and the elapsed time is below 1.0.
    Run(3.0);
    EXPECT_EQ(ticks, 3) << "once a second";
    EXPECT_TRUE(offers->Timer()->IsWorking()) << "restarts itself at every target";
    EXPECT_LT(offers->Timer()->TotalElapsedTime(), 1.0);
    EXPECT_EQ(Sent(GET).size(), 1u);
}

// The lobby is on Home and the counter is at 1, so a successful answer would open the starter
// popup. Only the failed answer holds it back, which makes the closed popup meaningful.
TEST_F(OfferTest, AFailedAnswerShowsTheErrorPopupAndNothingElse) {
    InLobby(LobbyMenu::Home);
    OfferFile().RemainingGameOpenCountToShowPopup = 1;
    AnswerFail(500);
    LaunchOffers();
    EXPECT_TRUE(IsOpen("ErrorPopup"));
    EXPECT_FALSE(offers->Initialized());
    EXPECT_FALSE(offers->InitialOfferPopupShown());
    // With no group stored, the OneTime and Permanent helpers must not be called here, as they
    // dereference it unchecked.
    EXPECT_FALSE(OfferFile().OfferGroupData.has_value());
    EXPECT_FALSE(IsOpen(Data::StarterOfferPopupData::POPUP));
}

// A good answer is scripted, but the device is offline before the launch, so it is never
// delivered. Sixty seconds of frames leave room for any retry or timeout, and the manager still
// counts as not initialized.
TEST_F(OfferTest, AnUnansweredRequestLeavesTheOffersOffForTheRun) {
    AnswerGroup({Entry("offer_starter")}, {});
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    LaunchOffers();
    Run(60.0);
    EXPECT_FALSE(offers->Initialized());
    EXPECT_FALSE(offers->AllowShowOfferPopup());
}

// --- the rule of the automatic popup ---

TEST_F(OfferTest, AllowShowOfferPopupChecksInOrderAndLogsTheFirstThatFails) {
    AnswerGroup({Entry("offer_starter")}, {});
    LaunchOffers();
    // One row is one state of the app and the answer expected for it. A null line means the
    // refusal writes no log line at all.
    struct Case {
        const char* name;
        bool storeInitialized;
        bool inLobby;
        LobbyMenu menu;
        bool boxPartComplete;
        const char* line;
        bool allowed;
    };
    // Each row but the last breaks a single condition, so the logged reason can come from that one
    // alone. The accepted case also logs, with "true." as its text.
    const Case cases[] = {
        {"store not ready", false, true, LobbyMenu::Home, true, nullptr, false},
        {"in a match", true, false, LobbyMenu::Home, true, "ActiveGameState is not Lobby.", false},
        {"another tab", true, true, LobbyMenu::Matchmaking, true, "LobbyMenu is not Home.", false},
        {"tutorial", true, true, LobbyMenu::Home, false, "Tutorial Box Part is not complete.", false},
        {"all met", true, true, LobbyMenu::Home, true, "true.", true},
    };
    for (const Case& each : cases) {
        StoreService::STORE_INITIALIZED = each.storeInitialized;
        InLobby(each.menu, each.boxPartComplete);
        // InLobby puts the app into the Lobby state, so the Game state has to be set after it or
        // it would be overwritten.
        if (!each.inLobby) app->SetActiveAppState(App::AppState::Game);
        // Opened after the state is prepared and anew for each row, so the counts cover this one
        // call. Counting the bare prefix as well shows that no second reason is logged.
        Platform::LogCapture lines;
        EXPECT_EQ(offers->AllowShowOfferPopup(), each.allowed) << each.name;
        EXPECT_EQ(lines.Count("OfferManager.OnAllowShowOfferPopup"), each.line ? 1 : 0) << each.name;
        if (each.line) {
            EXPECT_EQ(lines.Count(std::string("OfferManager.OnAllowShowOfferPopup: ") + each.line), 1)
                << each.name;
        }
    }
}

// Store, lobby tab and tutorial all meet the rule here, so the missing offers are the one reason
// left to log.
TEST_F(OfferTest, BeforeTheOffersArriveThePopupIsRefusedAsNotInitialized) {
    InLobby(LobbyMenu::Home);
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    AnswerGroup({Entry("offer_starter")}, {});
    // The manager is made but not launched, and LaunchOffers is avoided on purpose: it would run
    // frames until the offers' answer is in.
    Make<App::AppManagerSlot::Offer>();
    offers = managers->Get<App::AppManagerSlot::Offer>();
    Platform::LogCapture lines;
    EXPECT_FALSE(offers->AllowShowOfferPopup());
    EXPECT_EQ(lines.Count("OfferManager.OnAllowShowOfferPopup: OfferManager is not initialized."), 1);
}

// --- the initial popup ---

TEST_F(OfferTest, WithTheCounterAtOneTheArrivingOffersOpenTheCheapestAndResetTheCounter) {
    InLobby(LobbyMenu::Home);
    // The launch takes this from 1 to 0, which makes the initial popup due as soon as the offers
    // arrive. Opening it then writes the configured 3.
    OfferFile().RemainingGameOpenCountToShowPopup = 1;
    // The daily offer costs 199 and the starter 299, so price alone would pick the daily one. It
    // comes first in the reply too, which rules out order as the reason the starter wins.
    AnswerGroup({Entry("offer_daily"), Entry("offer_starter")}, {Entry("offer_super_deal")});
    LaunchOffers();
    EXPECT_TRUE(offers->InitialOfferPopupShown());
    ASSERT_TRUE(IsOpen(Data::StarterOfferPopupData::POPUP));
    ASSERT_TRUE(starter->shown);
    EXPECT_EQ(starter->shown->OneTimeOfferData.Config.Id, "offer_starter")
        << "the daily offer never opens by itself";
    EXPECT_EQ(OfferFile().RemainingGameOpenCountToShowPopup, 3) << "the configured reset";
    // The initial rule ignores the match counter; the reset writes it anyway.
    EXPECT_EQ(Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup, 2);
}

TEST_F(OfferTest, WithTheCounterAtTwoNothingOpensButTheAttemptIsMarked) {
    InLobby(LobbyMenu::Home);
    // One more than needed: the launch leaves 1, so nothing is due. The attempt still counts as
    // made, and InitialOfferPopupShown turns true although no popup was seen.
    OfferFile().RemainingGameOpenCountToShowPopup = 2;
    AnswerGroup({Entry("offer_starter")}, {Entry("offer_super_deal")});
    LaunchOffers();
    EXPECT_EQ(OfferFile().RemainingGameOpenCountToShowPopup, 1);
    EXPECT_TRUE(offers->InitialOfferPopupShown());
    EXPECT_FALSE(Popups().IsPopupOpen());
    // Later lobby start-ups use only the regular popup, which waits for the match counters.
    offers->ShowOfferPopup();
    EXPECT_FALSE(Popups().IsPopupOpen());
    EXPECT_EQ(OfferFile().RemainingGameOpenCountToShowPopup, 1);
}

// Unlike a counter that is not yet due, a wrong tab does not use up the attempt.
// InitialOfferPopupShown stays false, so the initial popup can still open once the player is on
// Home.
TEST_F(OfferTest, OffersArrivingOnAnotherTabWaitForTheNextLobbyStartUp) {
    InLobby(LobbyMenu::Matchmaking);
    OfferFile().RemainingGameOpenCountToShowPopup = 1;
    AnswerGroup({Entry("offer_starter")}, {});
    LaunchOffers();
    EXPECT_FALSE(offers->InitialOfferPopupShown());
    EXPECT_FALSE(Popups().IsPopupOpen());
    // The lobby already exists from the first call, so this one only switches the tab and sets the
    // states again.
    InLobby(LobbyMenu::Home);
    // What the lobby start-up's offer step runs.
    ASSERT_TRUE(offers->AllowShowOfferPopup());
    // The caller asks AllowShowOfferPopup first and then calls this. The counter reached 0 during
    // the launch, so the popup is still due.
    offers->ShowInitialOfferPopup();
    EXPECT_TRUE(IsOpen(Data::StarterOfferPopupData::POPUP));
}

// --- the modules ---

// Offers handed over without the launch's popup: the lobby is elsewhere.
class OfferModulesTest : public OfferTest {
protected:
    // The tab must be set before a test launches the offers, since their arrival triggers the
    // initial popup on Home. ShowOfferPopup called directly still opens popups on this tab: the
    // lobby rule is applied by its callers, not inside it.
    void SetUp() override {
        OfferTest::SetUp();
        InLobby(LobbyMenu::Matchmaking);
    }
    // Adds an enabled config at the end of the one-time list. Call it, and SellOffer with the same
    // id, before LaunchOffers, because an offer without a config or a product is dropped when the
    // group is built.
    static void AddOneTimeConfig(const char* id, Data::OfferAssetType asset) {
        Data::OfferConfigData config;
        config.Id = id;
        config.Type = OfferType::OneTime;
        config.AssetType = asset;
        config.RequiredGameCountToShowPopup = 2;
        config.State = true;
        OfferConfig().OneTimeOfferConfigList.push_back(config);
    }
    // Writes the counters of both lists directly, so it needs the offers to have arrived. Zero or
    // less makes an offer due for the regular popup.
    static void SetCounters(int value) {
        for (auto& offer : OneTime()) offer.RemainingGameCountToShowPopup = value;
        for (auto& offer : Permanent()) offer.RemainingGameCountToShowPopup = value;
    }
};

// All counters are at 0, so price and asset type decide. The 499 daily offer is passed over, and
// of the two starters 299 beats 999. Only the opened offer goes back to its configured 2; the
// dearer starter stays at 0 and remains due.
TEST_F(OfferModulesTest, TheRegularPopupOpensTheCheapestEligibleOneTimeOfferAndResetsIt) {
    SellOffer("offer_daily_499", 499);
    SellOffer("offer_starter_999", 999);
    AddOneTimeConfig("offer_daily_499", Data::OfferAssetType::Daily);
    AddOneTimeConfig("offer_starter_999", Data::OfferAssetType::Starter);
    AnswerGroup({Entry("offer_daily_499"), Entry("offer_starter_999"), Entry("offer_starter")}, {});
    LaunchOffers();
    // Only the 499 daily and the 999 and 299 starters.
    std::erase_if(OneTime(), [](const auto& offer) { return offer.Config.Id == "offer_daily"; });
    SetCounters(0);
    offers->ShowOfferPopup();
    ASSERT_TRUE(starter->shown);
    EXPECT_EQ(starter->shown->OneTimeOfferData.Config.Id, "offer_starter");
    EXPECT_EQ(Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup, 2);
    EXPECT_EQ(Find(OneTime(), "offer_starter_999").RemainingGameCountToShowPopup, 0);
    EXPECT_FALSE(daily->shown) << "never by itself";
}

// Both offers cost 299. The new config sits behind the shipped starter in the config list but
// comes first in the reply, so its winning shows that the reply's order breaks the tie.
TEST_F(OfferModulesTest, EqualPricesKeepTheBackendsOrder) {
    SellOffer("offer_starter_b", 299);
    AddOneTimeConfig("offer_starter_b", Data::OfferAssetType::Starter);
    AnswerGroup({Entry("offer_starter_b"), Entry("offer_starter")}, {});
    LaunchOffers();
    SetCounters(0);
    offers->ShowOfferPopup();
    ASSERT_TRUE(starter->shown);
    EXPECT_EQ(starter->shown->OneTimeOfferData.Config.Id, "offer_starter_b");
}

TEST_F(OfferModulesTest, AMegaDealAtZeroOpensTheSuperDealPopupAndAChestDealNever) {
    AnswerGroup({}, {Entry("offer_chest_deal"), Entry("offer_mega_deal")});
    LaunchOffers();
    // Only the chest deal is due at this point, while the mega deal still waits on its own
    // counter. If a chest deal could open by itself, it would do so here.
    Find(Permanent(), "offer_chest_deal").RemainingGameCountToShowPopup = 0;
    offers->ShowOfferPopup();
    EXPECT_FALSE(Popups().IsPopupOpen()) << "a chest deal never opens by itself";

    Find(Permanent(), "offer_mega_deal").RemainingGameCountToShowPopup = 0;
    offers->ShowOfferPopup();
    ASSERT_TRUE(IsOpen(Data::SuperDealOfferPopupData::POPUP));
    EXPECT_EQ(superDeal->shown->PermanentOfferData.Config.Id, "offer_mega_deal");
    EXPECT_EQ(Find(Permanent(), "offer_mega_deal").RemainingGameCountToShowPopup, 4)
        << "no one-time offer: the alternate count";
}

// Both offers are due and the one-time type is tried first, but the daily offer may not open by
// itself, so the choice falls through to the permanent module. The daily offer still counts as
// active, which is why the reset writes 6 and not the alternate 3.
TEST_F(OfferModulesTest, ThePermanentResetFollowsWhetherAOneTimeOfferIsActive) {
    AnswerGroup({Entry("offer_daily")}, {Entry("offer_super_deal")});
    LaunchOffers();
    EXPECT_EQ(Find(Permanent(), "offer_super_deal").RemainingGameCountToShowPopup, 6);
    SetCounters(0);
    offers->ShowOfferPopup();  // the daily offer is not eligible, so the super deal opens
    ASSERT_TRUE(IsOpen(Data::SuperDealOfferPopupData::POPUP));
    EXPECT_EQ(Find(Permanent(), "offer_super_deal").RemainingGameCountToShowPopup, 6)
        << "an active one-time offer: the regular count";
}

TEST_F(OfferModulesTest, WithPermanentFirstInThePriorityAPermanentOfferIsPreferred) {
    // Set before the launch, where the manager puts its modules in this order. Limited has no
    // module and is skipped, so three types give two modules, with the permanent one in front.
    OfferConfig().OfferTypePriority = {OfferType::Permanent, OfferType::Limited, OfferType::OneTime};
    AnswerGroup({Entry("offer_starter")}, {Entry("offer_super_deal")});
    LaunchOffers();
    ASSERT_EQ(offers->ModulePriority().size(), 2u) << "no module of limited offers";
    SetCounters(0);
    offers->ShowOfferPopup();
    EXPECT_TRUE(IsOpen(Data::SuperDealOfferPopupData::POPUP));
    EXPECT_FALSE(starter->shown);
}

// Opening by id skips the rules of the automatic popup: the daily and the chest deal, which never
// open by themselves, open here, and with counters that are not yet due. The asset type still has
// to have a popup for that kind of offer.
TEST_F(OfferModulesTest, ByIdAOfferOpensThePopupOfItsAssetType) {
    SellOffer("offer_odd", 99);
    AddOneTimeConfig("offer_odd", Data::OfferAssetType::SuperDeal);
    AnswerGroup({Entry("offer_odd"), Entry("offer_daily")}, {Entry("offer_chest_deal")});
    LaunchOffers();
    offers->ShowOfferPopup(OfferType::OneTime, std::string("offer_odd"));
    EXPECT_FALSE(Popups().IsPopupOpen()) << "a one-time super deal has no popup";
    offers->ShowOfferPopup(OfferType::OneTime, std::string("offer_daily"));
    EXPECT_TRUE(IsOpen(Data::DailyOfferPopupData::POPUP));
    // Closes the daily popup so that the next check sees only what the chest deal opens.
    Popups().HideAll();
    offers->ShowOfferPopup(OfferType::Permanent, std::string("offer_chest_deal"));
    EXPECT_TRUE(IsOpen(Data::SuperDealOfferPopupData::POPUP));
    EXPECT_EQ(Find(Permanent(), "offer_chest_deal").RemainingGameCountToShowPopup, 10)
        << "no counter changes";
}

// The counter has no floor: 1 goes to 0, -1 and -2. Being due therefore means zero or less, and a
// test for exactly zero would lose an offer whose popup was missed once. With a type given, only
// that module counts down, so the permanent offer alone reaches -3.
TEST_F(OfferModulesTest, ThreeMatchmakingStartsTakeACounterFromOneToMinusTwoAndItStaysEligible) {
    AnswerGroup({Entry("offer_starter")}, {Entry("offer_super_deal")});
    LaunchOffers();
    SetCounters(1);
    for (int start = 0; start < 3; ++start) offers->UpdateOfferPopupCounter();
    EXPECT_EQ(Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup, -2);
    EXPECT_EQ(Find(Permanent(), "offer_super_deal").RemainingGameCountToShowPopup, -2);
    offers->UpdateOfferPopupCounter(OfferType::Permanent);
    EXPECT_EQ(Find(OneTime(), "offer_starter").RemainingGameCountToShowPopup, -2);
    EXPECT_EQ(Find(Permanent(), "offer_super_deal").RemainingGameCountToShowPopup, -3);
    offers->ShowOfferPopup();
    EXPECT_TRUE(IsOpen(Data::StarterOfferPopupData::POPUP));
}

// Two different refusals: Limited has no module at all, while Permanent has one whose list is
// empty. In the first case GetOfferDataList answers nullopt rather than an empty list, so callers
// must check before they dereference.
TEST_F(OfferModulesTest, KindsWithoutAModuleAreLoggedAndAnswerNothing) {
    AnswerGroup({Entry("offer_starter")}, {});
    LaunchOffers();
    Platform::LogCapture lines;
    offers->ShowOfferPopup(OfferType::Limited, std::string("offer_starter"));
    offers->ShowOfferPopup(OfferType::Permanent, true);
    EXPECT_FALSE(offers->GetOfferDataList(OfferType::Limited).has_value());
    EXPECT_EQ(lines.Count("OfferManager.OnShowOfferPopup: Can't find Offer module - OfferType: Limited"), 1);
    EXPECT_EQ(lines.Count("OfferManager.OnShowOfferPopup: HasActiveOffer is false - OfferType: Permanent"),
              1);
    EXPECT_EQ(lines.Count("OfferManager.OnGetOfferDataList: Can't find Offer module - OfferType: Limited"),
              1);
    EXPECT_FALSE(Popups().IsPopupOpen());
}

TEST_F(OfferModulesTest, TheUntypedListsComeBackAsTheirKindAndFeedTheNotEnoughPopups) {
    AnswerGroup({Entry("offer_starter")}, {Entry("offer_super_deal"), Entry("offer_mega_deal")});
    LaunchOffers();
    const auto permanent = Application::Helpers::OfferHelper::CreatePermanentOfferDataListFromDynamic(
        offers->GetOfferDataList(OfferType::Permanent));
    ASSERT_EQ(permanent.size(), 2u);
    EXPECT_EQ(permanent[1].Config.AssetType, Data::OfferAssetType::MegaDeal);
    ASSERT_NE(permanent[1].OfferProductData(), nullptr);
    EXPECT_EQ(permanent[1].OfferProductData()->Price, 1999);
    // Another kind gives an empty entry, no list an empty list.
    const auto mixed = Application::Helpers::OfferHelper::CreateOneTimeOfferDataListFromDynamic(
        offers->GetOfferDataList(OfferType::Permanent));
    // The conversion keeps one entry per input. An offer of the wrong kind turns into a default
    // entry with an empty id and no product, so the size alone does not show that the offers are
    // usable.
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_TRUE(mixed[0].Config.Id.empty());
    EXPECT_EQ(mixed[0].OfferProductData(), nullptr);
    EXPECT_TRUE(
        Application::Helpers::OfferHelper::CreateOneTimeOfferDataListFromDynamic(std::nullopt).empty());

    // The not-enough popups read the offers through the popup manager: the cheapest covering.
    const auto [offer, config] =
        Application::Helpers::PopupHelper::GetOfferAndConfigDataForNotEnoughCurrency(50, "GO");
    // Each offer grants 100 GO, which covers the missing 50, so price decides: the starter at 299
    // comes before the super deal at 999 and the mega deal at 1999.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Id, "offer_starter");
}

TEST_F(OfferModulesTest, TheProductIsTheCataloguesOwnWithThePriceTheStoreFilledInLater) {
    AnswerGroup({Entry("offer_daily")}, {});
    LaunchOffers();
    // The loop takes references, so it edits the catalogue itself, and it does so after the group
    // was built. The offer then shows the new text because its product is looked up in the
    // catalogue and not copied at launch.
    for (auto& product : Backend::PlayFabDataStore::OfferProducts)
        if (product.ProductId == "offer_daily") product.LocalizedPrice = "1.99";
    const auto offer = offers->GetOfferDataList(OfferType::OneTime)->front();
    ASSERT_NE(offer->OfferProductData(), nullptr);
    EXPECT_EQ(offer->OfferProductData()->LocalizedPrice, "1.99");
}

// --- buying ---

class OfferPurchaseTest : public OfferModulesTest {
protected:
    // Every purchase test starts with both offers active and their first answer consumed. A test
    // that needs another reply to the state update registers it before the store reports success.
    void SetUp() override {
        OfferModulesTest::SetUp();
        AnswerGroup({Entry("offer_starter")}, {Entry("offer_super_deal")});
        LaunchOffers();
    }
    // A product bought through the purchase manager, ended as the store service ends it.
    void Buy(const char* id, const char* purchaseType, int price) {
        // Goes past the offer manager, so no offer is noted as being bought. The purchase is ended
        // at once.
        purchase->PurchaseProduct(id, KStoreProductType::Consumable, purchaseType, price);
        store->PurchaseSuccess(id, "");
    }
    // Goes through the offer manager, which remembers the offer. The purchase stays open until the
    // test ends it at the store.
    void PurchaseOffer(const char* id, int price, OfferType type) {
        offers->PurchaseOffer({id, KStoreProductType::Consumable, "RM", price, type});
    }
};

TEST_F(OfferPurchaseTest, ABoughtOfferIsMarkedPurchasedAndOneAnswerRaisesTheCallbackTwice) {
    PurchaseOffer("offer_super_deal", 999, OfferType::Permanent);
    ASSERT_EQ(store->Module().purchases.size(), 1u);
    EXPECT_EQ(store->Module().purchases[0].ProductId, "offer_super_deal");
    // Replaces the scripted group before the purchase ends, so the update's answer no longer holds
    // the super deal. The offer disappears because the group is rebuilt from that answer.
    AnswerGroup({Entry("offer_starter")}, {});
    store->PurchaseSuccess("offer_super_deal", "T-1");
    // The update is a backend call, so frames have to pass before its answer is handled.
    Run(0.3);
    const std::vector<Platform::Json> updates = Sent(UPDATE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], (Platform::Json{{"OfferId", "offer_super_deal"}, {"OfferState", "Purchased"}}));
    EXPECT_EQ(callbacks, 2) << "both modules handle every answer";
    EXPECT_TRUE(Permanent().empty()) << "the answer's group lacks it";
    EXPECT_EQ(OneTime().size(), 1u);
}

// The purchase succeeds, but no offer was being bought, so the offer manager must not take this
// success for one of its own.
TEST_F(OfferPurchaseTest, AGoldPackBoughtMeanwhileSendsNoStateUpdate) {
    Buy("gold_pack_1", "GM", 50);
    Run(0.3);
    EXPECT_TRUE(Sent(UPDATE).empty());
}

TEST_F(OfferPurchaseTest, ARefusedOfferPurchaseClearsTheFlagSoALaterPurchaseMarksNothing) {
    // With the store not ready the purchase is refused at once and fails before reaching the
    // store. If the offer stayed noted, the gold pack's success below would mark the starter as
    // purchased.
    StoreService::STORE_INITIALIZED = false;
    PurchaseOffer("offer_starter", 299, OfferType::OneTime);
    EXPECT_EQ(failed, 1);
    StoreService::STORE_INITIALIZED = true;
    Buy("gold_pack_1", "GM", 50);
    Run(0.3);
    EXPECT_TRUE(Sent(UPDATE).empty());
}

TEST_F(OfferPurchaseTest, AFailedAnswerShowsTheErrorPopupAndKeepsTheGroup) {
    PurchaseOffer("offer_starter", 299, OfferType::OneTime);
    // Registered after the launch, so only the state update meets the failure. The offers already
    // loaded stay as they are.
    AnswerFail(403);
    store->PurchaseSuccess("offer_starter", "T-2");
    Run(0.3);
    EXPECT_TRUE(IsOpen("ErrorPopup"));
    EXPECT_EQ(callbacks, 0) << "a Fail status raises no callback";
    EXPECT_EQ(OneTime().size(), 1u);
}

// The device goes offline after the set-up, so the offers are in and only the update is lost.
// Unlike an answer with a Fail status, which raises no callback, a request without an answer still
// raises it once for each of the two modules, and the starter stays in the group.
TEST_F(OfferPurchaseTest, AnUpdateThatNeverArrivesStillRaisesTheCallbackAndKeepsTheOffer) {
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    offers->RequestUpdateOfferState(OfferType::OneTime, Data::OfferState::Purchased, "offer_starter");
    Run(60.0);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(OneTime().size(), 1u);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
