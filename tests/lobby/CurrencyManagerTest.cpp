// The coin and gem balances: the manager's changes, tests and events over the real Currency
// repository in a data folder of its own, and the repository's migration and backend update.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using App::AppManagerSlot;
using App::RepositoryContainer;

constexpr const char* FILE_KEY = "Data/Common/Currency";

// The app manager container with its default managers, and the player repositories made
// over the real shipped defaults (500 coins, 20 gems) in a fresh data folder. The Currency
// repository is loaded by Load().
class CurrencyManagerTest : public ::testing::Test {
protected:
    // The repositories are created but not loaded, so until a test calls Load the manager finds no
    // currency data. One test relies on that gap; the others call Load first.
    void SetUp() override {
        managers =
            Platform::SceneObject::Create("AppManagerContainer")->AddBehaviour<App::AppManagerContainer>();
        // The container has to be initialised before the currency manager can be fetched from it.
        managers->Init();
        currency = managers->Get<AppManagerSlot::Currency>();
        RepositoryContainer::Instance().Init();
    }

    Data::CurrencyDataRepository& Repository() { return *RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>(); }
    // Kept apart from SetUp so that a test can store a file first and have this load read it.
    void Load() { Repository().Load(); }
    // The balances as the player's file holds them now.
    std::pair<int, int> Stored() const {
        // Parses the file afresh on each call. It needs both balances to be present, so a test
        // first makes a change that saves.
        const Platform::Json file = Platform::Json::parse(folders.ReadStored(FILE_KEY));
        return {file["CoinData"]["Value"].get<int>(), file["GemData"]["Value"].get<int>()};
    }
    // Every value each change event carried, in order: "coin 5", "gem 0".
    void Listen() {
        // Both handlers write to one list, so the order between coin and gem events is kept as
        // well as their values. Calling Listen twice would record each event twice.
        currency->OnCoinValueChangedEvent.Add(
            [this](Core::KEventSender sender, const CoinValueChangedEventArgs& e) {
                // The sender has to be the manager itself, not the repository that holds the
                // balance.
                EXPECT_EQ(sender, currency);
                raised.push_back("coin " + std::to_string(e.Value));
            });
        currency->OnGemValueChangedEvent.Add(
            [this](Core::KEventSender sender, const GemValueChangedEventArgs& e) {
                EXPECT_EQ(sender, currency);
                raised.push_back("gem " + std::to_string(e.Value));
            });
    }

    // Members are built in this order before SetUp runs, so the engine, the data folder and the
    // log capture are in place when the containers are made.
    Platform::Engine engine;
    Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
    App::AppManagerContainer* managers = nullptr;
    CurrencyManager* currency = nullptr;
    // Holds what Listen's handlers heard; tests clear it to leave out events from their own
    // preparation.
    std::vector<std::string> raised;
};

TEST_F(CurrencyManagerTest, EveryChangeSetsTheBalanceSavesAndRaisesItsEventWithTheNewBalance) {
    // One row holds the starting balances, the change to make, and the balances and single event
    // expected after it.
    struct Case {
        const char* what;
        int coins, gems;
        std::function<void(CurrencyManager&)> change;
        int coinsAfter, gemsAfter;
        const char* event;
    };
    // The floor of 0 belongs to the decrease methods alone: DecreaseCoin(101) on 100 gives 0, but
    // IncreaseCoin(-150) gives -50 and UpdateGem(-3) gives -3. The upper end is held in both
    // directions: INT_MAX - 5 plus 50 stays at INT_MAX, and taking away INT_MIN from 30 would be
    // 30 + 2147483648, which does not fit an int, so it also ends at INT_MAX.
    const Case cases[] = {
        {"IncreaseCoin", 100, 30, [](CurrencyManager& c) { c.IncreaseCoin(25); }, 125, 30, "coin 125"},
        {"IncreaseCoin negative lowers", 100, 30, [](CurrencyManager& c) { c.IncreaseCoin(-150); }, -50, 30,
         "coin -50"},
        {"DecreaseCoin", 100, 30, [](CurrencyManager& c) { c.DecreaseCoin(40); }, 60, 30, "coin 60"},
        {"DecreaseCoin below 0", 100, 30, [](CurrencyManager& c) { c.DecreaseCoin(101); }, 0, 30, "coin 0"},
        {"UpdateCoin", 100, 30, [](CurrencyManager& c) { c.UpdateCoin(7); }, 7, 30, "coin 7"},
        {"UpdateCoin unchanged", 100, 30, [](CurrencyManager& c) { c.UpdateCoin(100); }, 100, 30, "coin 100"},
        {"ResetCoin", 100, 30, [](CurrencyManager& c) { c.ResetCoin(); }, 0, 30, "coin 0"},
        {"IncreaseGem", 100, 30, [](CurrencyManager& c) { c.IncreaseGem(5); }, 100, 35, "gem 35"},
        {"DecreaseGem below 0", 100, 30, [](CurrencyManager& c) { c.DecreaseGem(50); }, 100, 0, "gem 0"},
        {"UpdateGem", 100, 30, [](CurrencyManager& c) { c.UpdateGem(-3); }, 100, -3, "gem -3"},
        {"ResetGem", 100, 30, [](CurrencyManager& c) { c.ResetGem(); }, 100, 0, "gem 0"},
        {"IncreaseCoin at the top stays there", INT_MAX - 5, 30,
         [](CurrencyManager& c) { c.IncreaseCoin(50); }, INT_MAX, 30, "coin 2147483647"},
        {"IncreaseGem at the top stays there", 100, INT_MAX, [](CurrencyManager& c) { c.IncreaseGem(1); },
         100, INT_MAX, "gem 2147483647"},
        {"DecreaseGem by the most negative raises to the top", 100, 30,
         [](CurrencyManager& c) { c.DecreaseGem(INT_MIN); }, 100, INT_MAX, "gem 2147483647"},
    };
    // Loaded once for all rows; the setters below put the balances back to the row's start, so no
    // row depends on the one before.
    Load();
    Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        currency->SetCoin({c.coins});
        currency->SetGem({c.gems});
        // Cleared after the setters, so the comparison below sees just what the change itself
        // raised.
        raised.clear();
        c.change(*currency);
        EXPECT_EQ(currency->Coin().Value, c.coinsAfter);
        EXPECT_EQ(currency->Gem().Value, c.gemsAfter);
        // An assertion, because Stored parses the file and there would be nothing to parse without
        // it.
        ASSERT_TRUE(folders.Stored(FILE_KEY));
        // Both balances are compared, so a change to one currency that disturbed the other in the
        // file would show.
        EXPECT_EQ(Stored(), std::make_pair(c.coinsAfter, c.gemsAfter));
        // The whole list is compared: exactly one event, even when the balance stays the same, as
        // with UpdateCoin(100) on 100, and none from the other currency.
        EXPECT_EQ(raised, std::vector<std::string>{c.event});
    }
}

TEST_F(CurrencyManagerTest, ABalanceInTheFileBelowZeroIsClampedToZeroWithAWarning) {
    folders.Store(FILE_KEY, R"({"Version":"1.0","CoinData":{"Value":-40},"GemData":{"Value":2147483647}})");
    Load();
    EXPECT_EQ(currency->Coin().Value, 0);
    // The greatest int lies inside the allowed range, so the gem balance is kept as stored.
    EXPECT_EQ(currency->Gem().Value, INT_MAX);
    EXPECT_TRUE(log.Contains(
        Platform::LogLevel::Warning,
        "[CurrencyDataRepository] - Load: CoinData.Value -40 is outside 0..2147483647; 0 is kept"));
    // One line in all: the coin balance is reported and the gem balance at the upper bound is not.
    EXPECT_EQ(log.Count("is outside"), 1);
}

TEST_F(CurrencyManagerTest, ABalanceEqualToThePriceIsEnough) {
    Load();
    currency->SetCoin({100});
    currency->SetGem({5});
    EXPECT_TRUE(currency->AllowBuyWithCoin(100));
    EXPECT_FALSE(currency->AllowBuyWithCoin(101));
    // One coin short of the price is refused, which together with the 100 above pins the limit
    // from both sides.
    currency->SetCoin({99});
    EXPECT_FALSE(currency->AllowBuyWithCoin(100));
    EXPECT_TRUE(currency->AllowBuyWithGem(5));
    EXPECT_FALSE(currency->AllowBuyWithGem(6));
    EXPECT_FALSE(folders.Stored(FILE_KEY)) << "the records' setters and the tests save nothing";
}

TEST_F(CurrencyManagerTest, WithNobodyListeningAChangeSavesQuietlyAndARefreshBringsTheViewsUpToDate) {
    Load();
    // Drops whatever the load logged, so the emptiness check below concerns the two changes alone.
    log.Clear();
    currency->DecreaseGem(5);
    currency->IncreaseCoin(1);
    // From the shipped 500 coins and 20 gems: 500 + 1 and 20 - 5.
    EXPECT_EQ(Stored(), std::make_pair(501, 15));
    EXPECT_TRUE(log.Lines().empty()) << (log.Lines().empty() ? "" : log.Lines().front().text);

    // Listening starts after the changes, so the values below can come only from the refresh
    // calls, not from replayed events.
    Listen();
    currency->RefreshCurrencyUI();
    currency->RefreshCoinUI();
    currency->RefreshGemUI();
    // The combined refresh raises coin before gem; the two single ones follow with the same
    // balances, since a refresh changes nothing.
    EXPECT_EQ(raised, (std::vector<std::string>{"coin 501", "gem 15", "coin 501", "gem 15"}));
}

TEST_F(CurrencyManagerTest, TheBarFlipRequestsWarnWithoutAListenerAndReachOne) {
    Load();
    // Nobody listens yet, so this request logs the warning once and is not kept for listeners that
    // join later.
    currency->OnRequestCoinBarFlipAnimation();
    EXPECT_EQ(log.Count("Handler is NULL"), 1);

    std::vector<std::string> flips;
    currency->OnRequestPlayCoinBarUIFlipAnimationEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { flips.push_back("coin"); });
    currency->OnRequestPlayGemBarUIFlipAnimationEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { flips.push_back("gem"); });
    // Gem is asked for first, so the order in the list shows that each request reaches its own
    // event.
    currency->OnRequestGemBarFlipAnimation();
    currency->OnRequestCoinBarFlipAnimation();
    EXPECT_EQ(flips, (std::vector<std::string>{"gem", "coin"}));
    // Still the one line from the first request: a request that finds a listener does not warn.
    EXPECT_EQ(log.Count("Handler is NULL"), 1);
}

TEST_F(CurrencyManagerTest, BeforeTheRepositoryLoadsEveryCallSaysSoAndChangesNothing) {
    // Listeners are attached so that an event raised in spite of the absent data would be noticed.
    Listen();
    currency->IncreaseCoin(10);
    currency->DecreaseGem(1);
    currency->RefreshCurrencyUI();
    currency->SetCoin({99});
    EXPECT_EQ(currency->Coin().Value, 0);
    EXPECT_EQ(currency->Gem().Value, 0);
    // Even a price of 0 is refused here, although the balance reads as 0 and an equal balance is
    // otherwise enough.
    EXPECT_FALSE(currency->AllowBuyWithCoin(0));
    EXPECT_FALSE(currency->AllowBuyWithGem(0));
    Repository().UpdateVirtualCurrencies({{"GO", 1}});
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(folders.Stored(FILE_KEY));
    // One line for each of the eight manager calls above, the two balance reads and the two price
    // tests included. The repository's own update logs under its own name and is counted on the
    // next line.
    EXPECT_EQ(Core::MissingLine::Count(log, "CurrencyManager", "CurrencyDataRepository"), 8);
    EXPECT_EQ(Core::MissingLine::Count(log, "CurrencyDataRepository", "CurrencyDataCollection"), 1);
}

TEST_F(CurrencyManagerTest, TheBackendsBalancesOverwriteTheKnownCodesWithoutSaveOrEvent) {
    struct Case {
        std::map<std::string, int> balances;
        int coins, gems;
    };
    // The rows build on each other, since the repository is loaded once. The first sets 250 and 12
    // and ignores "XX"; the second changes gems alone, so 250 coins remain; the last two change
    // nothing, as codes are case-sensitive and an empty map holds none.
    const Case cases[] = {
        {{{"GO", 250}, {"GM", 12}, {"XX", 5}}, 250, 12},
        {{{"GM", 3}}, 250, 3},
        {{{"go", 9}, {"RM", 1}}, 250, 3},
        {{}, 250, 3},
    };
    Load();
    Listen();
    for (const Case& c : cases) {
        Repository().UpdateVirtualCurrencies(c.balances);
        EXPECT_EQ(currency->Coin().Value, c.coins);
        EXPECT_EQ(currency->Gem().Value, c.gems);
    }
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(folders.Stored(FILE_KEY));
}

// The shipped default is version "1.0" with 500 coins and 20 gems.
TEST_F(CurrencyManagerTest, AnOlderFileKeepsTheBalancesItHoldsAndTakesTheDefaultsOnesItLacks) {
    // Each row is a file's text and the balances expected once it has been loaded.
    struct Case {
        const char* stored;
        int coins, gems;
    };
    // A stored 0 is a balance the file holds, so it wins over the default, while an absent or null
    // record takes the default 500 or 20. A file without a version is handled as an older one.
    // With the version already at "1.0" no defaults are filled in, so absent gems read as 0, not
    // 20.
    const Case cases[] = {
        {R"({"Version":"0.9","CoinData":{"Value":1234},"GemData":{"Value":7}})", 1234, 7},
        {R"({"Version":"0.9","CoinData":{"Value":1234}})", 1234, 20},
        {R"({"Version":"0.9","GemData":{"Value":0}})", 500, 0},
        {R"({"Version":"0.9","CoinData":{"Value":0},"GemData":null})", 0, 20},
        {R"({"CoinData":{"Value":3},"GemData":{"Value":4}})", 3, 4},
        // Same version: kept as it stands; an absent record reads as zero.
        {R"({"Version":"1.0","CoinData":{"Value":1234}})", 1234, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        folders.Store(FILE_KEY, c.stored);
        // Makes the repositories anew for each row, so nothing loaded for the previous row can
        // stand in for a value the file lacks. The manager fetched in SetUp goes on to read the
        // new repository.
        RepositoryContainer::Instance().Init();
        Load();
        EXPECT_EQ(currency->Coin().Value, c.coins);
        EXPECT_EQ(currency->Gem().Value, c.gems);
        EXPECT_EQ(Repository().DataCollection()->Version, "1.0");

        // Adding nothing is a way to force a save without altering the balance, so the file can be
        // compared with what was loaded.
        currency->IncreaseCoin(0);
        const Platform::Json file = Platform::Json::parse(folders.ReadStored(FILE_KEY));
        EXPECT_EQ(file["Version"], "1.0");
        EXPECT_FALSE(file.contains("HasCoinData")) << "the presence flags are never written";
        EXPECT_EQ(Stored(), std::make_pair(c.coins, c.gems));
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Managers
