/*
 * Sends grant and balance-upload calls through the fixture's `Function` and compares each reply
 * with what `Balances` then reports for the player, so a wrong answer and a wrong stored balance
 * are caught separately. The payloads are built by small static helpers that nest into one
 * another: an item goes into a list, and the list may get a grant id. A grant must be applied as a
 * whole or not at all, and at most once for a given id and player. An upload must leave the stored
 * balances alone. Expected numbers build on the starting 100 GO and 10 GM and on the earlier calls
 * of the same test, so steps within a test cannot be reordered.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "backendsim/BackendFixture.h"
#include "backendsim/CurrencyFunctions.h"

// "InventoryVCAction_GrantVirtualCurrency" and the launch-time balance upload on the local backend.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* GRANT = "InventoryVCAction_GrantVirtualCurrency";
constexpr const char* UPLOAD = "InventoryVCAction_UpdateVirtualCurrency";

class CurrencyFunctionsTest : public BackendFixture {
protected:
    // Both values are taken as `Json` rather than as a string and an int, so a test can send a
    // wrong type, such as the amount "5" or 2.5, through the same helper.
    static Json Item(const Json& code, const Json& amount) {
        return {{"VirtualCurrency", code}, {"Amount", amount}};
    }
    // Wraps whatever it is given without checking that it is an array; the "not a list" case
    // relies on this by passing a bare item object.
    static Json Grants(const Json& items) { return {{"VirtualCurrencies", items}}; }
    // Takes the grant by value, so the id is added to a copy and the caller's payload stays usable
    // without one. The id is `Json` so that a number can be sent where text is required.
    static Json WithId(Json grants, const Json& id) {
        grants["GrantId"] = id;
        return grants;
    }
};

TEST_F(CurrencyFunctionsTest, AGrantAddsToTheServersBalancesAndAnswersBothOfThem) {
    const Player player = LogIn("device-1");  // starts with 100 GO and 10 GM
    // A balance the client claims is no part of a grant.
    Json items = Json::array({Item("GO", 50), Item("GM", 5)});
    items[0]["Balance"] = 999'999;
    Json reply = Function(player, GRANT, Grants(items));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["VirtualCurrency"], (Json{{{"VirtualCurrency", "GO"}, {"Amount", 150}},
                                                      {{"VirtualCurrency", "GM"}, {"Amount", 15}}}));
    EXPECT_FALSE(reply["Data"].contains("GrantId")) << "a grant without an id is answered without one";
    // Balances come back as an object keyed by currency, so the order written here does not
    // matter. The reply's list is an array, compared by position: GO first, GM second.
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 150}}));

    // Only gems: the reply still lists both, as the server holds them.
    reply = Function(player, GRANT, Grants(Json::array({Item("GM", 3)})));
    EXPECT_EQ(reply["Data"]["VirtualCurrency"], (Json{{{"VirtualCurrency", "GO"}, {"Amount", 150}},
                                                      {{"VirtualCurrency", "GM"}, {"Amount", 18}}}));

    // Two items of one currency add up.
    reply = Function(player, GRANT, Grants(Json::array({Item("GO", 20), Item("GO", 1)})));
    // Index 0 is the GO entry. It held 150 after the first grant and the gem-only grant left it
    // alone, so 150 + 20 + 1 gives 171.
    EXPECT_EQ(reply["Data"]["VirtualCurrency"][0]["Amount"], 171);

    const Player other = LogIn("device-2");
    EXPECT_EQ(Balances(other), (Json{{"GM", 10}, {"GO", 100}})) << "each account has its own balances";
}

TEST_F(CurrencyFunctionsTest, ARefusedGrantChangesNoBalance) {
    const Player player = LogIn("device-1");
    const int limit = GrantLimits::MAX_GOLD;
    // Gems five short of the int range (10 to start with).
    std::optional<Account> account = service->Store().FindAccountByPlayFabId(player.PlayFabId);
    // A fatal check, because the next line dereferences the optional; a failed lookup ends the
    // test here.
    ASSERT_TRUE(account);
    // The change is relative: 10 + (max - 15) leaves max - 5, so a grant of 5 gems still fits and
    // one of 6 would not. The balance is set through the store because a single grant is capped
    // far below this amount.
    ASSERT_TRUE(service->Store().ChangeBalance(account->Id, "GM", std::numeric_limits<int>::max() - 10 - 5));
    // Taken after the gems are raised, since this is the state that each refused call below must
    // leave behind.
    const Json before = Balances(player);

    // The two status codes separate two kinds of refusal. BAD_PARAMETERS follows from the request
    // alone, while CONFLICT means a well-formed grant does not fit the stored balance. The
    // CONFLICT rows therefore total 20 gems, within the per-grant gem limit but more than the 5
    // still free. Limits apply to the sum per currency as well as to one item: limit - 10 and 11
    // are each allowed, yet together make limit + 1.
    struct Case {
        const char* label;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"no list", Json::object(), CloudFunctionStatus::BAD_PARAMETERS},
        {"an empty list", Grants(Json::array()), CloudFunctionStatus::BAD_PARAMETERS},
        {"not a list", Grants(Item("GO", 5)), CloudFunctionStatus::BAD_PARAMETERS},
        {"an unknown currency", Grants(Json::array({Item("XX", 5)})), CloudFunctionStatus::BAD_PARAMETERS},
        {"a code in lower case", Grants(Json::array({Item("go", 5)})), CloudFunctionStatus::BAD_PARAMETERS},
        {"no currency", Grants(Json::array({{{"Amount", 5}}})), CloudFunctionStatus::BAD_PARAMETERS},
        {"a zero amount", Grants(Json::array({Item("GO", 0)})), CloudFunctionStatus::BAD_PARAMETERS},
        {"a negative amount", Grants(Json::array({Item("GO", -5)})), CloudFunctionStatus::BAD_PARAMETERS},
        {"a fractional amount", Grants(Json::array({Item("GO", 2.5)})), CloudFunctionStatus::BAD_PARAMETERS},
        {"an amount as text", Grants(Json::array({Item("GO", "5")})), CloudFunctionStatus::BAD_PARAMETERS},
        {"over the limit", Grants(Json::array({Item("GO", limit + 1)})), CloudFunctionStatus::BAD_PARAMETERS},
        {"gems over theirs", Grants(Json::array({Item("GM", GrantLimits::MAX_GEMS + 1)})),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"two items over the limit together", Grants(Json::array({Item("GO", limit - 10), Item("GO", 11)})),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"two gem items over theirs together", Grants(Json::array({Item("GM", 30), Item("GM", 6)})),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"one item more than a grant holds",
         Grants(Json(std::vector<Json>(GrantLimits::MAX_ITEMS + 1, Item("GO", 1)))),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"twenty-one thousand items", Grants(Json(std::vector<Json>(21'000, Item("GO", 1)))),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"an empty grant id", WithId(Grants(Json::array({Item("GO", 5)})), ""),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a grant id that is no text", WithId(Grants(Json::array({Item("GO", 5)})), 7),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a grant id with a space", WithId(Grants(Json::array({Item("GO", 5)})), "a b"),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a grant id of 65 characters", WithId(Grants(Json::array({Item("GO", 5)})), std::string(65, 'a')),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"an item that is no object", Grants(Json::array({5})), CloudFunctionStatus::BAD_PARAMETERS},
        {"a good item before a bad one", Grants(Json::array({Item("GO", 5), Item("GM", 0)})),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a balance leaving the int range", Grants(Json::array({Item("GO", 5), Item("GM", 20)})),
         CloudFunctionStatus::CONFLICT},
        {"two items that leave it together", Grants(Json::array({Item("GM", 10), Item("GM", 10)})),
         CloudFunctionStatus::CONFLICT},
    };
    // The cases share one player and run in sequence, so a leaked change would also show in the
    // cases after it. Rows that start with a valid GO 5 and fail on a later gem item prove that
    // nothing is written before the whole list has been accepted.
    for (const Case& c : cases) {
        Json reply = Function(player, GRANT, c.parameters);
        EXPECT_EQ(reply["Status"], "Fail") << c.label;
        EXPECT_EQ(reply["StatusCode"], c.statusCode) << c.label << ": " << reply.dump();
        EXPECT_EQ(Balances(player), before) << c.label;
        if (c.statusCode == CloudFunctionStatus::BAD_PARAMETERS) {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the message begins with this prefix. A missing message reads as empty text
            // and fails the check.
            EXPECT_EQ(reply.value("StatusMessage", "").rfind("Bad parameters: ", 0), 0u)
                << c.label << ": " << reply.dump();
        }
    }

    // The limit itself and the last gems up to the range are granted.
    Json reply = Function(player, GRANT, Grants(Json::array({Item("GO", limit), Item("GM", 5)})));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["VirtualCurrency"][0]["Amount"], 100 + limit);
    // The sum lands exactly on the largest int: (max - 5) + 5. This also confirms the refusals
    // above, because a single leaked gem would make this grant overflow and be refused.
    EXPECT_EQ(reply["Data"]["VirtualCurrency"][1]["Amount"], std::numeric_limits<int>::max());
}

TEST_F(CurrencyFunctionsTest, AClaimsLinesAreGrantedTogether) {
    const Player player = LogIn("device-1");  // 100 GO, 10 GM
    // A mission's coins, then its box's coins and gems: three lines, one currency twice.
    const Json reply =
        Function(player, GRANT, Grants(Json::array({Item("GO", 50), Item("GO", 120), Item("GM", 2)})));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    // GO sums its two lines, 100 + 50 + 120 = 270, and GM becomes 10 + 2 = 12.
    EXPECT_EQ(Balances(player), (Json{{"GM", 12}, {"GO", 270}}));
}

TEST_F(CurrencyFunctionsTest, AGrantIdIsAppliedOnceAndAnsweredWithTheBalancesAsTheyStand) {
    const Player player = LogIn("device-1");  // 100 GO, 10 GM
    // Kept in one constant because the replay below must send an identical payload, and a second
    // player sends it again at the end.
    const Json grant = WithId(Grants(Json::array({Item("GO", 50), Item("GM", 5)})), "4f1c-9a");
    Json reply = Function(player, GRANT, grant);
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["GrantId"], "4f1c-9a");
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 150}}));

    // The same id again (the device never heard the answer): nothing is added, the reply is
    // a success with the balances and the id, so the device can settle its outbox entry.
    reply = Function(player, GRANT, grant);
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["GrantId"], "4f1c-9a");
    EXPECT_EQ(reply["Data"]["VirtualCurrency"], (Json{{{"VirtualCurrency", "GO"}, {"Amount", 150}},
                                                      {{"VirtualCurrency", "GM"}, {"Amount", 15}}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 150}}));

    // A refused call keeps no id: the id goes through once its grant is good.
    EXPECT_EQ(Function(player, GRANT, WithId(Grants(Json::array({Item("GO", 9999)})), "b-2"))["StatusCode"],
              CloudFunctionStatus::BAD_PARAMETERS);
    // "b-2" was last sent with 9999 GO and refused. If the id had been recorded at that point,
    // this call would count as a repeat and GO would stay at 150 instead of reaching 151.
    EXPECT_EQ(Function(player, GRANT, WithId(Grants(Json::array({Item("GO", 1)})), "b-2"))["Status"],
              "Success");
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 151}}));

    // Another id, and the same id of another player, are grants of their own.
    Function(player, GRANT, WithId(Grants(Json::array({Item("GO", 2)})), "c-3"));
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 153}}));
    const Player other = LogIn("device-2");
    // The id "4f1c-9a" is already used up for the first player. The second account still receives
    // the full grant, 100 + 50 GO and 10 + 5 GM, so ids are remembered per player.
    Function(other, GRANT, grant);
    EXPECT_EQ(Balances(other), (Json{{"GM", 15}, {"GO", 150}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 153}}));
}

TEST_F(CurrencyFunctionsTest, TheBalanceUploadAdoptsNothingAndAnswersTheServersBalances) {
    const Player player = LogIn("device-1");  // 100 GO, 10 GM
    // The expected reply for every accepted upload, GO before GM as in a grant's reply, whichever
    // currencies the upload named.
    const Json servers = {{{"VirtualCurrency", "GO"}, {"Amount", 100}},
                          {{"VirtualCurrency", "GM"}, {"Amount", 10}}};
    // An upload is checked less strictly than a grant: an empty list, a zero amount and 99'999
    // gems are all accepted here, though a grant refuses each of them. The values lie above and
    // below the stored ones, so adopting either a raise or a cut would be noticed.
    for (const Json& items :
         {Json::array({Item("GO", 250)}), Json::array({Item("GO", 0), Item("GM", 99'999)}), Json::array()}) {
        Json reply = Function(player, UPLOAD, Grants(items));
        ASSERT_EQ(reply["Status"], "Success") << items.dump() << ": " << reply.dump();
        EXPECT_EQ(reply["Data"]["VirtualCurrency"], servers) << items.dump();
        EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 100}})) << items.dump();
    }
    // Being ignored does not exempt the payload from checking. A missing list, a list that is not
    // an array, an unknown code, a negative amount and an amount sent as text are still refused.
    for (const Json& parameters :
         {Json::object(), Grants(Item("GO", 5)), Grants(Json::array({Item("XX", 5)})),
          Grants(Json::array({Item("GO", -1)})), Grants(Json::array({Item("GO", "5")}))}) {
        Json reply = Function(player, UPLOAD, parameters);
        EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::BAD_PARAMETERS) << parameters.dump();
    }
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
