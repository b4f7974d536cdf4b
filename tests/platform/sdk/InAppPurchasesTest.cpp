#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdk/InAppPurchases.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// Hears the store as the game's module would, and answers deliveries as told.
class RecordingListener : public Trackable, public IIapStoreListener {
public:
    void OnInitialized(IapStoreController& controller, IapExtensionProvider& extensions) override {
        // Borrowed from the store, not owned. It is set only when initialisation succeeds, so
        // after a failed one it keeps its former value.
        this->controller = &controller;
        this->extensions = &extensions;
        calls.push_back("initialized");
    }
    void OnInitializeFailed(IapInitializationFailureReason reason, const std::string&) override {
        calls.push_back("init-failed " + std::string(EnumName(reason)));
    }
    IapProcessingResult ProcessPurchase(const IapProduct& product) override {
        // Stored as a copy, so the transaction id and receipt stay as they were at delivery, even
        // after the store clears them on its own product.
        delivered.push_back(product);
        calls.push_back("delivered " + product.id);
        return answer;
    }
    void OnPurchaseFailed(const IapProduct& product, IapPurchaseFailureReason reason) override {
        calls.push_back("failed " + product.id + " " + std::string(EnumName(reason)));
    }

    // Complete ends the transaction within the delivery. Pending leaves it open, and the store
    // then delivers it again at each initialisation until ConfirmPendingPurchase is called.
    IapProcessingResult answer = IapProcessingResult::Complete;
    IapStoreController* controller = nullptr;
    IapExtensionProvider* extensions = nullptr;
    // One string per callback in the order heard, so a single comparison checks order, arguments
    // and the absence of extra calls.
    std::vector<std::string> calls;
    std::vector<IapProduct> delivered;
};

class InAppPurchasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set(_data.Path());
        // Prices are whole hundredths of the currency: 499 is read as 4.99 and 1250 as 12.50.
        _assets.Write("Sdk/InAppProducts.json", R"({"Products": [
            {"ProductId": "gem_pack_2", "Price": 499, "IsoCurrencyCode": "USD"},
            {"ProductId": "no_ads", "Price": 1250, "IsoCurrencyCode": "EUR"}]})");
        TextAssets::SetRoot(_assets.Path());
        Clock::SetManual(1'714'557'600'000);  // 2024-05-01T10:00:00Z
        _configuration.AddProduct("gem_pack_2", IapProductType::Consumable);
        _configuration.AddProduct("no_ads", IapProductType::NonConsumable);
        _configuration.AddProduct("gem_pack_9", IapProductType::Consumable);  // not in the file
    }

    // Initialises and runs the frame that answers.
    void Initialize() {
        // The store gets only a weak reference, so the listener must outlive the frame that
        // answers or it hears nothing.
        InAppPurchases::Initialize(Weak<IIapStoreListener>(&listener), _configuration);
        engine.Tick(0.02f);
    }
    void Buy(const std::string& productId) {
        // Needs an earlier successful initialisation, because the controller pointer is used
        // without a check.
        listener.controller->InitiatePurchase(productId);
        engine.Tick(0.02f);
    }
    // A relaunch over the same data folder: nothing of the store's memory stays.
    void Relaunch() {
        // The listener's answer is left as it was: a test that set Pending goes on answering
        // Pending after the relaunch.
        InAppPurchases::Reset();
        // Filled again by OnInitialized, so a test has to initialise once more before it buys.
        listener.controller = nullptr;
        listener.calls.clear();
        listener.delivered.clear();
    }
    // Reads the whole ledger afresh and shortens each line to its step and, where there is one,
    // its product: a record with step "completed" and product "gem_pack_2" becomes "completed
    // gem_pack_2". A line that is not JSON or lacks a step throws, which fails the test.
    std::vector<std::string> LedgerSteps() const {
        std::vector<std::string> steps;
        std::istringstream in(_data.Read(InAppPurchases::LOG_FILE_NAME));
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json record = nlohmann::json::parse(line);
            steps.push_back(
                record.at("step").get<std::string>() +
                (record.contains("product") ? " " + record.at("product").get<std::string>() : ""));
        }
        return steps;
    }

    Engine engine;
    Testing::TempFolder _data;
    Testing::TempFolder _assets;
    IapConfiguration _configuration;
    // Declared last and so destroyed first, before the engine and the folders.
    RecordingListener listener;
};

TEST_F(InAppPurchasesTest, InitializeAnswersOnTheNextFrameWithThePricesOfTheProductFile) {
    InAppPurchases::Initialize(Weak<IIapStoreListener>(&listener), _configuration);
    // The listener must not be called from inside Initialize, since a caller may still be setting
    // itself up.
    EXPECT_TRUE(listener.calls.empty());
    engine.Tick(0.02f);
    ASSERT_EQ(listener.calls, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(InAppPurchases::IsInitialized());

    const std::vector<IapProduct>& all = listener.controller->All();
    // All three configured products are listed, though the product file prices only two of them.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].id, "gem_pack_2");
    EXPECT_TRUE(all[0].availableToPurchase);
    EXPECT_EQ(all[0].metadata.localizedPrice, *Decimal::Parse("4.99"));
    EXPECT_EQ(all[0].metadata.localizedPriceString, "4.99");
    EXPECT_EQ(all[0].metadata.isoCurrencyCode, "USD");
    // The text keeps both decimals: 1250 reads "12.50", not "12.5".
    EXPECT_EQ(all[1].metadata.localizedPrice.ToString(), "12.50");
    EXPECT_EQ(all[1].type, IapProductType::NonConsumable);
    // An id the file does not list is there, but not for sale.
    EXPECT_FALSE(all[2].availableToPurchase);
    EXPECT_EQ(all[2].metadata.isoCurrencyCode, "");
    // An id that was never configured has no product at all, unlike gem_pack_9, which exists but
    // cannot be bought.
    EXPECT_EQ(listener.controller->WithId("gem_pack_7"), nullptr);
}

// Runs three initialisations in one store: one told to fail, one whose listener is destroyed
// before the answering frame, and a normal one. The last shows that neither of the first two
// leaves the store stuck.
TEST_F(InAppPurchasesTest, AFailingInitialisationAnswersFailedUntilTurnedOffAndNothingOfAGoneListener) {
    InAppPurchases::SetInitFailing(true);
    Initialize();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"init-failed PurchasingUnavailable"});
    EXPECT_FALSE(InAppPurchases::IsInitialized());

    InAppPurchases::SetInitFailing(false);
    {
        // Lives only to the end of this block, so the weak reference is already empty when the
        // engine ticks.
        RecordingListener gone;
        InAppPurchases::Initialize(Weak<IIapStoreListener>(&gone), _configuration);
    }
    engine.Tick(0.02f);  // the listener died before the answer: nothing is called
    Initialize();
    EXPECT_EQ(listener.calls.back(), "initialized");
}

// Each case sets an outcome, buys and ticks, then buys again without setting one. The second
// purchase must be delivered, which shows that delivery is the default and that a set outcome does
// not linger.
TEST_F(InAppPurchasesTest, ThePurchaseEndsAsTheNextOutcomeSaysOnceThenDeliversAgain) {
    struct Case {
        InAppPurchases::Outcome outcome;
        std::string heard;
        std::string ledger;
    };
    const std::vector<Case> cases = {
        {InAppPurchases::Outcome::Deliver, "delivered gem_pack_2", "completed gem_pack_2"},
        {InAppPurchases::Outcome::Cancel, "failed gem_pack_2 UserCancelled", "cancelled gem_pack_2"},
        {InAppPurchases::Outcome::Fail, "failed gem_pack_2 PaymentDeclined", "failed gem_pack_2"},
        {InAppPurchases::Outcome::Pending, "failed gem_pack_2 PurchasePending", "pending gem_pack_2"},
    };
    Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        InAppPurchases::SetNextOutcome(c.outcome);
        listener.calls.clear();
        listener.controller->InitiatePurchase("gem_pack_2");
        EXPECT_TRUE(listener.calls.empty()) << "the store answers on a later frame";
        engine.Tick(0.02f);
        EXPECT_EQ(listener.calls, std::vector<std::string>{c.heard});
        // The ledger grows through all the cases, so only its last line belongs to the purchase
        // just made.
        EXPECT_EQ(LedgerSteps().back(), c.ledger);
        // The outcome is used once.
        listener.calls.clear();
        // After the Pending case the earlier payment is still open, yet this purchase brings
        // exactly one delivery: the open one waits for an initialisation.
        Buy("gem_pack_2");
        EXPECT_EQ(listener.calls, std::vector<std::string>{"delivered gem_pack_2"});
    }
}

TEST_F(InAppPurchasesTest, AProductNotForSaleOrBeforeInitialisationFailsWithoutATransaction) {
    Initialize();
    Buy("gem_pack_9");
    Buy("gem_pack_7");
    // A configured id without a price and an id that was never configured fail with the same
    // reason, and the product passed to the listener carries the requested id in both cases.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"initialized", "failed gem_pack_9 ProductUnavailable",
                                                        "failed gem_pack_7 ProductUnavailable"}));
    EXPECT_TRUE(listener.delivered.empty());
}

TEST_F(InAppPurchasesTest, ADeliveryCarriesItsTransactionAndReceiptAndTheStoreVouchesOnlyForExactlyThat) {
    Initialize();
    Buy("gem_pack_2");
    ASSERT_EQ(listener.delivered.size(), 1u);
    // Has to be a copy: the second purchase below appends to the vector, which may move its
    // elements and leave a reference dangling.
    const IapProduct bought = listener.delivered[0];
    ASSERT_FALSE(bought.transactionID.empty());
    ASSERT_TRUE(bought.hasReceipt);
    EXPECT_LE(bought.transactionID.size(), 64u);

    // Transaction id, product id and receipt must all match one delivery. The next three lines
    // change one of them at a time, and each change alone is enough for a refusal.
    EXPECT_TRUE(InAppPurchases::WasDelivered(bought.transactionID, "gem_pack_2", bought.receipt));
    EXPECT_FALSE(InAppPurchases::WasDelivered(bought.transactionID, "no_ads", bought.receipt));
    EXPECT_FALSE(InAppPurchases::WasDelivered(bought.transactionID, "gem_pack_2", bought.receipt + "x"));
    EXPECT_FALSE(InAppPurchases::WasDelivered("iap-forged-1", "gem_pack_2", bought.receipt));

    // A second purchase is a new transaction; a consumable answered Complete keeps no receipt.
    Buy("gem_pack_2");
    ASSERT_EQ(listener.delivered.size(), 2u);
    EXPECT_NE(listener.delivered[1].transactionID, bought.transactionID);
    EXPECT_FALSE(listener.controller->WithId("gem_pack_2")->hasReceipt);
}

TEST_F(InAppPurchasesTest, AnUnfinishedTransactionComesAgainAtEachInitialisationUntilItIsConfirmed) {
    Initialize();
    // Must be set before buying, because the store acts on the answer as soon as the delivery
    // returns it.
    listener.answer = IapProcessingResult::Pending;
    Buy("gem_pack_2");
    const std::string transaction = listener.delivered.at(0).transactionID;
    const std::string receipt = listener.delivered.at(0).receipt;
    // Unfinished, the consumable holds the receipt.
    EXPECT_TRUE(listener.controller->WithId("gem_pack_2")->hasReceipt);

    Relaunch();
    Initialize();
    // The delivery follows "initialized", so a listener already holds the controller when an old
    // transaction arrives. The answer is still Pending, so the transaction stays open after this
    // one too.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"initialized", "delivered gem_pack_2"}));
    EXPECT_EQ(listener.delivered.at(0).transactionID, transaction);

    Initialize();  // a second initialisation in the same run delivers it again too
    // Relaunch emptied the list, so the two are the delivery after the relaunch and the one from
    // this second initialisation.
    EXPECT_EQ(listener.delivered.size(), 2u);

    // Confirms by product id, not by transaction id. It closes the transaction and takes the
    // receipt off the consumable.
    listener.controller->ConfirmPendingPurchase("gem_pack_2");
    EXPECT_FALSE(listener.controller->WithId("gem_pack_2")->hasReceipt);
    Relaunch();
    Initialize();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized"});
    // The record of a delivery outlasts both the confirmation and the relaunch, so a receipt can
    // still be checked later.
    EXPECT_TRUE(InAppPurchases::WasDelivered(transaction, "gem_pack_2", receipt));
}

TEST_F(InAppPurchasesTest, APendingPaymentIsNoDeliveryUntilTheNextInitialisationDeliversItOnce) {
    Initialize();
    InAppPurchases::SetNextOutcome(InAppPurchases::Outcome::Pending);
    Buy("gem_pack_2");
    // A pending payment reaches the listener as a failure with PurchasePending, never as a
    // delivery.
    EXPECT_TRUE(listener.delivered.empty());

    Relaunch();
    Initialize();
    ASSERT_EQ(listener.delivered.size(), 1u);
    // Valid only until the next Relaunch, which empties the list.
    const IapProduct& paid = listener.delivered[0];
    EXPECT_TRUE(InAppPurchases::WasDelivered(paid.transactionID, "gem_pack_2", paid.receipt));

    Relaunch();
    Initialize();
    EXPECT_TRUE(listener.delivered.empty()) << "completed: it does not come again";
    // The ledger covers all three runs, since a reset leaves the file alone. The second run adds
    // the delivery and its completion, and the third adds nothing but its own initialisation.
    EXPECT_EQ(LedgerSteps(), (std::vector<std::string>{"initialize", "initialized", "purchase gem_pack_2",
                                                       "pending gem_pack_2", "initialize", "initialized",
                                                       "delivered gem_pack_2", "completed gem_pack_2",
                                                       "initialize", "initialized"}));
}

TEST_F(InAppPurchasesTest, APurchaseMadeOutsideTheGameIsDeliveredUnaskedAtOnceOrAtInitialisation) {
    // No listener is known yet, so the purchase is kept and handed over right after "initialized".
    InAppPurchases::DeliverUnasked("gem_pack_2");
    EXPECT_TRUE(listener.delivered.empty());
    Initialize();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"initialized", "delivered gem_pack_2"}));

    InAppPurchases::DeliverUnasked("no_ads");
    // No tick in between: once the store is initialised, an unasked purchase is delivered inside
    // the call.
    EXPECT_EQ(listener.calls.back(), "delivered no_ads");
    EXPECT_EQ(listener.delivered.size(), 2u);
}

TEST_F(InAppPurchasesTest, AnOwnedNonConsumableKeepsItsReceiptIsNotSoldTwiceAndIsRestored) {
    Initialize();
    Buy("no_ads");
    // Copied because Relaunch empties the list, and the id is compared again after it.
    const IapProduct bought = listener.delivered.at(0);
    const IapProduct* owned = listener.controller->WithId("no_ads");
    EXPECT_TRUE(owned->hasReceipt);
    EXPECT_EQ(owned->transactionID, bought.transactionID);

    // The first purchase was answered Complete, but a non-consumable stays owned, so a second one
    // is refused instead of making a new transaction.
    Buy("no_ads");
    EXPECT_EQ(listener.calls.back(), "failed no_ads DuplicateTransaction");

    Relaunch();
    Initialize();
    EXPECT_TRUE(listener.controller->WithId("no_ads")->hasReceipt) << "kept across a relaunch";
    std::vector<bool> restored;
    // The callback and the repeated deliveries both wait for the next frame.
    listener.extensions->GetAppleExtensions().RestoreTransactions([&](bool ok) { restored.push_back(ok); });
    EXPECT_TRUE(restored.empty());
    engine.Tick(0.02f);
    EXPECT_EQ(restored, std::vector<bool>{true});
    // Initialisation alone brought no delivery, as the purchase was completed in the earlier run.
    // The single one here comes from the restore and carries the original transaction id.
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].transactionID, bought.transactionID);
}

TEST_F(InAppPurchasesTest, AnUnreadableTransactionFileIsKeptAsideAndTheStoreStartsWithoutIt) {
    // Written before the first Initialize, which is where the store reads it.
    _data.Write(InAppPurchases::STATE_FILE_NAME, "{not json");
    LogCapture log;
    Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable"));
    // The unreadable text is kept word for word beside the original name, so starting afresh loses
    // nothing.
    EXPECT_EQ(_data.Read(std::string(InAppPurchases::STATE_FILE_NAME) + ".corrupt"), "{not json");
    EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized"});
}

}  // namespace
}  // namespace Tessaly::Platform
