/*
 * Checks the simulated backend through its public call interface, with JSON requests going in and
 * a reply or an error record coming back. The fixture's helpers log a guest in and hand back a
 * Player, whose Ticket opens the ordinary calls and whose EntityToken opens cloud functions. Some
 * tests also read or write the store behind the service, to see what a call left there or to set
 * up a state that no call would allow. Time moves where a test jumps the clock, so expected
 * timestamps are exact. The expected balances and prices rest on starting deposits of 10 GM and
 * 100 GO and on the fixture's small catalogue.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "backendsim/FunctionParameters.h"
#include "platform/storage/DataFolder.h"

namespace Tessaly::BackendSim::Testing {
namespace {

using Names = BackendCallNames;

// Adds nothing to the fixture but a suite name of its own. GoogleTest builds a new object of it
// for every TEST_F, so members such as the service and the folder are not carried from one test to
// the next.
class BackendServiceTest : public BackendFixture {};

// Logs in twice with one custom id and compares the two replies: the account id has to match,
// while the session ticket has to differ.
TEST_F(BackendServiceTest, GuestLoginCreatesOnceAndTheSameIdComesBackToTheSameAccount) {
    Json first =
        Ok(Names::LOGIN_WITH_CUSTOM_ID,
           {{"CustomId", "device-1"},
            {"CreateAccount", true},
            {"CustomTags", {{"OS", "Linux"}, {"AppVersion", "v.1.0.0"}}},
            {"InfoRequestParameters", {{"GetUserVirtualCurrency", true}, {"GetUserAccountInfo", true}}}});
    EXPECT_TRUE(first["NewlyCreated"].get<bool>());
    const std::string id = first["PlayFabId"];
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(first["EntityToken"]["Entity"]["Type"], "title_player_account");
    // The parentheses around the Json value are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside them would otherwise split the macro's arguments.
    EXPECT_EQ(first["InfoResultPayload"]["UserVirtualCurrency"], (Json{{"GM", 10}, {"GO", 100}}))
        << "new accounts start with the title's deposits";
    EXPECT_EQ(first["InfoResultPayload"]["AccountInfo"]["CustomIdInfo"]["CustomId"], "device-1");
    // Reading a missing key through a non-const Json yields null, so this holds whether the reply
    // leaves the field out or sends it as null.
    EXPECT_TRUE(first["InfoResultPayload"]["UserInventory"].is_null()) << "only what was asked for";

    // An hour passes between the logins, so the LastLoginTime expected below can come from the
    // first login alone; the second one happens at 13:00.
    Clock::Jump(3600);
    Json second = Ok(Names::LOGIN_WITH_CUSTOM_ID, {{"CustomId", "device-1"}, {"CreateAccount", true}});
    EXPECT_FALSE(second["NewlyCreated"].get<bool>());
    EXPECT_EQ(second["PlayFabId"], id);
    EXPECT_NE(second["SessionTicket"], first["SessionTicket"]);
    EXPECT_EQ(second["LastLoginTime"], "2026-01-01T12:00:00.0000000Z") << "the login before this one";

    // Both sessions stay valid; neither is another player's.
    EXPECT_EQ(Ok(Names::GET_ACCOUNT_INFO, Json::object(), first["SessionTicket"])["AccountInfo"]["PlayFabId"],
              id);
    EXPECT_EQ(
        Ok(Names::GET_ACCOUNT_INFO, Json::object(), second["SessionTicket"])["AccountInfo"]["PlayFabId"], id);
    // The second login sent no CustomTags, so finding the tag here also shows that a login without
    // tags leaves the earlier ones in place.
    EXPECT_EQ(service->Store().Tags(service->Store().FindAccountByPlayFabId(id)->Id).at("OS"), "Linux");

    // A different custom id must lead to a different account, or the matching ids above would
    // prove nothing.
    EXPECT_NE(LogIn("device-2").PlayFabId, id);
}

// Covers the flag both set to false and left out, since the two must give the same refusal. The
// final login goes through the helper and shows that the same id can still get an account
// afterwards.
TEST_F(BackendServiceTest, ALoginThatMayNotCreateRefusesAnUnknownId) {
    EXPECT_EQ(ErrorOf(Names::LOGIN_WITH_CUSTOM_ID, {{"CustomId", "nobody"}, {"CreateAccount", false}}),
              static_cast<int>(BackendErrorCode::AccountNotFound));
    EXPECT_EQ(ErrorOf(Names::LOGIN_WITH_CUSTOM_ID, {{"CustomId", "nobody"}}),
              static_cast<int>(BackendErrorCode::AccountNotFound))
        << "CreateAccount is off unless asked for";
    EXPECT_TRUE(LogIn("nobody").PlayFabId.size() == 16u);
}

// Runs a table of bad requests through one loop. Each row is meant to break a single rule, so a
// wrong code points at the check that failed; a new row should likewise be valid in everything but
// its one fault.
TEST_F(BackendServiceTest, MalformedCallsAreAnsweredWithAnErrorRecord) {
    const Player player = LogIn("device-1");
    const std::string ticket = player.Ticket;
    // One refused call: label names the row in failure messages, and session is passed as it
    // stands, so an empty text means a call without a session. The login rows use that, because
    // logging in needs no ticket.
    struct Case {
        const char* label;
        const char* name;
        Json request;
        std::string session;
        BackendErrorCode expected;
    } cases[] = {
        {"unknown call", "DeleteAllAccounts", Json::object(), ticket, BackendErrorCode::InvalidRequest},
        {"request not an object", Names::GET_TITLE_DATA, Json::array(), ticket,
         BackendErrorCode::InvalidRequest},
        {"no session", Names::GET_USER_INVENTORY, Json::object(), "", BackendErrorCode::NotAuthenticated},
        {"unknown session", Names::GET_USER_INVENTORY, Json::object(), "forged",
         BackendErrorCode::NotAuthenticated},
        {"entity token is not a ticket", Names::GET_USER_INVENTORY, Json::object(), player.EntityToken,
         BackendErrorCode::NotAuthenticated},
        {"custom id of the wrong type",
         Names::LOGIN_WITH_CUSTOM_ID,
         {{"CustomId", 42}, {"CreateAccount", true}},
         "",
         BackendErrorCode::InvalidParams},
        {"custom id missing",
         Names::LOGIN_WITH_CUSTOM_ID,
         {{"CreateAccount", true}},
         "",
         BackendErrorCode::InvalidParams},
        {"flag of the wrong type",
         Names::LOGIN_WITH_CUSTOM_ID,
         {{"CustomId", "x"}, {"CreateAccount", "yes"}},
         "",
         BackendErrorCode::InvalidParams},
        {"empty facebook token",
         Names::LOGIN_WITH_FACEBOOK,
         {{"AccessToken", ""}},
         "",
         BackendErrorCode::InvalidFacebookToken},
        {"keys not a list",
         Names::GET_TITLE_DATA,
         {{"Keys", "BoxConfig_v4"}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"unknown catalogue",
         Names::GET_CATALOG_ITEMS,
         {{"CatalogVersion", "Old"}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"unknown store",
         Names::GET_STORE_ITEMS,
         {{"StoreId", "store_nothing"}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"data value not a text",
         Names::UPDATE_USER_DATA,
         {{"Data", {{"Data.Common.AppState", 5}}}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"data key too long",
         Names::UPDATE_USER_DATA,
         {{"Data", {{std::string(65, 'k'), "{}"}}}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"unknown permission",
         Names::UPDATE_USER_DATA,
         {{"Data", Json::object()}, {"Permission", "Secret"}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"price not a number",
         Names::PURCHASE_ITEM,
         {{"ItemId", "box_common"}, {"VirtualCurrency", "GO"}, {"Price", "0"}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"too many results",
         Names::GET_LEADERBOARD,
         {{"StatisticName", "Crown"}, {"MaxResultsCount", 1000}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"no statistic name", Names::GET_LEADERBOARD, Json::object(), ticket,
         BackendErrorCode::InvalidParams},
        {"version not yet run",
         Names::GET_LEADERBOARD,
         {{"StatisticName", "Crown"}, {"Version", 3}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"statistic value not whole",
         Names::UPDATE_PLAYER_STATISTICS,
         {{"Statistics", {{{"StatisticName", "Crown"}, {"Value", 1.5}}}}},
         ticket,
         BackendErrorCode::InvalidParams},
        {"unknown player",
         Names::GET_PLAYER_PROFILE,
         {{"PlayFabId", "0000000000000000"}},
         ticket,
         BackendErrorCode::AccountNotFound},
        {"empty avatar",
         Names::UPDATE_AVATAR_URL,
         {{"ImageUrl", ""}},
         ticket,
         BackendErrorCode::InvalidParams},
    };
    // All rows share one player and one service, so a call that changed something despite its
    // error would show up in the balance check after the loop.
    for (const Case& c : cases) {
        BackendCallResult result = Call(c.name, c.request, c.session);
        // Has to be an ASSERT: the lines below dereference Error, which is there to read when the
        // call was refused.
        ASSERT_FALSE(result.Ok()) << c.label;
        // The generated report is added to the message so that a wrong code also shows which
        // parameter the service complained about.
        EXPECT_EQ(result.Error->Code(), c.expected) << c.label << ": " << result.Error->GenerateErrorReport();
        EXPECT_FALSE(result.Error->ErrorMessage.empty()) << c.label;
    }
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 100}})) << "no refused call changed anything";
}

// Follows one player's data through a refused write, an accepted one, a deletion and reads under
// several filters. The order matters, because the expected DataVersion counts the accepted updates
// so far.
TEST_F(BackendServiceTest, UserDataTakesAtMostTenEntriesPerCall) {
    const Player player = LogIn("device-1");
    // Builds keys Repo0 to Repo10, one more than a call may carry. Every value is a JSON text
    // holding its own index, so a later read can tell which entry came back.
    Json eleven = Json::object();
    for (int i = 0; i < 11; ++i)
        eleven["Data.Common.Repo" + std::to_string(i)] = "{\"V\":" + std::to_string(i) + "}";
    // Uses Call and not Ok, because the error record itself is examined: its code, the parameter
    // it blames and the limit named in its message.
    BackendCallResult refused = Call(Names::UPDATE_USER_DATA, {{"Data", eleven}}, player.Ticket);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error->Code(), BackendErrorCode::InvalidParams);
    EXPECT_EQ(refused.Error->ErrorDetails.count("Data"), 1u);
    EXPECT_NE(refused.Error->ErrorMessage.find("at most 10"), std::string::npos);
    // A partial write would leave ten of the eleven entries here; the limit has to be checked
    // before anything is stored.
    EXPECT_EQ(Ok(Names::GET_USER_DATA, Json::object(), player.Ticket)["Data"], Json::object())
        << "nothing was kept";

    // Dropping Repo10 leaves Repo0 to Repo9, exactly the ten that are allowed.
    eleven.erase("Data.Common.Repo10");
    Json accepted = Ok(Names::UPDATE_USER_DATA, {{"Data", eleven}}, player.Ticket);
    // Ten entries written by one call raise the version by one, not by ten, and the refused call
    // before it did not count.
    EXPECT_EQ(accepted["DataVersion"], 1);
    // Asks for one key that exists and one that does not: the missing key is left out of the reply
    // instead of causing an error.
    Json stored =
        Ok(Names::GET_USER_DATA, {{"Keys", {"Data.Common.Repo3", "Data.Common.Missing"}}}, player.Ticket);
    EXPECT_EQ(stored["Data"].size(), 1u);
    EXPECT_EQ(stored["Data"]["Data.Common.Repo3"]["Value"], "{\"V\":3}");
    EXPECT_EQ(stored["Data"]["Data.Common.Repo3"]["Permission"], "Private");

    // Deletes in both supported ways within one call: Repo1 through a null value and Repo2 through
    // KeysToRemove. Ten entries less two leaves the eight expected below, and the version moves
    // from 1 to 2.
    Ok(Names::UPDATE_USER_DATA,
       {{"Data", {{"Data.Common.Repo1", nullptr}}}, {"KeysToRemove", {"Data.Common.Repo2"}}}, player.Ticket);
    Json after = Ok(Names::GET_USER_DATA, Json::object(), player.Ticket);
    EXPECT_EQ(after["Data"].size(), 8u) << "a null value and KeysToRemove both delete";
    EXPECT_EQ(after["DataVersion"], 2);
    // The caller already holds version 2, which is the current one, so the reply carries no
    // entries.
    EXPECT_EQ(Ok(Names::GET_USER_DATA, {{"IfChangedFromDataVersion", 2}}, player.Ticket)["Data"],
              Json::object());

    // Another player sees only public entries.
    const Player other = LogIn("device-2");
    // The entries were written without a Permission and so became Private, as checked above. The
    // call still succeeds for another player, but with an empty result and no error.
    EXPECT_EQ(Ok(Names::GET_USER_DATA, {{"PlayFabId", player.PlayFabId}}, other.Ticket)["Data"],
              Json::object());
}

// Walks the total size up to the limit of 1048576 bytes and then past it. Keys count as well as
// values, so the one-letter key names are part of the sums.
TEST_F(BackendServiceTest, UserDataHoldsAMegabyteInAllAndDataOverItMayStillShrink) {
    const Player player = LogIn("device-1");
    const std::string value(300'000, 'x');
    // Returns the raw result, since the steps below expect acceptance in some cases and refusal in
    // others.
    auto update = [&](const Json& request) { return Call(Names::UPDATE_USER_DATA, request, player.Ticket); };
    // Three values and their keys: 900 003 bytes; a fourth would pass the limit.
    for (const char* key : {"A", "B", "C"}) ASSERT_TRUE(update({{"Data", {{key, value}}}}).Ok()) << key;
    // The stored A must be taken off before the new one is added: the total stays at 900003.
    // Counting both would give 1200004 and refuse the write.
    EXPECT_TRUE(update({{"Data", {{"A", value}}}}).Ok()) << "a replaced value counts once";
    BackendCallResult refused = update({{"Data", {{"D", value}}}});
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error->Code(), BackendErrorCode::InvalidParams);
    EXPECT_NE(refused.Error->ErrorMessage.find("at most 1048576 bytes in all"), std::string::npos)
        << refused.Error->ErrorMessage;
    // 900003 bytes plus one for the key D and 148572 for its value make 1048576, so the limit
    // itself is still allowed. The next entry, two bytes in all, is refused.
    EXPECT_TRUE(update({{"Data", {{"D", std::string(148'572, 'x')}}}}).Ok()) << "up to the limit exactly";
    EXPECT_FALSE(update({{"Data", {{"E", "x"}}}}).Ok());

    // Data kept over the limit from before it (written here past the call) is not lost: it may
    // shrink, and grows no more.
    const std::int64_t account = service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id;
    // Writing straight to the store skips the size check of the call. Old adds 300003 bytes, key
    // included, which brings the total to 1348579.
    service->Store().SetData(DataScope::User, account, DataEntry{"Old", value, "Private", 0});
    EXPECT_FALSE(update({{"Data", {{"E", "x"}}}}).Ok());
    // Removing Old and adding E leaves 1048578 bytes, still two over the limit. It is accepted
    // because the total went down, so the rule compares with the size before the call and not with
    // the limit alone.
    EXPECT_TRUE(update({{"Data", {{"E", "x"}}}, {"KeysToRemove", {"Old"}}}).Ok()) << "smaller in all";
    // The entries left are A, B, C, D and E.
    EXPECT_EQ(Ok(Names::GET_USER_DATA, Json::object(), player.Ticket)["Data"].size(), 5u);
}

// The client names a price, but the service checks it against its own content and charges nothing
// on a mismatch. The refusals run first against one fixed state, then a single valid purchase
// shows what gets charged and recorded.
TEST_F(BackendServiceTest, PurchaseIsPricedAndPaidOnTheServer) {
    const Player player = LogIn("device-1");
    // One refused purchase: the request is sent with the same player's ticket in every row, so the
    // rows differ in nothing but item, currency, price and store.
    struct Refusal {
        const char* label;
        Json request;
        BackendErrorCode expected;
    } refusals[] = {
        {"too few coins",
         {{"ItemId", "box_common"}, {"VirtualCurrency", "GO"}, {"Price", 100}, {"StoreId", nullptr}},
         BackendErrorCode::InsufficientFunds},
        {"a price the client made up",
         {{"ItemId", "box_common"}, {"VirtualCurrency", "GO"}, {"Price", 1}},
         BackendErrorCode::WrongPrice},
        {"real money",
         {{"ItemId", "gem_pack"}, {"VirtualCurrency", "RM"}, {"Price", 199}},
         BackendErrorCode::InvalidVirtualCurrency},
        {"no price in that currency",
         {{"ItemId", "box_common"}, {"VirtualCurrency", "GM"}, {"Price", 0}},
         BackendErrorCode::WrongVirtualCurrency},
        {"unknown item",
         {{"ItemId", "box_epic"}, {"VirtualCurrency", "GO"}, {"Price", 0}},
         BackendErrorCode::ItemNotFound},
        {"not in that store",
         {{"ItemId", "coin_pack"}, {"VirtualCurrency", "GM"}, {"Price", 5}, {"StoreId", "store_box"}},
         BackendErrorCode::ItemNotFound},
    };
    // Spend down to 90 coins first, so the box at 100 is out of reach.
    Ok(Names::PURCHASE_ITEM, {{"ItemId", "card_rookie"}, {"VirtualCurrency", "GO"}, {"Price", 10}},
       player.Ticket);
    // Taken after the card was bought, so it holds that card; the comparisons below would notice
    // an item added as well as one lost.
    const Json before = Inventory(player);
    for (const Refusal& r : refusals) {
        EXPECT_EQ(ErrorOf(Names::PURCHASE_ITEM, r.request, player.Ticket), static_cast<int>(r.expected))
            << r.label;
    }
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 90}})) << "no refusal took anything";
    EXPECT_EQ(Inventory(player), before);

    // The store's price is what the box costs in its store. The device rolls a store box, so
    // the server keeps no item of it, only the purchase.
    Json bought =
        Ok(Names::PURCHASE_ITEM,
           {{"ItemId", "box_common"}, {"VirtualCurrency", "GO"}, {"Price", 80}, {"StoreId", "store_box"}},
           player.Ticket);
    // Nothing is granted, yet the price is charged: 90 less 80 leaves the 10 coins checked below.
    EXPECT_TRUE(bought["Items"].empty());
    EXPECT_EQ(Inventory(player), before);
    EXPECT_EQ(Balances(player)["GO"], 10);
    const std::int64_t account = service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id;
    const std::vector<PurchaseRecord> purchases = service->Store().Purchases(account);
    // The size must be checked before the entries are indexed. The two records are the card and
    // the box, in the order they were bought.
    ASSERT_EQ(purchases.size(), 2u) << "each purchase is recorded, no refusal is";
    EXPECT_EQ(purchases[0].ProductId, "card_rookie");
    EXPECT_EQ(purchases[1].ProductId, "box_common");
    EXPECT_EQ(purchases[1].Currency, "GO");
    EXPECT_EQ(purchases[1].Price, 80);
    EXPECT_EQ(purchases[1].TransactionId, "");
    // The clock is not moved in this test, so the purchase carries the fixture's start time
    // exactly.
    EXPECT_EQ(purchases[1].PurchasedMs, START_MS);
}

// Buys a card on its own and then a bundle that contains the same card, to see that the bundle is
// taken apart and its card joins the existing stack.
TEST_F(BackendServiceTest, GrantsUnpackBundlesAndStackCards) {
    const Player player = LogIn("device-1");
    Ok(Names::PURCHASE_ITEM, {{"ItemId", "card_rookie"}, {"VirtualCurrency", "GO"}, {"Price", 10}},
       player.Ticket);
    Json bundle = Ok(Names::PURCHASE_ITEM,
                     {{"ItemId", "starter_bundle"}, {"VirtualCurrency", "GM"}, {"Price", 8}}, player.Ticket);
    // The offer's two store boxes are the device's to roll: only the card is granted.
    EXPECT_EQ(bundle["Items"].size(), 1u);
    // Gems: 10 less the bundle's 8 leaves 2. Coins: 100 less 10 for the card, plus 50 out of the
    // bundle, makes 140, so bundled currency is paid out at once.
    EXPECT_EQ(Balances(player), (Json{{"GM", 2}, {"GO", 140}}));

    Json inventory = Inventory(player);
    ASSERT_EQ(inventory.size(), 1u) << "neither the bundle nor its boxes are kept";
    EXPECT_EQ(inventory[0]["ItemId"], "card_rookie");
    // The card bought first and the one from the bundle share a single inventory entry whose
    // RemainingUses went from 1 to 2.
    EXPECT_EQ(inventory[0]["RemainingUses"], 2) << "one stack of two cards";
}

// Registers three handlers: one that behaves, one that reports failure after changing things and
// one that throws after changing things. What a function does wrong must come back inside the
// reply's status fields, and its changes must be undone.
TEST_F(BackendServiceTest, CloudFunctionsAnswerTheStatusEnvelope) {
    service->RegisterFunction("Grant_v1", [](CloudFunctionContext& context, const Json& parameters) {
        // Reading parameters through this object collects problems instead of stopping at the
        // first one. Both values are therefore read before Ok is asked, and nothing may be granted
        // until it has answered.
        FunctionParameters in(parameters);
        const std::string currency = in.OneOf("VirtualCurrency", {"GO", "GM"});
        const int amount = static_cast<int>(in.Int("Amount", 1, 1000));
        if (!in.Ok()) return in.Fail();
        context.Grant(currency, amount);
        return CloudFunctionResult::Success({{"VirtualCurrencyList", context.CurrencyBalances()}});
    });
    // Changes both the balance and the read-only data before it fails, so undoing just one of the
    // two would be noticed at the end.
    service->RegisterFunction("SpendThenFail", [](CloudFunctionContext& context, const Json&) {
        context.Spend("GO", 50);
        context.SetReadOnlyData("FreeBoxData", "{}");
        return CloudFunctionResult::Fail(CloudFunctionStatus::CONFLICT, "Not now");
    });
    service->RegisterFunction(
        "SpendThenThrow", [](CloudFunctionContext& context, const Json&) -> CloudFunctionResult {
            context.Spend("GO", 50);
            // Looking up a key that an empty object does not have throws, so Success is never
            // reached and the 50 coins have already been spent when the handler is left.
            return CloudFunctionResult::Success({{"Oops", Json::object().at("missing")}});
        });
    const Player player = LogIn("device-1");

    Json granted = Function(player, "Grant_v1", {{"VirtualCurrency", "GM"}, {"Amount", 5}});
    EXPECT_EQ(granted["Status"], "Success");
    EXPECT_EQ(granted["StatusCode"], 200);
    // 10 gems plus the granted 5 make 15. The handler returns every balance, including the coins
    // it did not touch.
    EXPECT_EQ(granted["Data"]["VirtualCurrencyList"], (Json{{{"VirtualCurrency", "GM"}, {"Amount", 15}},
                                                            {{"VirtualCurrency", "GO"}, {"Amount", 100}}}));

    // One failing function call and the status code its envelope must carry. The codes come from
    // CloudFunctionStatus, a different set from the BackendErrorCode values used for plain calls.
    struct Case {
        const char* label;
        std::string name;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"unknown function", "Grant_v2", Json::object(), CloudFunctionStatus::NOT_FOUND},
        {"missing parameter", "Grant_v1", {{"VirtualCurrency", "GM"}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"mistyped parameter",
         "Grant_v1",
         {{"VirtualCurrency", "GM"}, {"Amount", "5"}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"out of range",
         "Grant_v1",
         {{"VirtualCurrency", "GM"}, {"Amount", 5000}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"unknown name",
         "Grant_v1",
         {{"VirtualCurrency", "XX"}, {"Amount", 5}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"parameters not an object", "Grant_v1", Json::array({1}), CloudFunctionStatus::BAD_PARAMETERS},
        {"refused after a change", "SpendThenFail", Json::object(), CloudFunctionStatus::CONFLICT},
        {"threw after a change", "SpendThenThrow", Json::object(), CloudFunctionStatus::SERVER_ERROR},
    };
    // Failures share one shape: a status, a code, a message that is not empty and Data as an empty
    // object, so a client can read the same fields whatever went wrong.
    for (const Case& c : cases) {
        Json result = Function(player, c.name, c.parameters);
        EXPECT_EQ(result["Status"], "Fail") << c.label;
        EXPECT_EQ(result["StatusCode"], c.statusCode) << c.label;
        EXPECT_FALSE(result["StatusMessage"].get<std::string>().empty()) << c.label;
        EXPECT_EQ(result["Data"], Json::object()) << c.label;
    }
    // The 15 gems are from the successful grant. Two handlers spent 50 coins each before failing,
    // so keeping either change would leave fewer than 100.
    EXPECT_EQ(Balances(player), (Json{{"GM", 15}, {"GO", 100}}))
        << "a failed function keeps none of its changes";
    // SpendThenFail wrote FreeBoxData before it failed; an empty result shows that this write was
    // undone together with the spending.
    EXPECT_EQ(Ok(Names::GET_USER_READ_ONLY_DATA, Json::object(), player.Ticket)["Data"], Json::object());
}

// For EXECUTE_FUNCTION a bad session is not a failed call: Ok accepts the reply, and the refusal
// stands in the function's own result.
TEST_F(BackendServiceTest, ACloudFunctionWithAnUnknownSessionFailsInItsEnvelope) {
    service->RegisterFunction(
        "Grant_v1", [](CloudFunctionContext&, const Json&) { return CloudFunctionResult::Success(); });
    const Player player = LogIn("device-1");
    // The third value is a real ticket of a logged-in player, but functions want the entity token,
    // so it is refused just like an empty or made-up session.
    for (const std::string& session : {std::string(), std::string("forged"), player.Ticket}) {
        Json reply = Ok(Names::EXECUTE_FUNCTION, {{"FunctionName", "Grant_v1"}}, session);
        EXPECT_EQ(reply["FunctionResult"]["responseResult"]["Status"], "Fail") << session;
        EXPECT_EQ(reply["FunctionResult"]["responseResult"]["StatusCode"],
                  CloudFunctionStatus::NOT_AUTHENTICATED);
    }
    // The session is valid here and the named entity is not its own, which gives NOT_ALLOWED
    // instead of NOT_AUTHENTICATED.
    Json foreign =
        Ok(Names::EXECUTE_FUNCTION,
           {{"FunctionName", "Grant_v1"}, {"Entity", {{"Id", "0000"}, {"Type", "title_player_account"}}}},
           player.EntityToken);
    EXPECT_EQ(foreign["FunctionResult"]["responseResult"]["StatusCode"], CloudFunctionStatus::NOT_ALLOWED)
        << "a function runs as its session's entity only";
    // Naming the session's own entity is allowed, so the refusal above came from the id that did
    // not match and not from the Entity field being present.
    Json own = Ok(Names::EXECUTE_FUNCTION,
                  {{"FunctionName", "Grant_v1"},
                   {"Entity", {{"Id", player.EntityId}, {"Type", "title_player_account"}}},
                   {"GeneratePlayStreamEvent", true}},
                  player.EntityToken);
    EXPECT_EQ(own["FunctionResult"]["responseResult"]["Status"], "Success");
}

// Read-only data is written here by a cloud function through its context. The player's own data is
// checked too, so that the two scopes stay apart.
TEST_F(BackendServiceTest, ReadOnlyDataIsWhatTheServerWrote) {
    service->RegisterFunction("FreeBoxAction_Initialize_v2", [](CloudFunctionContext& context, const Json&) {
        context.SetReadOnlyData("FreeBoxData", R"({"StartDate":"2026-01-01T12:00:00Z"})");
        return CloudFunctionResult::Success();
    });
    const Player player = LogIn("device-1");
    Function(player, "FreeBoxAction_Initialize_v2");
    // A null for Keys or PlayFabId counts as left out: the reply holds the caller's own data with
    // every key.
    Json data =
        Ok(Names::GET_USER_READ_ONLY_DATA, {{"Keys", nullptr}, {"PlayFabId", nullptr}}, player.Ticket);
    EXPECT_EQ(data["Data"]["FreeBoxData"]["Value"], R"({"StartDate":"2026-01-01T12:00:00Z"})");
    EXPECT_EQ(data["DataVersion"], 1);
    EXPECT_EQ(Ok(Names::GET_USER_DATA, Json::object(), player.Ticket)["Data"], Json::object())
        << "read-only data is not user data";
}

// Four players get scores of 30, 50, 30 and 10, and a fifth gets none. The same board is then read
// from the top, by page and around a player, before it is reset.
TEST_F(BackendServiceTest, LeaderboardsRankHighestFirstWithPositions) {
    std::vector<Player> players;
    const int crowns[] = {30, 50, 30, 10};
    for (int i = 0; i < 4; ++i) {
        players.push_back(LogIn("device-" + std::to_string(i)));
        Ok(Names::UPDATE_USER_TITLE_DISPLAY_NAME, {{"DisplayName", "Player" + std::to_string(i)}},
           players[i].Ticket);
        // Moves the clock on between the writes, so the two scores of 30 carry different times and
        // the tie has a definite order.
        Clock::Jump(1);
        // In the value of Statistics the outer braces are the list and the inner ones its single
        // object; the call takes several statistics at once.
        Ok(Names::UPDATE_PLAYER_STATISTICS,
           {{"Statistics", {{{"StatisticName", "Crown"}, {"Value", crowns[i]}}}}}, players[i].Ticket);
    }
    const Player newcomer = LogIn("device-new");

    Json top = Ok(Names::GET_LEADERBOARD,
                  {{"StatisticName", "Crown"},
                   {"MaxResultsCount", 100},
                   {"ProfileConstraints", {{"ShowAvatarUrl", true}}}},
                  newcomer.Ticket);
    // The newcomer has no score and is not listed, even though it is the one asking.
    ASSERT_EQ(top["Leaderboard"].size(), 4u);
    const char* order[] = {"Player1", "Player0", "Player2",
                           "Player3"};  // a tie keeps the earlier score first
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(top["Leaderboard"][i]["DisplayName"], order[i]);
        // Positions count from zero, and tied players still get different ones: Player0 stands at
        // 1 and Player2 at 2.
        EXPECT_EQ(top["Leaderboard"][i]["Position"], i);
    }
    EXPECT_EQ(top["Leaderboard"][0]["StatValue"], 50);
    EXPECT_EQ(top["Version"], 0);

    Json page =
        Ok(Names::GET_LEADERBOARD, {{"StatisticName", "Crown"}, {"StartPosition", 2}, {"MaxResultsCount", 1}},
           newcomer.Ticket);
    ASSERT_EQ(page["Leaderboard"].size(), 1u);
    // Position is the place on the whole board, not within the page, so the only row of this page
    // says 2 and not 0.
    EXPECT_EQ(page["Leaderboard"][0]["Position"], 2);

    // Player2 stands at position 2, so three rows around it cover positions 1 to 3 and put it at
    // index 1.
    Json around = Ok(Names::GET_LEADERBOARD_AROUND_PLAYER,
                     {{"StatisticName", "Crown"}, {"MaxResultsCount", 3}}, players[2].Ticket);
    ASSERT_EQ(around["Leaderboard"].size(), 3u);
    EXPECT_EQ(around["Leaderboard"][1]["PlayFabId"], players[2].PlayFabId)
        << "the player stands in the middle";
    // A player without a score is placed after the last ranked one, with a value of 0. Four
    // players hold positions 0 to 3, so the newcomer gets 4.
    Json unranked = Ok(Names::GET_LEADERBOARD_AROUND_PLAYER,
                       {{"StatisticName", "Crown"}, {"MaxResultsCount", 2}}, newcomer.Ticket);
    ASSERT_EQ(unranked["Leaderboard"].size(), 2u);
    EXPECT_EQ(unranked["Leaderboard"][1]["PlayFabId"], newcomer.PlayFabId);
    EXPECT_EQ(unranked["Leaderboard"][1]["StatValue"], 0);
    EXPECT_EQ(unranked["Leaderboard"][1]["Position"], 4);

    // A reset starts an empty season; the old one stays readable.
    service->Store().ResetStatistic("Crown");
    // Without a Version the running season is read, which is empty after the reset. Version 0 has
    // to be named to reach the four old scores.
    EXPECT_EQ(Ok(Names::GET_LEADERBOARD, {{"StatisticName", "Crown"}}, newcomer.Ticket)["Leaderboard"].size(),
              0u);
    EXPECT_EQ(Ok(Names::GET_LEADERBOARD, {{"StatisticName", "Crown"}, {"Version", 0}},
                 newcomer.Ticket)["Leaderboard"]
                  .size(),
              4u);
    EXPECT_EQ(ErrorOf(Names::UPDATE_PLAYER_STATISTICS,
                      {{"Statistics", {{{"StatisticName", "Crown"}, {"Value", 1}, {"Version", 0}}}}},
                      players[0].Ticket),
              static_cast<int>(BackendErrorCode::InvalidParams))
        << "a closed season takes no writes";
    Json stats = Ok(Names::GET_PLAYER_STATISTICS, Json::object(), players[0].Ticket);
    EXPECT_EQ(stats["Statistics"], Json::array()) << "the player's running statistics start again";
}

// The first player claims a name, then the second tries one bad name after another. None of them
// may be accepted, since the later steps expect the second player to take a name of its own.
TEST_F(BackendServiceTest, DisplayNamesAreCheckedAndUniqueWithoutCase) {
    const Player first = LogIn("device-1");
    const Player second = LogIn("device-2");
    Ok(Names::UPDATE_USER_TITLE_DISPLAY_NAME, {{"DisplayName", "Swish"}}, first.Ticket);
    Ok(Names::UPDATE_USER_TITLE_DISPLAY_NAME, {{"DisplayName", "Swish"}},
       first.Ticket);  // its own name again
    // One refused name and its code. The rows cover a name taken in other letter case, one of 2
    // and one of 26 characters, a line break, bytes that are not UTF-8 and a word that is not
    // allowed.
    struct Case {
        std::string name;
        BackendErrorCode expected;
    } cases[] = {
        {"sWiSh", BackendErrorCode::NameNotAvailable},
        {"ab", BackendErrorCode::InvalidParams},
        {std::string(26, 'a'), BackendErrorCode::InvalidParams},
        {"Bad\nName", BackendErrorCode::InvalidParams},
        {"\xff\xfe\xfd", BackendErrorCode::InvalidParams},
        {"DarnIt", BackendErrorCode::ProfaneDisplayName},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(Names::UPDATE_USER_TITLE_DISPLAY_NAME, {{"DisplayName", c.name}}, second.Ticket),
                  static_cast<int>(c.expected))
            << c.name;
    }
    // Pins the numbers behind the two names. The loop above compares enum values with each other
    // and would still pass if both were renumbered.
    EXPECT_EQ(static_cast<int>(BackendErrorCode::NameNotAvailable), 1058);
    EXPECT_EQ(static_cast<int>(BackendErrorCode::ProfaneDisplayName), 1234);
    // Length counts characters, not bytes: three letters with an umlaut fit.
    Json accepted = Ok(Names::UPDATE_USER_TITLE_DISPLAY_NAME, {{"DisplayName", "Zo\xc3\xab"}}, second.Ticket);
    EXPECT_EQ(accepted["DisplayName"], "Zo\xc3\xab");

    Ok(Names::UPDATE_AVATAR_URL, {{"ImageUrl", "character_04"}}, second.Ticket);
    // The first player asks for the second one's profile, so the new name and avatar are shown to
    // be visible to others.
    Json profile = Ok(Names::GET_PLAYER_PROFILE,
                      {{"PlayFabId", second.PlayFabId},
                       {"ProfileConstraints",
                        {{"ShowDisplayName", true}, {"ShowAvatarUrl", true}, {"ShowLocations", true}}}},
                      first.Ticket);
    EXPECT_EQ(profile["PlayerProfile"]["DisplayName"], "Zo\xc3\xab");
    EXPECT_EQ(profile["PlayerProfile"]["AvatarUrl"], "character_04");
    EXPECT_EQ(profile["PlayerProfile"]["Locations"].back()["CountryCode"], "DE");
}

// Each link or login below builds on the one before it, as the Facebook identity goes from free to
// the guest's and then to the other player's.
TEST_F(BackendServiceTest, LinkingRefusesAClaimedIdentityUnlessForced) {
    const Player guest = LogIn("device-1");
    const Player other = LogIn("device-2");
    // The part of the token before the colon is the identity and the rest may change: token-a,
    // token-b and token-c all stand for fb-user-7, which is the id reported back further down.
    Ok(Names::LINK_FACEBOOK_ACCOUNT, {{"AccessToken", "fb-user-7:token-a"}}, guest.Ticket);
    Ok(Names::LINK_FACEBOOK_ACCOUNT, {{"AccessToken", "fb-user-7:token-b"}},
       guest.Ticket);  // same user, new token
    // The two refusals differ: here the identity belongs to another account, while the next line's
    // account already has a different identity.
    EXPECT_EQ(ErrorOf(Names::LINK_FACEBOOK_ACCOUNT, {{"AccessToken", "fb-user-7"}}, other.Ticket), 1012);
    EXPECT_EQ(ErrorOf(Names::LINK_FACEBOOK_ACCOUNT, {{"AccessToken", "fb-user-8"}}, guest.Ticket), 1011)
        << "one Facebook identity per account";

    Json login =
        Ok(Names::LOGIN_WITH_FACEBOOK, {{"AccessToken", "fb-user-7:token-c"}, {"CreateAccount", false}});
    EXPECT_EQ(login["PlayFabId"], guest.PlayFabId);
    EXPECT_EQ(ErrorOf(Names::LOGIN_WITH_APPLE, {{"IdentityToken", "apple-1"}, {"CreateAccount", false}}),
              static_cast<int>(BackendErrorCode::AccountNotFound));

    // ForceLink takes the identity from the guest. The checks below look at both sides: the login
    // now opens the other account, and the guest's account info has no Facebook entry left.
    Ok(Names::LINK_FACEBOOK_ACCOUNT, {{"AccessToken", "fb-user-7"}, {"ForceLink", true}}, other.Ticket);
    EXPECT_EQ(Ok(Names::LOGIN_WITH_FACEBOOK, {{"AccessToken", "fb-user-7"}})["PlayFabId"], other.PlayFabId)
        << "a forced link moves the identity";
    Json info = Ok(Names::GET_ACCOUNT_INFO, Json::object(), other.Ticket)["AccountInfo"];
    EXPECT_EQ(info["FacebookInfo"]["FacebookId"], "fb-user-7");
    EXPECT_EQ(info["CustomIdInfo"]["CustomId"], "device-2");
    EXPECT_TRUE(
        Ok(Names::GET_ACCOUNT_INFO, Json::object(), guest.Ticket)["AccountInfo"]["FacebookInfo"].is_null());

    Ok(Names::LINK_APPLE, {{"IdentityToken", "apple-1"}}, guest.Ticket);
    // The first unlink succeeds and the second finds nothing to remove, which is reported as an
    // error and not passed over.
    Ok(Names::UNLINK_APPLE, Json::object(), guest.Ticket);
    EXPECT_EQ(ErrorOf(Names::UNLINK_APPLE, Json::object(), guest.Ticket),
              static_cast<int>(BackendErrorCode::AccountNotLinked));
}

// Player ids are public on the leaderboards and a guest's custom id is its only credential:
// another player's account info must not hand out a way to log in as them.
TEST_F(BackendServiceTest, AnotherPlayersAccountInfoCarriesNoLoginIdentity) {
    // The asker looks up the owner, who has all three kinds of login identity, so each of them has
    // something that could show up.
    const Player asker = LogIn("device-1");
    const Player owner = LogIn("device-2");
    Ok(Names::LINK_FACEBOOK_ACCOUNT, {{"AccessToken", "fb-user-7"}}, owner.Ticket);
    Ok(Names::LINK_APPLE, {{"IdentityToken", "apple-1"}}, owner.Ticket);

    Json theirs = Ok(Names::GET_ACCOUNT_INFO, {{"PlayFabId", owner.PlayFabId}}, asker.Ticket)["AccountInfo"];
    EXPECT_EQ(theirs["PlayFabId"], owner.PlayFabId);
    for (const char* login : {"CustomIdInfo", "FacebookInfo", "AppleAccountInfo"}) {
        // Holds for a field that is absent as well as for one that is null. On an absent field the
        // lookup itself adds a null entry, which is why the text printed later may show these
        // names.
        EXPECT_TRUE(theirs[login].is_null()) << login << ": " << theirs.dump();
    }
    // Searches the whole reply as text, so the custom id would also be found under a field name
    // not listed above.
    EXPECT_EQ(theirs.dump().find("device-2"), std::string::npos) << theirs.dump();

    // The owner asks once without an id and once with its own. Both must give the full record, so
    // the rule depends on whose account it is and not on whether PlayFabId was sent.
    const Json own[] = {
        Ok(Names::GET_ACCOUNT_INFO, Json::object(), owner.Ticket)["AccountInfo"],
        Ok(Names::GET_ACCOUNT_INFO, {{"PlayFabId", owner.PlayFabId}}, owner.Ticket)["AccountInfo"],
    };
    for (const Json& info : own) {
        EXPECT_EQ(info["CustomIdInfo"]["CustomId"], "device-2") << info.dump();
        EXPECT_EQ(info["FacebookInfo"]["FacebookId"], "fb-user-7") << info.dump();
        EXPECT_EQ(info["AppleAccountInfo"]["AppleSubjectId"], "apple-1") << info.dump();
    }
}

// Compares the replies with the content files that the fixture laid out, so the counts and prices
// here have to change along with those files.
TEST_F(BackendServiceTest, TitleDataCatalogueAndStoresComeFromTheContentFolder) {
    const Player player = LogIn("device-1");
    // Null and an empty list both mean no filter, so each returns the two entries. The value comes
    // back as the text of the file, spacing included, not as parsed JSON.
    Json all =
        Ok(Names::GET_TITLE_DATA, {{"Keys", nullptr}, {"OverrideLabel", nullptr}}, player.Ticket)["Data"];
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(all["VersionConfig"], R"({"MinApiVersion_Android": "1.0.0"})");
    EXPECT_EQ(Ok(Names::GET_TITLE_DATA, {{"Keys", Json::array()}}, player.Ticket)["Data"].size(), 2u);
    // One of the two keys does not exist and is simply left out of the reply.
    Json some = Ok(Names::GET_TITLE_DATA, {{"Keys", {"BoxConfig_v4", "Unknown"}}}, player.Ticket)["Data"];
    EXPECT_EQ(some.size(), 1u);

    Json catalog =
        Ok(Names::GET_CATALOG_ITEMS, {{"CatalogVersion", "StoreCatalog_v1"}}, player.Ticket)["Catalog"];
    EXPECT_EQ(catalog.size(), 5u);
    EXPECT_EQ(catalog[0]["Bundle"]["BundledVirtualCurrencies"]["GO"], 500);
    EXPECT_EQ(Ok(Names::GET_CATALOG_ITEMS, Json::object(), player.Ticket)["Catalog"], catalog)
        << "the primary one";

    Json store = Ok(Names::GET_STORE_ITEMS, {{"CatalogVersion", "StoreCatalog_v1"}, {"StoreId", "store_box"}},
                    player.Ticket);
    EXPECT_EQ(store["StoreId"], "store_box");
    EXPECT_EQ(store["MarketingData"]["Metadata"]["StoreType"], "VC");
    ASSERT_EQ(store["Store"].size(), 2u);
    // The store asks 80 for its first item, while the second has no price in the store and takes
    // the 10 from the catalogue.
    EXPECT_EQ(store["Store"][0]["VirtualCurrencyPrices"]["GO"], 80);
    EXPECT_EQ(store["Store"][1]["VirtualCurrencyPrices"]["GO"], 10)
        << "the catalogue's price when the store has none";
}

// Adds three faulty files to the working content and reloads. A fault must cost no more than the
// file or entry it sits in.
TEST_F(BackendServiceTest, BrokenContentIsLeftOutAndTheRestLoads) {
    folder.Write("content/TitleData/Broken.json", "{ not json");
    folder.Write("content/Stores/store_broken.json", "[1, 2");
    folder.Write("content/Stores/store_ghost.json",
                 R"({"Store": [{"ItemId": "ghost"}, {"ItemId": "box_common"}]})");
    // The files were written after the service had read its content, so they count from this
    // reload on; the reference below is taken after it for that reason.
    service->ReloadContent();
    const TitleContent& content = service->Content();
    EXPECT_EQ(content.Problems().size(), 2u);  // the unreadable store and the unknown item
    EXPECT_EQ(content.TitleData().count("Broken"), 1u) << "title data is served as it stands";
    // The unknown item ghost is dropped while box_common stays, so the store remains usable with
    // one item.
    EXPECT_EQ(content.FindStore(std::nullopt, "store_ghost")->Store.size(), 1u);
    EXPECT_NE(content.FindStore(std::nullopt, "store_box"), nullptr);
}

// Uses no fixture: the content is read from the service's default folder and not from files
// written for a test.
TEST(BackendContentTest, TheShippedSkeletonLoadsWithoutProblems) {
    Platform::LogCapture log;
    TitleContent content(BackendService::DefaultContentFolder());
    // The message is evaluated when the check fails, and by then the list has at least one entry,
    // so calling front on it is allowed here.
    EXPECT_TRUE(content.Problems().empty()) << content.Problems().front();
    EXPECT_EQ(content.PrimaryCatalogVersion(), "StoreCatalog_v1");
    EXPECT_TRUE(content.IsCurrency("GO"));
    EXPECT_TRUE(content.IsCurrency("GM"));
    // An ASSERT, because the next line dereferences the same lookup. Passing nullopt asks for the
    // primary catalogue.
    ASSERT_NE(content.FindCatalog(std::nullopt), nullptr);
    EXPECT_GE(content.FindCatalog(std::nullopt)->Catalog.size(), 2u);
    EXPECT_NE(content.FindStore(std::nullopt, "store_currency_gold"), nullptr);
}

TEST_F(BackendServiceTest, StateOutlivesTheServiceAndStaysBesideTheDataFolder) {
    const Player player = LogIn("device-1");
    Ok(Names::PURCHASE_ITEM, {{"ItemId", "card_rookie"}, {"VirtualCurrency", "GO"}, {"Price", 10}},
       player.Ticket);
    // Opens the service again on the same database file. The ticket from before is used without a
    // new login, so the session itself must have been stored as well as the balance of 100 less
    // 10.
    Open();
    EXPECT_EQ(Ok(Names::GET_USER_INVENTORY, Json::object(), player.Ticket)["VirtualCurrency"]["GO"], 90)
        << "sessions and balances are kept in the file";
    EXPECT_EQ(LogIn("device-1").PlayFabId, player.PlayFabId);

    // Done last, as it changes the data folder for the process. The default database path is the
    // folder's path with a suffix added, which makes the file a neighbour of the folder and not
    // something inside it.
    Platform::DataFolder::Set(folder.File("player"));
    EXPECT_EQ(BackendService::DefaultDatabasePath(), folder.File("player") + "-backend.sqlite");
}

TEST_F(BackendServiceTest, AnUnusableDatabaseRefusesEveryCall) {
    // Makes blocked/file an ordinary file. The database path below treats it as a folder, so no
    // database can be opened or created there.
    folder.Write("blocked/file", "");
    BackendServiceOptions options = Options();
    options.databasePath = folder.File("blocked/file/backend.sqlite");
    // A second service beside the fixture's own. Constructing it must not fail outright: IsReady
    // reports the state, and a login, which needs no session, still gets a proper error record.
    BackendService broken(options);
    EXPECT_FALSE(broken.IsReady());
    BackendCallResult result = broken.Call(Names::LOGIN_WITH_CUSTOM_ID, {{"CustomId", "x"}}, "");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error->Code(), BackendErrorCode::InternalServerError);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
