/*
 * Sends purchases through the service's cloud function and compares the reply with what the store
 * then holds: balances, inventory and purchase records. Deliver puts a product, transaction and
 * receipt into a set, and the verifier handed to the service looks the incoming receipt up in that
 * set and counts the look-up. The service can be reopened in the middle of a test over the same
 * database, which stands for a server restart or for a server without a verifier. The last test
 * leaves the function aside and calls BackendEconomy directly on the service's store and content.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "backendsim/BackendEconomy.h"
#include "backendsim/BackendFixture.h"

// "StoreAction_ValidatePurchase" on the local backend over the shipped catalogue: a real-money
// purchase is granted once per platform transaction, and only when the store vouches for its
// receipt. New accounts start with 500 GO and 20 GM.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* VALIDATE = "StoreAction_ValidatePurchase";

class StoreFunctionsTest : public BackendFixture {
protected:
    // The service is reopened with the verifier before the log-in, so the player and the account
    // id belong to the database that the later reopenings keep using.
    void SetUp() override {
        BackendFixture::SetUp();
        OpenWithStore(true);
        player = LogIn("device-1");
        account = service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id;
    }
    // The service again over the same database and the shipped catalogue; with `verifying`,
    // the platform store's side vouches for what it delivered and counts the asks.
    void OpenWithStore(bool verifying) {
        BackendServiceOptions options = Options();
        options.contentFolder = BackendService::DefaultContentFolder();
        if (verifying) {
            // The lambda holds the fixture and not a copy of the set, so deliveries added after
            // the service was built count too.
            options.receiptVerifier = [this](const PurchaseReceipt& receipt) {
                // Counted before the look-up, so a refused receipt is an ask as well.
                ++asked;
                // The three values must match as one entry: a delivered receipt named with another
                // product or transaction is not found.
                return delivered.contains({receipt.ProductId, receipt.TransactionId, receipt.Receipt});
            };
        }
        // The old service goes before the new one is built. The assignment alone would build the
        // new one first, and two services would have the same database open for a moment.
        service.reset();
        service = std::make_unique<BackendService>(options);
        ASSERT_TRUE(service->IsReady());
    }

    // A purchase the platform store delivered, and its receipt.
    Json Deliver(const std::string& productId, const std::string& transactionId) {
        // The receipt follows from the transaction, "T-1001" giving "receipt-of-T-1001", which
        // lets the refusal table below write receipts out by hand.
        const std::string receipt = "receipt-of-" + transactionId;
        delivered.insert({productId, transactionId, receipt});
        return Json{{"ProductId", productId}, {"TransactionId", transactionId}, {"Receipt", receipt}};
    }
    // The reply's form of the balances: an array, so the order counts, gold before gems. It hides
    // the base fixture's Balances, which reads a player's balances as an object keyed by currency;
    // that one has to be called with its class name.
    static Json Balances(int gold, int gems) {
        return Json::array(
            {{{"VirtualCurrency", "GO"}, {"Amount", gold}}, {{"VirtualCurrency", "GM"}, {"Amount", gems}}});
    }
    // Balances, inventory and purchases: what a refusal must leave as it was.
    std::tuple<Json, Json, std::size_t> State() {
        // Purchases enter by their number, not their content, which is enough to notice an added
        // record.
        return {BackendFixture::Balances(player), Inventory(player),
                service->Store().Purchases(account).size()};
    }

    std::set<std::tuple<std::string, std::string, std::string>> delivered;
    // Reopening the service does not reset the count; it starts at 0 because each test gets a new
    // fixture.
    int asked = 0;
    Player player;
    std::int64_t account = 0;
};

TEST_F(StoreFunctionsTest, ADeliveredGemPackIsGrantedRecordedAndAnsweredWithTheBalances) {
    // Moves the clock off its start, so the recorded time of START_MS + 90'000 proves that the
    // purchase was stamped when it was made.
    Clock::Advance(90.0);
    const Json reply = Function(player, VALIDATE, Deliver("gem_pack_2", "T-1001"));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["ProductId"], "gem_pack_2");
    EXPECT_EQ(reply["Data"]["TransactionId"], "T-1001");
    // The pack adds 200 gems to the 20 of a new account and leaves the gold at 500.
    EXPECT_EQ(reply["Data"]["VirtualCurrency"], Balances(500, 220));
    EXPECT_EQ(BackendFixture::Balances(player), (Json{{"GM", 220}, {"GO", 500}}));
    EXPECT_TRUE(Inventory(player).empty()) << "a gem pack is its gems";

    const std::vector<PurchaseRecord> purchases = service->Store().Purchases(account);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].AccountId, account);
    EXPECT_EQ(purchases[0].ProductId, "gem_pack_2");
    EXPECT_EQ(purchases[0].TransactionId, "T-1001");
    EXPECT_EQ(purchases[0].Currency, "RM");
    EXPECT_EQ(purchases[0].Price, 499);
    EXPECT_EQ(purchases[0].PurchasedMs, START_MS + 90'000);
}

TEST_F(StoreFunctionsTest, ARepeatedTransactionGrantsNothingAndStillSucceeds) {
    const Json delivery = Deliver("gem_pack_2", "T-1001");
    ASSERT_EQ(Function(player, VALIDATE, delivery)["Status"], "Success");
    // The device lost the reply and sends again, here and after a restart of the server.
    Json again = Function(player, VALIDATE, delivery);
    EXPECT_EQ(again["Status"], "Success") << again.dump();
    EXPECT_EQ(again["Data"]["VirtualCurrency"], Balances(500, 220));
    // The new service shares nothing with the old one but the database, so the repeat has to be
    // recognised from the stored record.
    OpenWithStore(true);
    again = Function(player, VALIDATE, delivery);
    EXPECT_EQ(again["Status"], "Success");
    EXPECT_EQ(BackendFixture::Balances(player), (Json{{"GM", 220}, {"GO", 500}}));
    EXPECT_EQ(service->Store().Purchases(account).size(), 1u);

    // The same transaction named by another player is no second grant either.
    const Player other = LogIn("device-2");
    // The answer is a success here too, so the balance below is what tells a repeat from a grant:
    // the second player keeps the starting 20 gems.
    EXPECT_EQ(Function(other, VALIDATE, delivery)["Status"], "Success");
    EXPECT_EQ(BackendFixture::Balances(other), (Json{{"GM", 20}, {"GO", 500}}));
}

TEST_F(StoreFunctionsTest, AnOfferGrantsItsCurrenciesAndLeavesItsBoxToTheDevice) {
    ASSERT_EQ(Function(player, VALIDATE, Deliver("offer_starter", "T-2001"))["Status"], "Success");
    // The offer adds 5000 gold to 500 and 200 gems to 20.
    EXPECT_EQ(BackendFixture::Balances(player), (Json{{"GM", 220}, {"GO", 5500}}));
    EXPECT_TRUE(Inventory(player).empty()) << "the offer's store box is rolled on the device";

    // A non-consumable stays in the inventory, where the device finds it again.
    ASSERT_EQ(Function(player, VALIDATE, Deliver("no_ads", "T-2002"))["Status"], "Success");
    const Json inventory = Inventory(player);
    ASSERT_EQ(inventory.size(), 1u);
    EXPECT_EQ(inventory[0]["ItemId"], "no_ads");
    EXPECT_EQ(inventory[0]["UnitCurrency"], "RM");
    EXPECT_EQ(inventory[0]["UnitPrice"], 499);
}

TEST_F(StoreFunctionsTest, RefusalsGrantAndRecordNothing) {
    const Json good = Deliver("gem_pack_2", "T-1001");
    // Copies the good parameters and changes one of them, null meaning that the key is left out.
    // Each row built with it therefore differs from an accepted purchase in a single field.
    auto with = [&good](const char* key, Json value) {
        Json parameters = good;
        if (value.is_null())
            parameters.erase(key);
        else
            parameters[key] = std::move(value);
        return parameters;
    };
    // Both are delivered, so the verifier would vouch for them; their refusal has to come from the
    // catalogue.
    Deliver("gold_pack_1", "T-3001");
    Deliver("gem_pack_9", "T-3002");
    struct Refusal {
        const char* label;
        Json parameters;
        int status;
    } refusals[] = {
        {"no product", with("ProductId", nullptr), CloudFunctionStatus::BAD_PARAMETERS},
        {"no transaction", with("TransactionId", nullptr), CloudFunctionStatus::BAD_PARAMETERS},
        {"empty transaction", with("TransactionId", ""), CloudFunctionStatus::BAD_PARAMETERS},
        {"transaction of 65 characters", with("TransactionId", std::string(65, 'T')),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"transaction not a text", with("TransactionId", 1001), CloudFunctionStatus::BAD_PARAMETERS},
        {"no receipt", with("Receipt", nullptr), CloudFunctionStatus::BAD_PARAMETERS},
        {"sold for gems",
         {{"ProductId", "gold_pack_1"}, {"TransactionId", "T-3001"}, {"Receipt", "receipt-of-T-3001"}},
         CloudFunctionStatus::NOT_FOUND},
        {"not in the catalogue",
         {{"ProductId", "gem_pack_9"}, {"TransactionId", "T-3002"}, {"Receipt", "receipt-of-T-3002"}},
         CloudFunctionStatus::NOT_FOUND},
        {"receipt of another transaction", with("Receipt", "receipt-of-T-3001"),
         CloudFunctionStatus::NOT_ALLOWED},
        {"transaction never delivered", with("TransactionId", "T-9999"), CloudFunctionStatus::NOT_ALLOWED},
        {"receipt for another product", with("ProductId", "gem_pack_6"), CloudFunctionStatus::NOT_ALLOWED},
    };
    // Taken after the deliveries and compared once after the whole table, so a grant by any row
    // shows.
    const auto before = State();
    for (const Refusal& r : refusals) {
        const Json reply = Function(player, VALIDATE, r.parameters);
        EXPECT_EQ(reply["Status"], "Fail") << r.label;
        EXPECT_EQ(reply["StatusCode"], r.status) << r.label << ": " << reply.dump();
    }
    EXPECT_EQ(State(), before);
    // The three are the NOT_ALLOWED rows at the end of the table. The six with bad parameters and
    // the two not found are turned away before the verifier runs.
    EXPECT_EQ(asked, 3) << "the store is asked only about well-formed real-money purchases";

    // A transaction id of 64 characters is one.
    const std::string longest(64, 'L');
    // Together with the refused 65 characters above, this fixes the limit at 64, inclusive.
    EXPECT_EQ(Function(player, VALIDATE, Deliver("gem_pack_1", longest))["Status"], "Success");
}

TEST_F(StoreFunctionsTest, WithoutAVerifierEveryReceiptIsRefused) {
    // The account from SetUp is still in the database. Deliver fills the set as before, but no
    // verifier is there to read it.
    OpenWithStore(false);
    const Json reply = Function(player, VALIDATE, Deliver("gem_pack_2", "T-1001"));
    EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::NOT_ALLOWED);
    EXPECT_EQ(BackendFixture::Balances(player), (Json{{"GM", 20}, {"GO", 500}}));
}

// A ball is bought once, at the ball store's price and with enough coins; a refusal takes nothing.
TEST_F(StoreFunctionsTest, ABallIsBoughtOnceAtItsStorePrice) {
    BackendEconomy economy(service->Store(), service->Content());
    const int start = service->Store().Balance(account, "GO");
    // Brings the gold to exactly 1500, with a change of 1000 for an account that starts at 500.
    service->Store().ChangeBalance(account, "GO", 1500 - start);
    PurchaseOrder order{"StoreCatalog_v1", "ball_1", "GO", 1499, "store_ball"};
    // The balance of 1500 would cover 1499, so the refusal is due to the price and not to missing
    // coins.
    EXPECT_TRUE(economy.Purchase(account, order, 0).Error) << "not the store's price";
    order.Price = 1500;
    const PurchaseOutcome bought = economy.Purchase(account, order, 0);
    ASSERT_FALSE(bought.Error) << bought.Error->GenerateErrorReport();
    ASSERT_EQ(bought.Items.size(), 1u);
    EXPECT_EQ(bought.Items[0].ItemId, "ball_1");
    EXPECT_EQ(service->Store().Balance(account, "GO"), 0);

    // Pays the price back in, so that the second purchase cannot fail for lack of coins and has to
    // be refused for ownership.
    service->Store().ChangeBalance(account, "GO", 1500);
    const auto before = State();
    const PurchaseOutcome again = economy.Purchase(account, order, 0);
    ASSERT_TRUE(again.Error);
    EXPECT_NE(again.Error->GenerateErrorReport().find("already owned"), std::string::npos);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(service->Store().Balance(account, "GO"), 1500);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
