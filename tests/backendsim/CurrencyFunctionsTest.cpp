#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "backendsim/BackendFixture.h"

// "InventoryVCAction_GrantVirtualCurrency" and the launch-time balance upload on the local backend.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* GRANT = "InventoryVCAction_GrantVirtualCurrency";
constexpr const char* UPLOAD = "InventoryVCAction_UpdateVirtualCurrency";

class CurrencyFunctionsTest : public BackendFixture {
protected:
    static Json Item(const Json& code, const Json& amount) {
        return {{"VirtualCurrency", code}, {"Amount", amount}};
    }
    static Json Grants(const Json& items) { return {{"VirtualCurrencies", items}}; }
};

TEST_F(CurrencyFunctionsTest, AGrantAddsToTheServersBalancesAndAnswersBothOfThem) {
    const Player player = LogIn("device-1");  // starts with 100 GO and 10 GM
    // A balance the client claims is no part of a grant.
    Json items = Json::array({Item("GO", 50), Item("GM", 5), Item("GO", 1)});
    items[0]["Balance"] = 999'999;
    Json reply = Function(player, GRANT, Grants(items));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["VirtualCurrency"], (Json{{{"VirtualCurrency", "GO"}, {"Amount", 151}},
                                                      {{"VirtualCurrency", "GM"}, {"Amount", 15}}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 151}}));

    // Only gems: the reply still lists both, as the server holds them.
    reply = Function(player, GRANT, Grants(Json::array({Item("GM", 3)})));
    EXPECT_EQ(reply["Data"]["VirtualCurrency"], (Json{{{"VirtualCurrency", "GO"}, {"Amount", 151}},
                                                      {{"VirtualCurrency", "GM"}, {"Amount", 18}}}));

    const Player other = LogIn("device-2");
    EXPECT_EQ(Balances(other), (Json{{"GM", 10}, {"GO", 100}})) << "each account has its own balances";
}

TEST_F(CurrencyFunctionsTest, ARefusedGrantChangesNoBalance) {
    const Player player = LogIn("device-1");
    const int limit = service->Options().maxGrantAmount;
    // Gems five short of the int range (10 to start with).
    std::optional<Account> account = service->Store().FindAccountByPlayFabId(player.PlayFabId);
    ASSERT_TRUE(account);
    ASSERT_TRUE(service->Store().ChangeBalance(account->Id, "GM", std::numeric_limits<int>::max() - 10 - 5));
    const Json before = Balances(player);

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
        {"an item that is no object", Grants(Json::array({5})), CloudFunctionStatus::BAD_PARAMETERS},
        {"a good item before a bad one", Grants(Json::array({Item("GO", 5), Item("GM", 0)})),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a balance leaving the int range", Grants(Json::array({Item("GO", 5), Item("GM", 20)})),
         CloudFunctionStatus::CONFLICT},
        {"two items that leave it together", Grants(Json::array({Item("GM", 10), Item("GM", 10)})),
         CloudFunctionStatus::CONFLICT},
    };
    for (const Case& c : cases) {
        Json reply = Function(player, GRANT, c.parameters);
        EXPECT_EQ(reply["Status"], "Fail") << c.label;
        EXPECT_EQ(reply["StatusCode"], c.statusCode) << c.label << ": " << reply.dump();
        EXPECT_EQ(Balances(player), before) << c.label;
    }

    // The limit itself and the last gems up to the range are granted.
    Json reply = Function(player, GRANT, Grants(Json::array({Item("GO", limit), Item("GM", 5)})));
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"]["VirtualCurrency"][0]["Amount"], 100 + limit);
    EXPECT_EQ(reply["Data"]["VirtualCurrency"][1]["Amount"], std::numeric_limits<int>::max());
}

TEST_F(CurrencyFunctionsTest, TheBalanceUploadAdoptsNothingAndAnswersTheServersBalances) {
    const Player player = LogIn("device-1");  // 100 GO, 10 GM
    const Json servers = {{{"VirtualCurrency", "GO"}, {"Amount", 100}},
                          {{"VirtualCurrency", "GM"}, {"Amount", 10}}};
    for (const Json& items :
         {Json::array({Item("GO", 250)}), Json::array({Item("GO", 0), Item("GM", 99'999)}), Json::array()}) {
        Json reply = Function(player, UPLOAD, Grants(items));
        ASSERT_EQ(reply["Status"], "Success") << items.dump() << ": " << reply.dump();
        EXPECT_EQ(reply["Data"]["VirtualCurrency"], servers) << items.dump();
        EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 100}})) << items.dump();
    }
    for (const Json& parameters :
         {Json::object(), Grants(Item("GO", 5)), Grants(Json::array({Item("XX", 5)})),
          Grants(Json::array({Item("GO", -1)})), Grants(Json::array({Item("GO", "5")}))}) {
        Json reply = Function(player, UPLOAD, parameters);
        EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::BAD_PARAMETERS) << parameters.dump();
    }
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
