/*
 * Sends profiles to the update function and compares the reply with the record found directly in
 * the server's store, so a wrong answer and a wrong write are told apart. A profile has to pass
 * checks on its own fields, on the ball against BallConfig, and on level and experience against
 * the level table. Refused profiles must leave the last accepted one in place. Tests that change
 * title data reload the content before the next call, since the service is already running.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/titledata/PlayFabLevelConfigTitleData.h"
#include "backendsim/BackendFixture.h"
#include "lobby/application/data/LevelTable.h"
#include "platform/json/JsonCodec.h"
#include "platform/storage/TextAssets.h"

// "Player_UpdateProfile" on the local backend.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* UPDATE_PROFILE = "Player_UpdateProfile";

// Provides two balls and a small level table, enough for the profile below to be accepted as it
// stands.
class ProfileFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        folder.Write("content/TitleData/BallConfig.json",
                     R"({"BallConfigDataList": [{"Id": "0"}, {"Id": "1", "ProductId": "ball_1"}]})");
        WriteLevelTable(folder);
        // The base class has already started the service, so it has to be told to read the two
        // files just written.
        service->ReloadContent();
    }

    // A valid profile that the tests alter one part at a time. Its 35 Xp also fit level 1, which
    // needs 100, so the level can be changed alone.
    static Json Profile() {
        return {{"Name", "Player_123456"},
                {"ProfileImage", "avatar_3"},
                {"BallId", "1"},
                {"Level", 4},
                {"Xp", 35}};
    }
    // The profile the server keeps for the player, as its reply would give it.
    std::optional<Json> Stored(const Player& player) {
        // Goes past the cloud function to the store. An unknown account and an account without a
        // profile both give nullopt.
        std::optional<Account> account = service->Store().FindAccountByPlayFabId(player.PlayFabId);
        if (!account) return std::nullopt;
        std::optional<std::string> text = service->Store().InternalData(account->Id, "PlayerProfile");
        if (!text) return std::nullopt;
        return Json::parse(*text);
    }
};

TEST_F(ProfileFunctionsTest, TheProfileIsKeptWithTheAccountAndAnsweredAsStored) {
    const Player player = LogIn("device-1");
    Json reply = Function(player, UPDATE_PROFILE, Profile());
    ASSERT_EQ(reply["Status"], "Success") << reply.dump();
    EXPECT_EQ(reply["Data"], Profile());

    // Changes two known fields and adds an unknown one: the known ones must replace the stored
    // values and the unknown one must vanish without the request being refused.
    Json changed = Profile();
    changed["ProfileImage"] = "avatar_7";
    changed["Level"] = 5;
    changed["Rank"] = 1;  // not part of a profile: not kept
    reply = Function(player, UPDATE_PROFILE, changed);
    // From here on this is the expected record, for the reply and for the store after the restart.
    changed.erase("Rank");
    EXPECT_EQ(reply["Data"], changed);

    // The server's state outlives the service; another account has none.
    Open();
    EXPECT_EQ(Stored(player), std::optional<Json>(changed));
    EXPECT_EQ(Stored(LogIn("device-2")), std::nullopt);
    EXPECT_EQ(Ok(BackendCallNames::GET_USER_READ_ONLY_DATA, Json::object(), player.Ticket)["Data"],
              Json::object())
        << "kept as the server's own record, not as the player's data";
}

TEST_F(ProfileFunctionsTest, OnlyAProfileOfTheRightShapeIsKept) {
    const Player player = LogIn("device-1");
    ASSERT_EQ(Function(player, UPDATE_PROFILE, Profile())["Status"], "Success");

    // One field differs from the valid profile in each case, mostly in pairs on either side of a
    // limit: names of 3 to 25 characters, an avatar of up to 2000, and Xp below the 280 that level
    // 4 needs. The 3'000'000'000 must be refused as it is, not cut down to an int first.
    struct Case {
        const char* label;
        const char* key;
        Json value;  // null: left out
        bool accepted;
    } cases[] = {
        {"a name of two characters", "Name", "ab", false},
        {"a name of three", "Name", "abc", true},
        {"a name of 25", "Name", std::string(25, 'n'), true},
        {"a name of 26", "Name", std::string(26, 'n'), false},
        {"25 two-byte characters", "Name",
         [] {
             // Builds 25 characters in 50 bytes. It is accepted while 26 one-byte characters are
             // not, so the limit counts characters and not bytes.
             std::string name;
             for (int i = 0; i < 25; ++i) name += "\xC3\xA9";
             return name;
         }(),
         true},
        {"a name with a line break", "Name", "Ann\nBob", false},
        {"a name with a tab", "Name", "Ann\tBob", false},
        {"a name with DEL", "Name", "Ann\x7F", false},
        {"a name with a C1 control", "Name", "Ann\xC2\x85", false},
        {"a name that is no UTF-8", "Name", std::string("Ann\xFF\xFE"), false},
        {"a name that is no text", "Name", 5, false},
        {"no name", "Name", nullptr, false},
        {"an empty avatar", "ProfileImage", "", false},
        {"an avatar of 2000", "ProfileImage", std::string(2000, 'a'), true},
        {"an avatar of 2001", "ProfileImage", std::string(2001, 'a'), false},
        {"no avatar", "ProfileImage", nullptr, false},
        {"the default ball", "BallId", "0", true},
        {"a ball of no config", "BallId", "9", false},
        {"an empty ball", "BallId", "", false},
        {"level 1", "Level", 1, true},
        {"level 0", "Level", 0, false},
        {"a negative level", "Level", -3, false},
        {"a level as text", "Level", "4", false},
        {"a fractional level", "Level", 4.5, false},
        {"no experience", "Xp", 0, true},
        {"the experience just short of the level's target", "Xp", 279, true},
        {"the experience of the level's target", "Xp", 280, false},
        {"negative experience", "Xp", -1, false},
        {"experience past the int range", "Xp", 3'000'000'000LL, false},
        {"no Xp", "Xp", nullptr, false},
    };
    // Follows what the server should hold: the last accepted profile.
    Json kept = Profile();
    for (const Case& c : cases) {
        // Starts from the valid profile again and not from the last one sent, so the changes of
        // earlier cases do not add up.
        Json parameters = Profile();
        if (c.value.is_null())
            parameters.erase(c.key);
        else
            parameters[c.key] = c.value;
        Json reply = Function(player, UPDATE_PROFILE, parameters);
        if (c.accepted) {
            EXPECT_EQ(reply["Status"], "Success") << c.label << ": " << reply.dump();
            EXPECT_EQ(reply["Data"], parameters) << c.label;
            kept = parameters;
        } else {
            EXPECT_EQ(reply["Status"], "Fail") << c.label;
            EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::BAD_PARAMETERS) << c.label;
        }
        // Checked after refusals as well, where the record must still be the one from the last
        // accepted case.
        EXPECT_EQ(Stored(player), std::optional<Json>(kept)) << c.label;
    }
}

TEST_F(ProfileFunctionsTest, TheLevelAndItsExperienceMustAgreeWithTheLevelTable) {
    const Player player = LogIn("device-1");
    // Xp must stay below the level's target: 100 at level 1, 340 at level 5, the last row. Level
    // 30 is 25 levels past that row, so its target is 340 + 25 x 60 = 1840 and 1839 is the most it
    // may hold.
    struct Case {
        // Level 35'791'393 has the target 340 + 60 x 35'791'388 = 2'147'483'620, just within the
        // int maximum of 2'147'483'647. One level more gives 2'147'483'680, so that level is
        // refused even with 0 Xp.
        std::int64_t level;
        std::int64_t xp;
        bool accepted;
    } cases[] = {
        {1, 99, true},
        {1, 100, false},
        {5, 339, true},
        {5, 340, false},
        // Past the last row each level needs 60 more: level 7 is left at 340 + 2 x 60.
        {6, 399, true},
        {7, 459, true},
        {7, 460, false},
        {30, 1839, true},
        // The highest level whose target still counts in an int, and the one after it.
        {35'791'393, 0, true},
        {35'791'394, 0, false},
        {2'147'483'647, 0, false},
    };
    // JSON null stands for no record, matching the value_or(nullptr) used when the store is read.
    Json kept = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.xp));
        Json parameters = Profile();
        parameters["Level"] = c.level;
        parameters["Xp"] = c.xp;
        Json reply = Function(player, UPDATE_PROFILE, parameters);
        if (c.accepted) {
            EXPECT_EQ(reply["Status"], "Success") << reply.dump();
            kept = parameters;
        } else {
            EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::BAD_PARAMETERS) << reply.dump();
        }
        EXPECT_EQ(Stored(player).value_or(nullptr), kept);
    }

    // Without a level table nothing can be checked, and nothing is kept.
    folder.Write("content/TitleData/LevelConfig.json", R"({"RequiredXpPerLevel": []})");
    service->ReloadContent();
    Json reply = Function(player, UPDATE_PROFILE, Profile());
    EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::SERVER_ERROR) << reply.dump();
    EXPECT_EQ(Stored(player).value_or(nullptr), kept);
}

TEST_F(ProfileFunctionsTest, OverTheShippedLevelTableTheServerAndTheGameAgreeOnEveryLevel) {
    // Replaces the fixture's small table with the shipped one, the same data the game's side loads
    // below.
    OpenShipped();
    const Player player = LogIn("device-shipped");
    // The game's own reckoning of the table it reads from the same title data.
    auto table = Platform::JsonCodec::FromJson<Swishvale::Backend::PlayFabLevelConfigTitleData>(
        Json::parse(Platform::TextAssets::Load("backend/TitleData/LevelConfig.json").value_or("")));
    // Has to hold before table.value is read in the next lines.
    ASSERT_TRUE(table.Ok());
    // The increase that the game applies to each level past the last row.
    Swishvale::Data::LevelInfoConfigData repeating{table.value->RepeatingIncreaseXp};
    // Past the table's 20 rows too: the game's level-up rewards run to 30.
    for (int level : {1, 2, 10, 19, 20, 21, 30, 31, 1000}) {
        // The target comes from the game's own code, while the verdict on it comes from the
        // server, so a difference between the two calculations fails here.
        const int target =
            Swishvale::Data::LevelTable::TargetXp(table.value->RequiredXpPerLevel, repeating, level);
        for (int xp : {0, target - 1, target}) {
            Json parameters = Profile();
            parameters["Level"] = level;
            parameters["Xp"] = xp;
            // Comparing the two truths checks both directions: 0 and target - 1 must be accepted,
            // target itself refused.
            EXPECT_EQ(Function(player, UPDATE_PROFILE, parameters)["Status"] == "Success", xp < target)
                << "level " << level << " at " << xp << " of " << target;
        }
    }
}

TEST_F(ProfileFunctionsTest, WithoutTheBallConfigNoBallCanBeCheckedAndNothingIsKept) {
    // The level table is still good, so the failure can come from the ball check alone.
    folder.Write("content/TitleData/BallConfig.json", "{broken");
    service->ReloadContent();
    const Player player = LogIn("device-1");
    Json reply = Function(player, UPDATE_PROFILE, Profile());
    EXPECT_EQ(reply["Status"], "Fail");
    // The profile itself is valid, so the reply blames the server's data and not the parameters.
    EXPECT_EQ(reply["StatusCode"], CloudFunctionStatus::SERVER_ERROR);
    EXPECT_EQ(Stored(player), std::nullopt);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
