/*
 * Plays the store, the device and the server together: Buy registers a delivered product and has
 * it validated, and the offer group is then read back to see what that purchase did to each offer.
 * The receipt verifier and Buy share the set of delivered purchases, so a validation passes just
 * for what a test has bought. The clock stands one minute before UTC midnight, which lets a test
 * cross into the next day with a small step.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "backendsim/BackendFixture.h"

// The offer functions on the local backend over the shipped content: the group follows the
// server's purchase records, never the client's word.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* GET = "OfferAction_GetUserOfferData_v2";
constexpr const char* UPDATE = "OfferAction_UpdateOfferState_v2";
constexpr const char* VALIDATE = "StoreAction_ValidatePurchase";
// 2026-12-29 23:59:00 UTC.
constexpr std::int64_t BEFORE_MIDNIGHT_MS = 1798588740000;

// Uses the shipped content instead of the fixture's folder, so the offer ids and counts expected
// below have to change along with that content.
class OfferFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Set before the service is built and the player logs in, so both happen at the test's own
        // time.
        Clock::SetManual(BEFORE_MIDNIGHT_MS);
        BackendServiceOptions options = Options();
        options.contentFolder = BackendService::DefaultContentFolder();
        // Looks into the set at the moment of the call, so purchases added after the service was
        // built count too. Product, transaction and receipt must all match one entry.
        options.receiptVerifier = [this](const PurchaseReceipt& receipt) {
            return delivered.contains({receipt.ProductId, receipt.TransactionId, receipt.Receipt});
        };
        // Destroys the old service before the new one is built; the assignment alone would
        // construct the new one while the old one still existed.
        service.reset();
        service = std::make_unique<BackendService>(options);
        ASSERT_TRUE(service->IsReady());
        player = LogIn("device-1");
    }

    // The platform store delivers the product and the device validates it.
    void Buy(const std::string& productId) {
        // A new number for each purchase (T-1, T-2) makes buying the same product twice two
        // separate transactions.
        const std::string transaction = "T-" + std::to_string(++transactions);
        const std::string receipt = "receipt-of-" + transaction;
        // Must come before the call, because the verifier looks the purchase up during validation.
        delivered.insert({productId, transaction, receipt});
        const Json reply =
            Function(player, VALIDATE,
                     {{"ProductId", productId}, {"TransactionId", transaction}, {"Receipt", receipt}});
        ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    }

    // Each offer's state name (and, for a permanent one, its purchase count) in a group.
    static std::map<std::string, std::string> States(const Json& group) {
        // Flattens both lists into one map, so the order of the offers does not matter in a
        // comparison. A permanent offer reads as "Initialized 2", a one-time offer as "Purchased".
        std::map<std::string, std::string> states;
        for (const Json& offer : group["OneTimeOfferDataList"])
            states[offer["Id"].get<std::string>()] = offer["State"].get<std::string>();
        for (const Json& offer : group["PermanentOfferDataList"])
            states[offer["Id"].get<std::string>()] =
                offer["State"].get<std::string>() + " " + std::to_string(offer["PurchaseCount"].get<int>());
        return states;
    }

    Json Group() {
        const Json reply = Function(player, GET);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(reply["Status"], "Success") << reply.dump();
        return reply["Data"]["OfferGroupData"];
    }

    std::set<std::tuple<std::string, std::string, std::string>> delivered;
    int transactions = 0;
    Player player;
};

TEST_F(OfferFunctionsTest, ANewPlayerHasEveryEnabledOfferOnSale) {
    const Json group = Group();
    // Counted separately because the map would hide an offer listed twice under the same id.
    EXPECT_EQ(group["OneTimeOfferDataList"].size(), 2u);
    EXPECT_EQ(States(group), (std::map<std::string, std::string>{{"offer_starter", "Initialized"},
                                                                 {"offer_daily", "Initialized"},
                                                                 {"offer_super_deal", "Initialized 0"},
                                                                 {"offer_mega_deal", "Initialized 0"},
                                                                 {"offer_chest_deal", "Initialized 0"}}));
}

TEST_F(OfferFunctionsTest, BoughtOffersFollowTheRecordsAndTheDailyOneComesBackAtUtcMidnight) {
    Buy("offer_starter");
    Buy("offer_daily");
    // Bought twice to show the difference in kind: a permanent offer stays on sale and counts its
    // purchases, while the other two turn to Purchased.
    Buy("offer_super_deal");
    Buy("offer_super_deal");

    // The records decide even when no state update was sent (a lost update).
    std::map<std::string, std::string> states = States(Group());
    EXPECT_EQ(states["offer_starter"], "Purchased");
    EXPECT_EQ(states["offer_daily"], "Purchased");
    EXPECT_EQ(states["offer_super_deal"], "Initialized 2");

    // Accepted because purchases are on record, but it adds none: the offer still reads
    // "Initialized 2" afterwards.
    const Json update =
        Function(player, UPDATE, {{"OfferId", "offer_super_deal"}, {"OfferState", "Purchased"}});
    ASSERT_EQ(update["Status"], "Success") << update.dump();
    EXPECT_EQ(States(update["Data"]["OfferGroupData"]), states) << "the update answers the same group";

    Clock::Advance(61.0);  // 00:00:01 UTC
    states = States(Group());
    EXPECT_EQ(states["offer_daily"], "Initialized") << "on sale again the next UTC day";
    EXPECT_EQ(states["offer_starter"], "Purchased") << "a one-time offer stays bought";
}

TEST_F(OfferFunctionsTest, AnUpdateWithoutAPurchaseOrWithABadFieldIsRefusedAndChangesNothing) {
    // With the daily offer really bought, the cases that name it can fail for their bad state
    // alone and not for a missing purchase.
    Buy("offer_daily");
    const Json before = Group();
    struct Case {
        const char* name;
        Json parameters;
        int statusCode;
    };
    // 403 is a known offer without a purchase, 404 an unknown offer, 400 a missing or unusable
    // field. The state may also come as a number: 3 gets as far as the purchase check and is
    // refused with 403, whereas 7 is refused with 400.
    const Case cases[] = {
        {"never bought", {{"OfferId", "offer_starter"}, {"OfferState", "Purchased"}}, 403},
        {"never bought, by number", {{"OfferId", "offer_mega_deal"}, {"OfferState", 3}}, 403},
        {"unknown offer", {{"OfferId", "offer_gone"}, {"OfferState", "Purchased"}}, 404},
        {"another state", {{"OfferId", "offer_daily"}, {"OfferState", "Expired"}}, 400},
        {"a state of no kind", {{"OfferId", "offer_daily"}, {"OfferState", 7}}, 400},
        {"no state", {{"OfferId", "offer_daily"}}, 400},
        {"no id", {{"OfferState", "Purchased"}}, 400},
        {"an id of no text", {{"OfferId", 5}, {"OfferState", "Purchased"}}, 400},
    };
    for (const Case& each : cases) {
        const Json reply = Function(player, UPDATE, each.parameters);
        EXPECT_EQ(reply["Status"], "Fail") << each.name;
        EXPECT_EQ(reply["StatusCode"], each.statusCode) << each.name << ": " << reply.dump();
    }
    // Compares the whole group, not just the states, so any side effect of a refused update shows.
    EXPECT_EQ(Group(), before);
    // The counterpart to the refusals: the same offer with a valid state, given as a number, goes
    // through.
    const Json bought = Function(player, UPDATE, {{"OfferId", "offer_daily"}, {"OfferState", 3}});
    EXPECT_EQ(bought["Status"], "Success") << bought.dump();
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
