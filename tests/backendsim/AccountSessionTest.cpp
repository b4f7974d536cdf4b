// The sessions a login hands out: tickets and entity tokens from the system's random source,
// unrelated to the game's seeded stream, ending after a day without use.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "backendsim/CloudFunction.h"
#include "backendsim/SqliteDatabase.h"
#include "platform/random/Random.h"

namespace Tessaly::BackendSim::Testing {
namespace {

using Names = BackendCallNames;

// 86400 seconds. The tests move the held clock to a minute short of this or to one second past it.
constexpr double DAY_SECONDS = 24 * 3600.0;

// Reaches a session by both of its secrets: InventoryCall presents the ticket and FunctionStatus
// the entity token, while SessionRows counts what the database still holds.
class AccountSessionTest : public BackendFixture {
protected:
    // The answer to a plain ticket call: success or its error code.
    int InventoryCall(const Player& player) {
        BackendCallResult result = Call(Names::GET_USER_INVENTORY, Json::object(), player.Ticket);
        return result.Ok() ? 0 : result.Error->ErrorCode;
    }
    // The status code a cloud function answers the entity token with.
    int FunctionStatus(const Player& player) {
        // Registered at each use, so a test needs no setup of its own before asking for the
        // status.
        service->RegisterFunction("Ping", [](CloudFunctionContext&, const Json&) {
            return CloudFunctionResult::Success(Json::object());
        });
        // Ok expects the outer call to succeed even when the session has ended: the refusal
        // travels as the StatusCode inside the envelope. A result of 0 means the envelope carried
        // no code.
        Json reply = Ok(Names::EXECUTE_FUNCTION, {{"FunctionName", "Ping"}}, player.EntityToken);
        return reply["FunctionResult"]["responseResult"].value("StatusCode", 0);
    }
    int SessionRows() {
        // COUNT(*) yields one row even for an empty table, so the result can be dereferenced.
        return static_cast<int>(
            service->Store().Database().QueryOne("SELECT COUNT(*) FROM sessions")->at(0).Int());
    }

    static constexpr int NOT_AUTHENTICATED = static_cast<int>(BackendErrorCode::NotAuthenticated);
};

TEST_F(AccountSessionTest, TicketsCarry128RandomBitsAndDoNotFollowTheGamesSeed) {
    // The account's 16-digit id, a dash, then 32 hex digits of 4 bits each, which makes the 128
    // bits.
    const std::regex ticketForm("[0-9A-F]{16}-[0-9A-F]{32}");
    const std::regex tokenForm("[0-9A-F]{64}");
    std::set<std::string> secrets;
    for (int i = 0; i < 40; ++i) {
        // Four devices log in ten times each, so sessions of the same account are compared as well
        // as those of different accounts.
        const Player player = LogIn("device-" + std::to_string(i % 4));
        ASSERT_TRUE(std::regex_match(player.Ticket, ticketForm)) << player.Ticket;
        EXPECT_EQ(player.Ticket.substr(0, 16), player.PlayFabId);
        EXPECT_TRUE(std::regex_match(player.EntityToken, tokenForm)) << player.EntityToken;
        // Skips the id and the dash, which are the same at every login of one account.
        secrets.insert(player.Ticket.substr(17));
        // The token is cut into two pieces as long as the ticket's secret, so a half that repeats
        // the other half or any ticket is noticed too. Three pieces from 40 logins make 120.
        secrets.insert(player.EntityToken.substr(0, 32));
        secrets.insert(player.EntityToken.substr(32));
    }
    EXPECT_EQ(secrets.size(), 120u) << "no two draws alike";

    // The same seed and a fresh database replay every id but never a session.
    std::vector<Player> replays;
    for (int run = 0; run < 2; ++run) {
        Platform::Testing::TempFolder fresh;
        BackendServiceOptions options = Options();
        options.databasePath = fresh.File("backend.sqlite");
        service = std::make_unique<BackendService>(options);
        // Seeded after the service is built and right before the login, so both runs draw their
        // ids from the same point of the stream.
        Platform::Random::SetSeed(7);
        replays.push_back(LogIn("replayed"));
        // Closed while its folder still exists; `fresh` is removed at the end of this pass.
        service.reset();
    }
    EXPECT_EQ(replays[1].PlayFabId, replays[0].PlayFabId);
    EXPECT_NE(replays[1].Ticket, replays[0].Ticket);
    EXPECT_NE(replays[1].EntityToken, replays[0].EntityToken);
}

TEST_F(AccountSessionTest, ASessionEndsAfterADayWithoutUseAndEachUseMovesTheEndOn) {
    const Player player = LogIn("device-1");
    const Json reply = Ok(Names::LOGIN_WITH_CUSTOM_ID, {{"CustomId", "device-2"}, {"CreateAccount", true}});
    EXPECT_EQ(reply["EntityToken"]["TokenExpiration"], "2026-01-02T12:00:00.0000000Z") << "a day from now";

    // Used just inside the day, twice over: more than a day in all, never a day unused.
    Clock::Jump(DAY_SECONDS - 60);
    EXPECT_EQ(InventoryCall(player), 0);
    // The login is now 172680 seconds old, nearly two days, so the next call succeeds only if the
    // one before it moved the end on.
    Clock::Jump(DAY_SECONDS - 60);
    EXPECT_EQ(InventoryCall(player), 0);
    EXPECT_EQ(FunctionStatus(player), 200) << "the entity token is the same session";

    // The last use was the function call at the same held instant, so this lands one second past
    // the end.
    Clock::Jump(DAY_SECONDS + 1);
    EXPECT_EQ(InventoryCall(player), NOT_AUTHENTICATED);
    // The refused call just above must not have counted as a use, or it would have revived the
    // session.
    EXPECT_EQ(InventoryCall(player), NOT_AUTHENTICATED) << "an ended session stays ended";
    EXPECT_EQ(FunctionStatus(player), CloudFunctionStatus::NOT_AUTHENTICATED);
    BackendCallResult refused = Call(Names::GET_USER_INVENTORY, Json::object(), player.Ticket);
    EXPECT_NE(refused.Error->ErrorMessage.find("log in again"), std::string::npos);

    // Logging in again is all it takes; the account and its balance are the same.
    const Player back = LogIn("device-1");
    EXPECT_EQ(back.PlayFabId, player.PlayFabId);
    EXPECT_EQ(Balances(back)["GO"], 100);
}

TEST_F(AccountSessionTest, ARefusedCallStillCountsAsAUseOfItsSession) {
    const Player player = LogIn("device-1");
    Clock::Jump(DAY_SECONDS - 60);
    // The box costs 100 GO and 1 is offered. ErrorOf checks that the call fails; the comparison
    // checks that it was not the session that failed it.
    EXPECT_NE(ErrorOf(Names::PURCHASE_ITEM,
                      {{"ItemId", "box_common"}, {"VirtualCurrency", "GO"}, {"Price", 1}}, player.Ticket),
              NOT_AUTHENTICATED)
        << "refused for its price";
    // Again nearly two days after the login: without the refused purchase as a use, the session
    // would have ended.
    Clock::Jump(DAY_SECONDS - 60);
    EXPECT_EQ(InventoryCall(player), 0);
}

TEST_F(AccountSessionTest, EndedSessionsAreDeletedWhenTheNextSessionIsMade) {
    LogIn("device-1");
    LogIn("device-2");
    EXPECT_EQ(SessionRows(), 2);
    Clock::Jump(DAY_SECONDS + 1);
    LogIn("device-1");
    // The one row is the new session. The ended session of device-2 is gone too, although that
    // device did not log in again.
    EXPECT_EQ(SessionRows(), 1);
}

TEST_F(AccountSessionTest, ADatabaseFromBeforeSessionsKeptTheirLastUseEndsItsSessionsAndStaysUsable) {
    service.reset();
    Platform::Testing::TempFolder older;
    const std::string path = older.File("backend.sqlite");
    {
        // The inner scope closes this connection before the service opens the same file.
        SqliteDatabase db(path);
        // This sessions table records only when a session was made. The time given equals
        // START_MS, the held clock, so the old ticket is zero seconds old and its refusal below
        // cannot come from age.
        ASSERT_TRUE(db.ExecuteScript(R"sql(
            CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
            INSERT INTO meta (key, value) VALUES ('schema_version', '1');
            CREATE TABLE sessions (ticket TEXT PRIMARY KEY, entity_token TEXT NOT NULL UNIQUE,
                account_id INTEGER NOT NULL, created_ms INTEGER NOT NULL);
            INSERT INTO sessions VALUES ('OLD-TICKET', 'OLD-TOKEN', 1, 1767268800000);)sql"));
    }
    BackendServiceOptions options = Options();
    options.databasePath = path;
    service = std::make_unique<BackendService>(options);
    ASSERT_TRUE(service->IsReady());
    // Only the ticket is filled in, as InventoryCall reads nothing else.
    EXPECT_EQ(InventoryCall(Player{"", "OLD-TICKET", "", ""}), NOT_AUTHENTICATED);
    const Player player = LogIn("device-1");
    EXPECT_EQ(InventoryCall(player), 0);
    // The service belongs to the fixture and would outlive `older`, so it is closed before that
    // folder goes.
    service.reset();
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
