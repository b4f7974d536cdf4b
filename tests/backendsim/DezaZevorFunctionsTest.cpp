/*
 * Drives the game's paid entry and paid continues through `Function` and follows the gem balance
 * after each step. A player needs the unlock level and enough gems to enter; a paid entry opens a
 * run, and only then can a continue be bought, priced by its foul number. The fixture writes its
 * own small configuration so the expected costs are fixed, and the last test repeats the main path
 * on the shipped content. A shortage of gems is not an error: the call answers Success and reports
 * it with `IsSuccess` false in its data.
 */
#include <gtest/gtest.h>

#include <string>

#include "backendsim/BackendFixture.h"
#include "backendsim/CloudFunction.h"

// The card-reveal game's entry and continues on the local backend: its own title data, the
// kept profile's level and the server's gem balance decide; the device's word counts only for
// which continue of the run it pays.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* ENTER = "DezaZevor_EnterWithGem";
constexpr const char* CONTINUE = "DezaZevor_ContinueWithGem";

// 12 rounds in series of 4: at most 9 of them can hold a foul.
constexpr const char* CONFIG = R"({"UnlockLevel": 5, "FreeEntryTimeThreshold": 86400, "GemEntryCost": 20,
    "BaseContinueWithGemCost": 10, "TotalRoundCount": 12, "EveryGuaranteeRoundCount": 4,
    "SeriesFailPercentageConfigDataList": [], "SeriesForceFailPercentageConfigDataList": [],
    "SeriesCardPoolConfigDataList": [],
    "CardRarityPriceConfigData": {"VCType": "GM", "Common": 1, "Rare": 2, "Epic": 3}})";

class DezaZevorFunctionsTest : public BackendFixture {
protected:
    // The files are written before `ReloadContent`, and the login comes last, so the player meets
    // the content of this test. The single ball with id "0" matches the BallId that `SetLevel`
    // sends with the profile.
    void SetUp() override {
        BackendFixture::SetUp();
        folder.Write("content/TitleData/DezaZevorConfig_v4.json", CONFIG);
        // What the kept profile's level is checked against.
        WriteLevelTable(folder);
        folder.Write("content/TitleData/BallConfig.json", R"({"BallConfigDataList": [{"Id": "0"}]})");
        service->ReloadContent();
        player = LogIn("device-1");  // 100 GO, 10 GM
    }

    // Looks the account up by the current `player` on each call, so the helpers follow along when
    // a test logs in another device. The result is dereferenced unchecked: `player` must be a
    // logged-in account of the open service.
    std::int64_t AccountId() { return service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id; }
    // The store changes balances by a difference, so the target is turned into one: from 10 to 25
    // gems it adds 15. A failed ASSERT leaves only this helper, not the test that called it.
    void SetGems(int gems) {
        const int now = service->Store().Balance(AccountId(), "GM");
        ASSERT_TRUE(service->Store().ChangeBalance(AccountId(), "GM", gems - now));
    }
    int Gems() { return service->Store().Balance(AccountId(), "GM"); }
    // Sets the level through the profile function, as a device would, so the value under test is
    // the one kept on the server. The name, picture and ball only complete the profile.
    void SetLevel(int level) {
        ASSERT_EQ(Function(player, "Player_UpdateProfile",
                           {{"Name", "Player_1234"},
                            {"ProfileImage", "0"},
                            {"BallId", "0"},
                            {"Level", level},
                            {"Xp", 0}})
                      .value("Status", ""),
                  "Success");
    }
    // The Data of a call that must answer Success.
    Json Succeeds(const char* name, const Json& parameters = Json::object()) {
        // Checks with EXPECT because ASSERT cannot be used in a function that returns a value;
        // after a failure the test goes on with whatever data came back.
        Json result = Function(player, name, parameters);
        EXPECT_EQ(result.value("Status", ""), "Success")
            << name << " " << parameters.dump() << ": " << result.dump();
        return result["Data"];
    }
    int StatusOf(const char* name, const Json& parameters) {
        return Function(player, name, parameters).value("StatusCode", 0);
    }
    // The count is `Json` so that 1.0, "1", null or an array can be sent in its place.
    static Json Foul(const Json& count) { return {{"FoulCardCount", count}}; }

    Player player;
};

TEST_F(DezaZevorFunctionsTest, TheEntryTakesTheGemCostFromAnUnlockedPlayerAndRepliesTheServersBalances) {
    EXPECT_EQ(StatusOf(ENTER, Json::object()), CloudFunctionStatus::NOT_ALLOWED)
        << "a player without a profile is level 1";
    SetLevel(4);
    // The player has too few gems as well, yet the answer is NOT_ALLOWED rather than an
    // unsuccessful entry, so the level is judged before the balance.
    EXPECT_EQ(StatusOf(ENTER, Json::object()), CloudFunctionStatus::NOT_ALLOWED);
    EXPECT_EQ(Gems(), 10);

    SetLevel(5);
    Json short_ = Succeeds(ENTER);
    EXPECT_EQ(short_["IsSuccess"], false) << "10 gems do not cover 20";
    EXPECT_EQ(short_["Balance"], (Json{{"GO", 100}, {"GM", 10}}));
    EXPECT_EQ(StatusOf(CONTINUE, Foul(1)), CloudFunctionStatus::CONFLICT) << "a refused entry opens no run";

    SetGems(25);
    Json paid = Succeeds(ENTER);
    EXPECT_EQ(paid["IsSuccess"], true);
    EXPECT_EQ(paid["Balance"], (Json{{"GO", 100}, {"GM", 5}}));
    EXPECT_EQ(Gems(), 5);
}

TEST_F(DezaZevorFunctionsTest, EachContinueOfARunCostsDoubleTheOneBeforeAndIsPaidOnce) {
    SetLevel(5);
    SetGems(100);
    EXPECT_EQ(StatusOf(CONTINUE, Foul(1)), CloudFunctionStatus::CONFLICT) << "no run was entered";
    ASSERT_EQ(Succeeds(ENTER)["IsSuccess"], true);  // 80 left

    // The n-th foul costs 10 * 2^(n-1): 10, 20, 40, 80. Here 80 - 10 leaves 70.
    Json first = Succeeds(CONTINUE, Foul(1));
    EXPECT_EQ(first["IsSuccess"], true);
    EXPECT_EQ(first["Balance"]["GM"], 70);
    EXPECT_EQ(StatusOf(CONTINUE, Foul(1)), CloudFunctionStatus::CONFLICT) << "the first foul is paid for";

    // A run may skip a paid continue (its first foul went on with an advert): the third
    // foul costs 40 whatever was paid before.
    EXPECT_EQ(Succeeds(CONTINUE, Foul(3))["Balance"]["GM"], 30);
    EXPECT_EQ(StatusOf(CONTINUE, Foul(2)), CloudFunctionStatus::CONFLICT) << "not above the last paid";

    Json tooDear = Succeeds(CONTINUE, Foul(4));  // 80
    EXPECT_EQ(tooDear["IsSuccess"], false);
    EXPECT_EQ(tooDear["Balance"], (Json{{"GO", 100}, {"GM", 30}}));
    SetGems(80);
    EXPECT_EQ(Succeeds(CONTINUE, Foul(4))["IsSuccess"], true) << "a refused continue can be paid later";
    EXPECT_EQ(Gems(), 0);

    // A new entry opens a new run: its first foul is paid again.
    SetGems(30);
    // The run is replaced, not continued: its last paid foul was 4, which would have blocked foul
    // 1. 30 - 20 for the entry leaves exactly the 10 that the first continue costs.
    ASSERT_EQ(Succeeds(ENTER)["IsSuccess"], true);
    EXPECT_EQ(Succeeds(CONTINUE, Foul(1))["Balance"]["GM"], 0);
}

TEST_F(DezaZevorFunctionsTest, AFoulCountThatNoRunCanHoldOrThatIsNoWholeNumberIsRefusedUntouched) {
    SetLevel(5);
    // Plenty of gems and an open run, so a refusal below can come only from the count itself. Even
    // 1.0 is refused, because the number must be sent as an integer.
    SetGems(100000);
    ASSERT_EQ(Succeeds(ENTER)["IsSuccess"], true);
    const int before = Gems();
    for (const Json& parameters : {Foul(0), Foul(-1), Foul(10), Foul(1.0), Foul("1"), Foul(nullptr),
                                   Json::object(), Foul(Json::array({1}))}) {
        EXPECT_EQ(StatusOf(CONTINUE, parameters), CloudFunctionStatus::BAD_PARAMETERS) << parameters.dump();
    }
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(Succeeds(CONTINUE, Foul(9))["IsSuccess"], true) << "the most fouls 12 rounds in fours can hold";
    // The ninth foul costs 10 * 2^8 = 2560.
    EXPECT_EQ(Gems(), before - 2560);
}

TEST_F(DezaZevorFunctionsTest, WithoutItsConfigurationNeitherFunctionTakesAnything) {
    folder.Write("content/TitleData/DezaZevorConfig_v4.json", R"({"UnlockLevel": 5})");
    service->ReloadContent();
    // Level and gems would be sufficient, which leaves the incomplete configuration as the reason
    // for refusal. CONTINUE also answers SERVER_ERROR and not CONFLICT, although no run is open,
    // so the configuration is looked at first.
    SetLevel(5);
    SetGems(100);
    EXPECT_EQ(StatusOf(ENTER, Json::object()), CloudFunctionStatus::SERVER_ERROR);
    EXPECT_EQ(StatusOf(CONTINUE, Foul(1)), CloudFunctionStatus::SERVER_ERROR);
    EXPECT_EQ(Gems(), 100);
}

TEST_F(DezaZevorFunctionsTest, TheShippedConfigurationUnlocksAtItsLevelAndChargesItsCosts) {
    OpenShipped();
    // `player` is replaced after the shipped content is opened, so that `SetLevel` and `SetGems`
    // act on an account of that service.
    player = LogIn("device-2");
    SetLevel(5);
    SetGems(100);
    ASSERT_EQ(Succeeds(ENTER)["IsSuccess"], true);
    EXPECT_EQ(Gems(), 80);
    // Foul 2 is paid without foul 1 and costs twice the base of 10: 80 - 20 = 60.
    EXPECT_EQ(Succeeds(CONTINUE, Foul(2))["Balance"]["GM"], 60);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
