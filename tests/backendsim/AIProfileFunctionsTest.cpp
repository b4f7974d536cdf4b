/*
 * Asks the AI_GetPlayerProfile cloud function for profiles through a logged-in player's session
 * and checks both the reply and the accounts the calls leave in the store. SetUp publishes a
 * configuration of three ids and reloads the content before the login. The first test follows two
 * of those ids from creation, through a stored score, to the client's own response type. The
 * second holds the function to its limits on the id list and to a server error when the
 * configuration cannot be parsed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/commands/PFC_GetAIPlayerProfile.h"
#include "backendsim/BackendFixture.h"
#include "platform/json/JsonCodec.h"

// "AI_GetPlayerProfile" on the local backend.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* GET = "AI_GetPlayerProfile";

class AIProfileFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        folder.Write("content/TitleData/AIConfig.json",
                     R"({"AIPlayFabIdList": ["AI0001", "AI0002", "AI0003"]})");
        // The base SetUp opened the service before this configuration was written, so the content
        // has to be loaded again.
        service->ReloadContent();
        player = LogIn("device-1");
    }

    // Takes any Json, not just a list, so that the refusal cases can send malformed values the
    // same way.
    static Json Ids(const Json& ids) { return {{"PlayFabIds", ids}}; }
    Json Profiles(const Json& ids) {
        Json reply = Function(player, GET, Ids(ids));
        // EXPECT, because gtest's ASSERT macros need a function returning void; after a failure
        // the test goes on with whatever list came back.
        EXPECT_EQ(reply["Status"], "Success") << reply.dump();
        return reply["Data"]["PlayerProfileList"];
    }

    Player player;
};

TEST_F(AIProfileFunctionsTest, ComputerPlayersAreAccountsMadeOnFirstUseAndAnsweredOnceInTheOrderAsked) {
    // Being named in the configuration makes no account yet; the first request does.
    EXPECT_EQ(service->Store().FindAccountByPlayFabId("AI0002"), std::nullopt);
    // Of these five ids the human player, the unconfigured AI0009 and the repeated AI0002 drop
    // out, which leaves AI0002 and then AI0001.
    Json first = Profiles({"AI0002", player.PlayFabId, "AI0009", "AI0001", "AI0002"});
    ASSERT_EQ(first.size(), 2u) << first.dump()
                                << ": a human player and an id of no configuration are left out";
    EXPECT_EQ(first[0]["PlayerId"], "AI0002");
    EXPECT_EQ(first[1]["PlayerId"], "AI0001");
    for (const Json& profile : first) {
        const std::string name = profile.value("DisplayName", "");
        EXPECT_EQ(name.rfind("Player_", 0), 0u) << name;
        // The prefix takes 7 characters, so 6 follow it.
        EXPECT_EQ(name.size(), 13u) << name;
        const std::string avatar = profile.value("AvatarUrl", "");
        EXPECT_TRUE(avatar == "0" || avatar == "1" || avatar == "2" || avatar == "3") << avatar;
        EXPECT_EQ(profile["Statistics"], Json::array());
    }
    EXPECT_NE(first[0]["DisplayName"], first[1]["DisplayName"]);
    EXPECT_TRUE(service->Store().FindAccountByPlayFabId("AI0001"));
    EXPECT_EQ(service->Store().FindAccountByPlayFabId("AI0009"), std::nullopt);

    // Asked again, the same players, now with what they have scored.
    std::optional<Account> account = service->Store().FindAccountByPlayFabId("AI0001");
    ASSERT_TRUE(account);
    service->Store().SetStatistic(account->Id, "Crown", 0, 12, START_MS);
    Json again = Profiles({"AI0001", "AI0003"});
    ASSERT_EQ(again.size(), 2u);
    // AI0001 came second in the first reply and comes first here. Equal name and avatar show that
    // they are kept, not drawn anew at each request.
    EXPECT_EQ(again[0]["DisplayName"], first[1]["DisplayName"]);
    EXPECT_EQ(again[0]["AvatarUrl"], first[1]["AvatarUrl"]);
    // The outer parentheses are needed: braces do not stop the preprocessor from splitting the
    // macro's arguments at commas.
    EXPECT_EQ(again[0]["Statistics"], (Json{{{"Name", "Crown"}, {"Value", 12}, {"Version", 0}}}));

    // What the client's command reads.
    auto read =
        Platform::JsonCodec::FromJson<Swishvale::Infrastructure::Backend::PFC_GetAIPlayerProfileResponseData>(
            Json{{"PlayerProfileList", again}});
    ASSERT_TRUE(read.Ok()) << read.error->Text();
    ASSERT_EQ(read.value->PlayerProfileList.size(), 2u);
    EXPECT_EQ(read.value->PlayerProfileList[0].PlayerId, "AI0001");
    EXPECT_EQ(read.value->PlayerProfileList[0].DisplayName, again[0]["DisplayName"].get<std::string>());
    ASSERT_TRUE(read.value->PlayerProfileList[0].Statistics);
    EXPECT_EQ(read.value->PlayerProfileList[0].Statistics->at(0).Value, 12);
}

TEST_F(AIProfileFunctionsTest, OnlyAListOfOneToAHundredIdsIsAnswered) {
    Json hundred = Json::array();
    for (int i = 0; i < 100; ++i) hundred.push_back("AI0001");
    // The limit counts ids as sent, repeats included, while the answer holds each player once: 100
    // copies give one profile.
    EXPECT_EQ(Profiles(hundred).size(), 1u);

    Json tooMany = hundred;
    tooMany.push_back("AI0002");
    struct Case {
        const char* label;
        Json parameters;
    } cases[] = {
        {"no list", Json::object()},
        {"an empty list", Ids(Json::array())},
        {"101 ids", Ids(tooMany)},
        {"an id that is no text", Ids({"AI0002", 7})},
        {"an empty id", Ids({"AI0002", ""})},
        {"a single id, not a list", Ids("AI0002")},
    };
    for (const Case& c : cases) {
        Json reply = Function(player, GET, c.parameters);
        EXPECT_EQ(reply["Status"], "Fail") << c.label;
        EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::BAD_PARAMETERS)
            << c.label << ": " << reply.dump();
    }
    // Four of the refused cases name AI0002, the mixed lists ahead of their bad element, so an
    // account made before the whole list was checked would show here.
    EXPECT_EQ(service->Store().FindAccountByPlayFabId("AI0002"), std::nullopt)
        << "a refused call makes nobody";

    folder.Write("content/TitleData/AIConfig.json", "{broken");
    service->ReloadContent();
    // AI0001 already has an account from the hundred-id call, and the parameters are valid, so the
    // unreadable configuration alone decides this answer.
    Json reply = Function(player, GET, Ids({"AI0001"}));
    EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::SERVER_ERROR) << reply.dump();
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
