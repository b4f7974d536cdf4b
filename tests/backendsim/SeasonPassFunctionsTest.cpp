/*
 * Drives the season pass cloud functions by name against a local service and checks their replies,
 * the balances and the stored season rows. The fixture writes a small title data set with three
 * seasons, reloads the service and logs one player in; helpers then call functions for that
 * player, win matches, set gems and record purchases. Time comes from a manual clock, so a test
 * picks its place in a season by setting the clock before it calls. Refusals are checked by
 * comparing a snapshot of the stored state before and after the call. The last test needs no
 * service: it adds up the shipped reward tracks and compares them with the grant limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "backendsim/BackendFixture.h"
#include "backendsim/CurrencyFunctions.h"
#include "platform/storage/TextAssets.h"

// The season pass on the local backend: the record, won matches' XP, tier skips, claims, the
// premium track and the change of season.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* INIT = "SeasonPass_InitPlayerData_v4";
constexpr const char* SKIP = "SeasonPass_PurchaseTier_v4";
constexpr const char* CLAIM = "SeasonPass_ClaimTierReward_v4";
constexpr const char* UPDATE_XP = "SeasonPass_UpdateXp_v4";
constexpr const char* ENTER = "MatchmakingAction_EnterMatch_v2";
constexpr const char* END = "MatchmakingAction_EndMatch_v5";

// Track states as the replies carry them.
constexpr int LOCKED = 0;
// The numbers do not follow a track's progress, so never compare states by size. A free track with
// rewards goes from LOCKED (0) to ACTIVE (3) while its tier fills, to CLAIMABLE (2) when the tier
// is full and to CLAIMED (1) after the claim.
constexpr int CLAIMED = 1;
constexpr int CLAIMABLE = 2;
constexpr int ACTIVE = 3;

constexpr std::int64_t HOUR_MS = 3'600'000;
// Season 7 ends 12 hours after the fixture's start and may be claimed for one hour more;
// season 8 starts when that hour is over.
constexpr std::int64_t FIXTURE_START_MS = 1'767'268'800'000;  // the fixture's clock, 2026-01-01T12:00:00Z
// Both instants must agree with the dates and ExtraDuration in the SeasonPassConfig that SetUp
// writes: twelve hours after 12:00 is season 7's EndDate of 2026-01-02T00:00, and its 3600 seconds
// more reach season 8's StartDate of 01:00. Move one side without the other and the boundary tests
// check the wrong instants.
constexpr std::int64_t SEASON_7_END_MS = FIXTURE_START_MS + 12 * HOUR_MS;
constexpr std::int64_t SEASON_8_START_MS = SEASON_7_END_MS + HOUR_MS;
// Season 6 is over before the fixture starts.
constexpr std::int64_t SEASON_6_MS = 1'762'000'000'000;  // 2025-11-01T12:26:40Z

class SeasonPassFunctionsTest : public BackendFixture {
protected:
    // The order matters: the base SetUp has already built the service, so the files written
    // afterwards count only once ReloadContent has run, and the login comes last so that the
    // player starts on this content.
    void SetUp() override {
        BackendFixture::SetUp();
        // Season 7: tier 1 pays both tracks; tier 2's free track holds nothing; tier 3's
        // premium reward is of no kind the game knows. A gem per ten missing XP, stored as
        // the float the client reads (slightly above a tenth).
        folder.Write("content/TitleData/SeasonPassConfig_v4.json", R"({
            "SeasonPassUnlockLevel": 3, "SeasonPassGemValueOfXp": 0.1,
            "SeasonPassPopupConfigData": {"PopupShowRewardClaimCountDataList": []},
            "SeasonPassConfigList": [
              {"Id": 6, "Name": "Season 6", "StartDate": "2025-11-01T00:00:00.0000000Z",
               "EndDate": "2025-12-01T00:00:00.0000000Z", "Value": 10, "ExtraDuration": 0,
               "TierDataList": [{"Id": 1, "TierRequiredXp": 10, "FreeRewardList": [{"Id": 1, "Type": "GO", "Amount": 5}],
                                 "PremiumRewardList": []}]},
              {"Id": 7, "Name": "Season 7", "StartDate": "2025-12-01T00:00:00.0000000Z",
               "EndDate": "2026-01-02T00:00:00.0000000Z", "Value": 10, "ExtraDuration": 3600,
               "TierDataList": [
                 {"Id": 1, "TierRequiredXp": 100, "FreeRewardList": [{"Id": 1, "Type": 1, "Amount": 50}],
                  "PremiumRewardList": [{"Id": 1, "Type": "GM", "Amount": 5}]},
                 {"Id": 2, "TierRequiredXp": 150, "FreeRewardList": [],
                  "PremiumRewardList": [{"Id": 1, "Type": 3, "Amount": 1, "BoxId": "StoreEpicBox"}]},
                 {"Id": 3, "TierRequiredXp": 100, "FreeRewardList": [{"Id": 1, "Type": "Card", "Amount": 2, "Rarity": 0}],
                  "PremiumRewardList": [{"Id": 1, "Type": "Sticker", "Amount": 1}]}]},
              {"Id": 8, "Name": "Season 8", "StartDate": "2026-01-02T01:00:00.0000000Z",
               "EndDate": "2026-02-01T00:00:00.0000000Z", "Value": 10, "ExtraDuration": 0,
               "TierDataList": [{"Id": 1, "TierRequiredXp": 200, "FreeRewardList": [{"Id": 1, "Type": "GO", "Amount": 5}],
                                 "PremiumRewardList": [{"Id": 1, "Type": "GM", "Amount": 5}]}]}]})");
        // One court whose win is worth 120 season XP.
        folder.Write("content/TitleData/MatchmakingConfig_v2.json", R"({
            "MatchConfig": {"MatchDuration": 60, "ManipulatedMatchDuration": 45, "TutorialMatchDuration": 40},
            "CourtConfigList": [
              {"Id": "1", "AllowShowComingSoon": false,
               "CourtEntryRequirementsConfig": {"RequiredLevel": 1, "CurrencyRequirementsConfig": {"VCType": "GO", "Value": 25}},
               "RewardConfig": {"XpRewardConfig": {"XpWinValue": 120, "XpLoseValue": 10},
                                "CurrencyRewardConfigList": [{"VCType": "GO", "Value": 50}]},
               "BoxDropRateList": []}]})");
        folder.Write("content/TitleData/BoxConfig_v4.json", R"({"MaxInventoryBoxCount": 4})");
        WriteLevelTable(folder);
        service->ReloadContent();
        player = LogIn("device-1");  // 100 GO, 10 GM
    }

    // The service again with the debug XP function allowed.
    void OpenWithDebugXp() {
        // The old service is destroyed before the new one is built, so the two never exist at
        // once. `player` keeps the login made in SetUp and the test goes on using it with the new
        // service. A failed ASSERT here leaves only this helper, not the test that called it.
        BackendServiceOptions options = Options();
        options.allowSeasonPassXpUpdate = true;
        service.reset();
        service = std::make_unique<BackendService>(options);
        ASSERT_TRUE(service->IsReady());
    }

    Json Call(const char* name, const Json& parameters = Json::object()) {
        return Function(player, name, parameters);
    }
    // Reports a wrong status with EXPECT, since the ASSERT macros cannot be used in a function
    // that returns a value. The test therefore goes on after a failure, and a reply without "Data"
    // hands back null.
    Json Succeeds(const char* name, const Json& parameters = Json::object()) {
        Json reply = Call(name, parameters);
        EXPECT_EQ(reply["Status"], "Success") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply["Data"];
    }
    // The counterpart of Succeeds: checks that the call was refused and returns the reason, with 0
    // standing for a reply that carries no code.
    int FailCode(const char* name, const Json& parameters = Json::object()) {
        Json reply = Call(name, parameters);
        EXPECT_EQ(reply["Status"], "Fail") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply.value("StatusCode", 0);
    }
    static Json Claim(int tierId, bool isPremium) { return {{"TierId", tierId}, {"IsPremium", isPremium}}; }

    // Looks the account up through `player` at the time of the call, so a test that assigns
    // another login to `player` moves this and the helpers built on it to that account. The result
    // is dereferenced unchecked: the player must be logged in.
    std::int64_t AccountId() { return service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id; }
    void SetGems(int gems) {
        // The store changes a balance by a difference, so the wanted amount is turned into one:
        // with 4 gems left, SetGems(20) adds 16.
        service->Store().ChangeBalance(AccountId(), "GM", gems - service->Store().Balance(AccountId(), "GM"));
    }
    // Writes the purchase straight into the store with a time of the test's choosing, which is how
    // a purchase can be placed in an earlier season.
    void RecordPurchase(const std::string& productId, const std::string& transactionId, std::int64_t ms) {
        ASSERT_TRUE(service->Store().RecordPurchase({AccountId(), productId, transactionId, "RM", 999, ms}));
    }
    // A match of court 1 entered and won.
    Json WinMatch() {
        // Entering comes before ending, and the clock moves 45 seconds between them, the config's
        // ManipulatedMatchDuration. The match therefore ends 45 seconds after the instant a test
        // has set: started one millisecond before a season boundary, it ends beyond it. It costs
        // 25 GO and pays 50, so each win leaves the player 25 GO richer.
        Succeeds(ENTER, {{"MatchType", "Normal"}, {"CourtId", "1"}});
        Clock::Advance(45.0);
        return Succeeds(
            END, {{"MatchType", "Normal"}, {"CourtId", "1"}, {"BoxId", ""}, {"IsTutorialMatch", false}});
    }
    // The tiers of a record: {Id, Xp, free state, premium state} each.
    static std::vector<std::vector<int>> Tiers(const Json& record) {
        // Flattens the record so that a whole pass can be compared in one expectation. The record
        // is const, so the tier list and the four keys must be there: a const lookup of a missing
        // key is undefined.
        std::vector<std::vector<int>> tiers;
        for (const Json& tier : record["TierUserDataList"])
            tiers.push_back({tier["Id"], tier["Xp"], tier["FreeRewardState"], tier["PremiumRewardState"]});
        return tiers;
    }
    // What the season functions may change: the balances and the server's season table.
    Json State() {
        // Reads the season tables directly rather than through INIT, because INIT starts a record
        // where there is none and would change what is being compared. The rows are sorted by tier
        // so that two snapshots compare equal whenever their contents do. A player without a
        // season row gets season -1.
        Json tiers = Json::array();
        for (const SqliteRow& row :
             service->Store().Database().Query("SELECT tier_id, xp, free_claimed, premium_claimed FROM "
                                               "season_pass_tiers WHERE account_id = ? "
                                               "ORDER BY tier_id",
                                               {AccountId()}))
            tiers.push_back({row[0].Int(), row[1].Int(), row[2].Int(), row[3].Int()});
        std::optional<SqliteRow> season = service->Store().Database().QueryOne(
            "SELECT season_id FROM season_pass WHERE account_id = ?", {AccountId()});
        return {
            {"Balances", Balances(player)}, {"Season", season ? season->at(0).Int() : -1}, {"Tiers", tiers}};
    }

    Player player;
};

TEST_F(SeasonPassFunctionsTest, TheFirstRecordOfASeasonIsFreshAndSaysResetOnlyOnce) {
    Json first =
        Succeeds(INIT, {{"IsPremium", true}});  // a client's word on the premium pass counts for nothing
    EXPECT_EQ(first["DidReset"], true);
    EXPECT_EQ(first["SeasonPassUserData"]["Id"], 7);
    EXPECT_EQ(first["SeasonPassUserData"]["IsPremium"], false);
    // In a fresh record just the first tier is open, and on its free track alone; the premium
    // track stays LOCKED until a purchase is found.
    EXPECT_EQ(Tiers(first["SeasonPassUserData"]),
              (std::vector<std::vector<int>>{
                  {1, 0, ACTIVE, LOCKED}, {2, 0, LOCKED, LOCKED}, {3, 0, LOCKED, LOCKED}}));

    Json second = Succeeds(INIT);
    EXPECT_EQ(second["DidReset"], false);
    EXPECT_EQ(second["SeasonPassUserData"], first["SeasonPassUserData"]);
}

TEST_F(SeasonPassFunctionsTest, AWonMatchFillsTheTiersInTurnWhileTheSeasonRuns) {
    Succeeds(INIT);
    Json end = WinMatch();
    EXPECT_EQ(end["DidSeasonPassReset"], false);
    EXPECT_EQ(Tiers(end["SeasonPassUserData"]),
              (std::vector<std::vector<int>>{
                  {1, 100, CLAIMABLE, LOCKED}, {2, 20, ACTIVE, LOCKED}, {3, 0, LOCKED, LOCKED}}))
        << "120 XP: tier 1 complete, 20 into tier 2";
    EXPECT_EQ(Succeeds(INIT)["SeasonPassUserData"], end["SeasonPassUserData"]) << "the server kept it";

    // Three more wins bring the total to 480. The second win leaves tier 2 at 140; the third gives
    // it the missing 10, fills tier 3 with 100 and loses 10; the fourth loses all 120. Tier 2 ends
    // LOCKED although it is full, because its free track is empty.
    for (int i = 0; i < 3; ++i) end = WinMatch();
    EXPECT_EQ(Tiers(end["SeasonPassUserData"]),
              (std::vector<std::vector<int>>{
                  {1, 100, CLAIMABLE, LOCKED}, {2, 150, LOCKED, LOCKED}, {3, 100, CLAIMABLE, LOCKED}}))
        << "480 XP hold 350; the rest is dropped, a track without rewards is never claimable";

    // The pass is already full, so this step is about the record still being sent. That XP stops
    // at this very instant is shown by the next test, which starts from an empty record.
    Clock::SetManual(SEASON_7_END_MS);
    end = WinMatch();
    EXPECT_EQ(end["SeasonPassUserData"]["Id"], 7) << "the claim-only time still answers the season";
    EXPECT_EQ(Tiers(end["SeasonPassUserData"])[0], (std::vector<int>{1, 100, CLAIMABLE, LOCKED}));
}

TEST_F(SeasonPassFunctionsTest, AMatchInTheClaimOnlyTimeAddsNothingAndOneWithoutASeasonCarriesNoRecord) {
    Clock::SetManual(SEASON_7_END_MS);
    // A player who first calls in the claim-only time still gets a season 7 record, and the win
    // that follows leaves it at 0 XP.
    Succeeds(INIT);
    Json end = WinMatch();
    EXPECT_EQ(Tiers(end["SeasonPassUserData"])[0], (std::vector<int>{1, 0, ACTIVE, LOCKED}));

    // Forty days after 2 January is 11 February, ten days past the end of season 8, which has no
    // extra time. With no season to answer for, INIT still succeeds but sends no record, while a
    // skip or a claim is a conflict.
    Clock::SetManual(SEASON_7_END_MS + 40 * 24 * HOUR_MS);  // every season is over
    player = LogIn("device-1");                             // the old session ended
    end = WinMatch();
    EXPECT_FALSE(end.contains("SeasonPassUserData")) << end.dump();
    EXPECT_EQ(end["DidSeasonPassReset"], false);
    EXPECT_FALSE(Succeeds(INIT).contains("SeasonPassUserData"));
    EXPECT_EQ(FailCode(SKIP), CloudFunctionStatus::CONFLICT);
    EXPECT_EQ(FailCode(CLAIM, Claim(1, false)), CloudFunctionStatus::CONFLICT);
}

TEST_F(SeasonPassFunctionsTest, ASkipCostsTheMissingXpInGemsAndWithoutThemChangesNothing) {
    Succeeds(INIT);
    EXPECT_EQ(FailCode(UPDATE_XP, {{"Xp", 1}}), CloudFunctionStatus::NOT_ALLOWED) << "the debug XP is off";

    // 100 missing XP at the float's 0.1000000015 gems: 10.0000001, so 11 gems.
    SetGems(10);
    // Taken after SetGems, since the snapshot includes the balances.
    const Json before = State();
    EXPECT_EQ(FailCode(SKIP), CloudFunctionStatus::NOT_ENOUGH_CURRENCY);
    EXPECT_EQ(State(), before);

    SetGems(11);
    Json skip = Succeeds(SKIP, {{"TierId", 3}});  // the server skips the current tier, whatever is named
    EXPECT_EQ(skip["DidReset"], false);
    EXPECT_EQ(skip["TierId"], 1);
    EXPECT_EQ(skip["RemainingGem"], 0);
    EXPECT_EQ(Tiers(skip["SeasonPassUserData"])[0], (std::vector<int>{1, 100, CLAIMABLE, LOCKED}));

    // Tier 2, 150 missing: 16 gems, not 15.
    SetGems(15);
    EXPECT_EQ(FailCode(SKIP), CloudFunctionStatus::NOT_ENOUGH_CURRENCY);
    // Tier 2 costs 16 of the 20 gems, hence the 4 left: 150 times the stored float is slightly
    // above 15 and is rounded up.
    SetGems(20);
    skip = Succeeds(SKIP);
    EXPECT_EQ(skip["TierId"], 2);
    EXPECT_EQ(skip["RemainingGem"], 4);

    // Tier 3 misses 100 XP and costs 11 gems like tier 1, so 9 remain. The next refusal is
    // therefore a conflict over the finished pass, not a lack of gems.
    SetGems(20);
    Succeeds(SKIP);
    const Json complete = State();
    EXPECT_EQ(FailCode(SKIP), CloudFunctionStatus::CONFLICT) << "every tier is complete";
    EXPECT_EQ(State(), complete);

    Clock::SetManual(SEASON_7_END_MS);
    EXPECT_EQ(FailCode(SKIP), CloudFunctionStatus::CONFLICT) << "no skips in the claim-only time";
}

TEST_F(SeasonPassFunctionsTest, AClaimIsRefusedChangingNothingUnlessItsTrackIsOwedOnce) {
    Succeeds(INIT);
    WinMatch();  // tier 1 complete, tier 2 at 20 XP
    const Json before = State();
    // Two kinds of refusal: CONFLICT for a well-formed claim that the player's record does not
    // allow, BAD_PARAMETERS for a claim that cannot be read or names a tier the season lacks.
    const struct {
        Json Parameters;
        int Code;
        const char* Why;
    } refused[] = {
        {Claim(2, true), CloudFunctionStatus::CONFLICT, "an incomplete tier"},
        {Claim(1, true), CloudFunctionStatus::CONFLICT, "a premium track not bought"},
        {Claim(9, false), CloudFunctionStatus::BAD_PARAMETERS, "a tier the season does not have"},
        {{{"TierId", 1}}, CloudFunctionStatus::BAD_PARAMETERS, "no track named"},
        {{{"TierId", "1"}, {"IsPremium", false}}, CloudFunctionStatus::BAD_PARAMETERS, "a tier id as text"},
    };
    // One snapshot serves the whole loop, because no refused claim may change anything; a case
    // that did would also show up in the cases after it.
    for (const auto& claim : refused) {
        EXPECT_EQ(FailCode(CLAIM, claim.Parameters), claim.Code) << claim.Why;
        EXPECT_EQ(State(), before) << claim.Why;
    }

    Json claimed = Succeeds(CLAIM, Claim(1, false));
    EXPECT_EQ(claimed["TierId"], 1);
    EXPECT_EQ(claimed["IsPremium"], false);
    EXPECT_EQ(claimed["DidReset"], false);
    EXPECT_EQ(Tiers(claimed["SeasonPassUserData"])[0], (std::vector<int>{1, 100, CLAIMED, LOCKED}));
    EXPECT_EQ(State()["Balances"], before["Balances"]) << "the claim pays nothing; the client grants";

    const Json once = State();
    EXPECT_EQ(FailCode(CLAIM, Claim(1, false)), CloudFunctionStatus::CONFLICT) << "a second claim";
    EXPECT_EQ(State(), once);

    // With the first win these make 360 XP: tier 2 is completed by 10 of the third win's points
    // and tier 3 by the next 100. The claim of tier 3 at the end of the test depends on that.
    WinMatch();
    WinMatch();  // tier 2 complete: its free track holds nothing
    const Json rewardless = State();
    EXPECT_EQ(FailCode(CLAIM, Claim(2, false)), CloudFunctionStatus::CONFLICT);
    EXPECT_EQ(State(), rewardless);

    // The last millisecond before season 8 starts; one later, the claim would meet the new season
    // instead.
    Clock::SetManual(SEASON_7_END_MS + HOUR_MS - 1);
    EXPECT_EQ(Succeeds(CLAIM, Claim(3, false))["TierId"], 3) << "claims go on in the claim-only time";
}

TEST_F(SeasonPassFunctionsTest, TheDebugToolsClaimByTierAndTypeIsTheSameClaim) {
    Succeeds(INIT);
    WinMatch();  // tier 1 complete, tier 2 at 20 XP
    const Json before = State();
    // The same refusals in the other request shape, "Tier" with a "Type" of "Free" or "Premium" in
    // place of "TierId" with "IsPremium". The reply keeps the TierId and IsPremium form whichever
    // shape was sent.
    const struct {
        Json Parameters;
        int Code;
        const char* Why;
    } refused[] = {
        {{{"Tier", 2}, {"Type", "Free"}}, CloudFunctionStatus::CONFLICT, "an incomplete tier"},
        {{{"Tier", 1}, {"Type", "Premium"}}, CloudFunctionStatus::CONFLICT, "a premium track not bought"},
        {{{"Tier", 9}, {"Type", "Free"}},
         CloudFunctionStatus::BAD_PARAMETERS,
         "a tier the season does not have"},
        {{{"Tier", 1}, {"Type", "Gold"}}, CloudFunctionStatus::BAD_PARAMETERS, "no such track"},
        {{{"Tier", 1}}, CloudFunctionStatus::BAD_PARAMETERS, "no track named"},
        {{{"Tier", "1"}, {"Type", "Free"}}, CloudFunctionStatus::BAD_PARAMETERS, "a tier as text"},
    };
    for (const auto& claim : refused) {
        EXPECT_EQ(FailCode(CLAIM, claim.Parameters), claim.Code) << claim.Why;
        EXPECT_EQ(State(), before) << claim.Why;
    }
    Json claimed = Succeeds(CLAIM, {{"Tier", 1}, {"Type", "Free"}});
    EXPECT_EQ(claimed["TierId"], 1);
    EXPECT_EQ(claimed["IsPremium"], false);
    // The claim made through one shape is refused through the other, so both must act on the same
    // stored mark.
    EXPECT_EQ(FailCode(CLAIM, Claim(1, false)), CloudFunctionStatus::CONFLICT)
        << "claimed once, in either shape";
}

TEST_F(SeasonPassFunctionsTest, ThePremiumTrackOpensOnlyWithAPurchaseRecordedThisSeason) {
    Succeeds(INIT);
    WinMatch();
    // Two purchases that must not count: the right product at a time before season 7's start on 1
    // December, and a different product bought during the season.
    RecordPurchase("season_pass_premium", "tx-last-season", SEASON_6_MS);
    RecordPurchase("gem_pack", "tx-gems", START_MS);
    Json record = Succeeds(INIT)["SeasonPassUserData"];
    EXPECT_EQ(record["IsPremium"], false) << "a pass of season 6 and another product open nothing";
    EXPECT_EQ(FailCode(CLAIM, Claim(1, true)), CloudFunctionStatus::CONFLICT);

    // Nothing tells the season functions about the purchase; the next INIT finds it in the store.
    RecordPurchase("season_pass_premium", "tx-this-season", Clock::UtcNowMs());
    record = Succeeds(INIT)["SeasonPassUserData"];
    EXPECT_EQ(record["IsPremium"], true);
    // The pass also covers XP earned before it was bought: tier 1, already full, is CLAIMABLE on
    // the premium track at once, and tier 2 at 20 XP turns ACTIVE there.
    EXPECT_EQ(Tiers(record),
              (std::vector<std::vector<int>>{
                  {1, 100, CLAIMABLE, CLAIMABLE}, {2, 20, ACTIVE, ACTIVE}, {3, 0, LOCKED, LOCKED}}));
    // The two tracks of a tier are claimed separately: the free one stays CLAIMABLE.
    Json claimed = Succeeds(CLAIM, Claim(1, true));
    EXPECT_EQ(claimed["IsPremium"], true);
    EXPECT_EQ(Tiers(claimed["SeasonPassUserData"])[0], (std::vector<int>{1, 100, CLAIMABLE, CLAIMED}));

    // The purchase is still in the store, but its time lies before season 8's start, so it no
    // longer opens the premium track.
    Clock::SetManual(SEASON_8_START_MS);
    record = Succeeds(INIT)["SeasonPassUserData"];
    EXPECT_EQ(record["Id"], 8);
    EXPECT_EQ(record["IsPremium"], false) << "the pass was bought for season 7";
}

TEST_F(SeasonPassFunctionsTest, TheFirstCallOfANewSeasonStartsItOverOnce) {
    Succeeds(INIT);
    WinMatch();
    Clock::SetManual(SEASON_8_START_MS - 1);
    EXPECT_EQ(Succeeds(INIT)["DidReset"], false) << "the last instant of the claim-only time";

    Clock::SetManual(SEASON_8_START_MS);
    // Reading the balance does not start the new season, so the match below is still the first
    // call to meet season 8 and reports the reset.
    const int coins = State()["Balances"]["GO"];
    Json end = WinMatch();
    EXPECT_EQ(end["DidSeasonPassReset"], true);
    EXPECT_EQ(end["SeasonPassUserData"]["Id"], 8);
    // Season 8's only tier needs 200 XP, so the 120 of one win leave it ACTIVE. The second win
    // below brings 240, of which 200 are kept.
    EXPECT_EQ(Tiers(end["SeasonPassUserData"]), (std::vector<std::vector<int>>{{1, 120, ACTIVE, LOCKED}}))
        << "the match starts the new record and counts in it";
    EXPECT_EQ(end["VirtualCurrency"]["GO"], coins - 25 + 50) << "the match itself is paid";
    EXPECT_EQ(State()["Season"], 8);
    EXPECT_EQ(State()["Tiers"], Json::array({Json::array({1, 120, 0, 0})})) << "season 7's tiers are gone";
    EXPECT_EQ(Succeeds(INIT)["DidReset"], false);
    end = WinMatch();
    EXPECT_EQ(end["DidSeasonPassReset"], false);
    EXPECT_EQ(Tiers(end["SeasonPassUserData"]), (std::vector<std::vector<int>>{{1, 200, CLAIMABLE, LOCKED}}));

    // Players without a record: a first skip or claim starts it and does nothing else.
    player = LogIn("device-2");
    const Json before = State();
    // TierId 0 tells that no tier was skipped, as the tiers here count from 1. Success alone does
    // not mean a purchase: DidReset and TierId show whether the call only started the record.
    Json skip = Succeeds(SKIP);
    EXPECT_EQ(skip["DidReset"], true);
    EXPECT_EQ(skip["TierId"], 0);
    EXPECT_EQ(skip["RemainingGem"], 10) << "no gems taken, and the balance told";
    EXPECT_EQ(Tiers(skip["SeasonPassUserData"]), (std::vector<std::vector<int>>{{1, 0, ACTIVE, LOCKED}}));
    EXPECT_EQ(State()["Balances"], before["Balances"]);
    // The tier misses 200 XP, a little over 20 gems at the stored float and so 21 after rounding
    // up, while the player has 10.
    EXPECT_EQ(FailCode(SKIP), CloudFunctionStatus::NOT_ENOUGH_CURRENCY) << "the second skip buys: 21 gems";

    player = LogIn("device-3");
    // The same call gives two answers: the first starts the record and succeeds without claiming,
    // the second is judged against that record and refused.
    Json claim = Succeeds(CLAIM, Claim(1, false));
    EXPECT_EQ(claim["DidReset"], true);
    EXPECT_EQ(claim["TierId"], 0);
    EXPECT_EQ(FailCode(CLAIM, Claim(1, false)), CloudFunctionStatus::CONFLICT) << "tier 1 is not complete";
}

TEST_F(SeasonPassFunctionsTest, TheDebugXpGoesInAsAMatchsWhenTheServiceAllowsIt) {
    OpenWithDebugXp();
    Succeeds(INIT);
    Json reply = Succeeds(UPDATE_XP, {{"Xp", 120}});
    // A reference into `reply`, which must stay alive and unchanged while it is used. This record
    // nests the track state under FreeRewardUserData, where INIT's has a flat FreeRewardState, so
    // Tiers cannot read it.
    const Json& record = reply["SeasonPassUserData"];
    EXPECT_EQ(record["State"], 1) << "the device's record: the season runs";
    EXPECT_EQ(record["TierUserDataList"][0]["Xp"], 100);
    EXPECT_EQ(record["TierUserDataList"][0]["FreeRewardUserData"]["State"], CLAIMABLE);
    EXPECT_EQ(record["TierUserDataList"][1]["Xp"], 20);
    EXPECT_EQ(FailCode(UPDATE_XP, {{"Xp", -5}}), CloudFunctionStatus::BAD_PARAMETERS);
    // Asks the server again: the 20 XP were stored, and the refused negative amount took nothing
    // away.
    EXPECT_EQ(Succeeds(INIT)["SeasonPassUserData"]["TierUserDataList"][1]["Xp"], 20);
}

TEST_F(SeasonPassFunctionsTest, UnreadableTitleDataFailsTheSeasonCallsButNotTheMatch) {
    // Four ways to be unreadable: no season list, a gem value that is text, a start date that is
    // no date, and two tiers with the same id. The last is valid in form and must be caught by its
    // meaning.
    for (
        const char* broken :
        {R"({"SeasonPassGemValueOfXp": 0.1})",
         R"({"SeasonPassGemValueOfXp": "cheap", "SeasonPassConfigList": []})",
         R"({"SeasonPassGemValueOfXp": 0.1, "SeasonPassConfigList": [{"Id": 1, "StartDate": "soon",
              "EndDate": "2026-02-01T00:00:00Z", "ExtraDuration": 0, "TierDataList": []}]})",
         R"({"SeasonPassGemValueOfXp": 0.1, "SeasonPassConfigList": [{"Id": 1, "StartDate": "2026-01-01T00:00:00Z",
              "EndDate": "2026-02-01T00:00:00Z", "ExtraDuration": 0,
              "TierDataList": [{"Id": 1, "TierRequiredXp": 5}, {"Id": 1, "TierRequiredXp": 5}]}]})"}) {
        folder.Write("content/TitleData/SeasonPassConfig_v4.json", broken);
        service->ReloadContent();
        EXPECT_EQ(FailCode(INIT), CloudFunctionStatus::SERVER_ERROR) << broken;
        // WinMatch itself checks that entering and ending succeed, so this line proves the match
        // is unaffected; the season record is simply left out of its reply.
        Json end = WinMatch();
        EXPECT_FALSE(end.contains("SeasonPassUserData")) << broken;
    }
}

// The shipped title data against the grant function's limits: whatever one season track pays
// (its coins and gems, and the most its boxes can roll) goes through one grant.
TEST(SeasonPassGrantLimitsTest, EveryShippedTrackIsOneGrant) {
    // Reads the real shipped files, not the fixture's folder. Parsing is told not to throw, so a
    // missing or malformed file gives a discarded value, which the is_object check on the seasons
    // turns into a plain test failure.
    auto shipped = [](const std::string& name) {
        std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/" + name +
                           ".json");
        return Json::parse(file, nullptr, false);
    };
    const Json boxes = shipped("BoxConfig_v4");
    const Json seasons = shipped("SeasonPassConfig_v4");
    ASSERT_TRUE(seasons.is_object());
    // The most each box can roll of each currency, over its prize tables.
    auto boxMost = [&boxes](const std::string& boxId) {
        std::map<std::string, int> most;
        for (const char* list : {"DefaultBoxConfigList", "TimedBoxConfigList"})
            for (const Json& box : boxes[list]) {
                if (box.value("Id", "") != boxId) continue;
                // Takes the largest amount per currency across the prize tables, not their sum:
                // tables with at most 30 and 80 GO give 80. A currency seen for the first time
                // starts at 0.
                for (const Json& prizes : box["PrizeDropRateConfigList"])
                    for (const Json& currency : prizes["CurrencyRewards"])
                        most[currency["VCType"]] =
                            std::max(most[currency["VCType"]], currency["MaxAmount"].get<int>());
                return most;
            }
        // Marks the test as failed but lets it run on, with the unknown box counted as paying
        // nothing, so that the remaining tracks are still checked.
        ADD_FAILURE() << "no box " << boxId;
        return most;
    };
    // The title data writes a reward type either as a name or as a number. Numbers become text
    // here, 3 giving "3", so the comparisons below test both spellings.
    auto kind = [](const Json& type) {
        return type.is_string() ? type.get<std::string>() : std::to_string(type.get<int>());
    };
    // Counts the tracks checked; without it, an empty season list would pass without a single
    // comparison.
    int tracks = 0;
    for (const Json& season : seasons["SeasonPassConfigList"])
        for (const Json& tier : season["TierDataList"])
            for (const char* list : {"FreeRewardList", "PremiumRewardList"}) {
                // A new sum for each track, since one track is one grant. Types other than coins,
                // gems and boxes, such as cards, add nothing to it.
                std::map<std::string, int> grant;
                for (const Json& reward : tier[list]) {
                    const std::string type = kind(reward["Type"]);
                    if (type == "GM" || type == "0") grant["GM"] += reward["Amount"].get<int>();
                    if (type == "GO" || type == "1") grant["GO"] += reward["Amount"].get<int>();
                    if (type == "Box" || type == "3")
                        for (const auto& [code, amount] : boxMost(reward["BoxId"])) grant[code] += amount;
                }
                const std::string where =
                    "season " + season["Id"].dump() + " tier " + tier["Id"].dump() + " " + list;
                // The size must be checked before the two amounts: looking up "GO" or "GM" in the
                // map inserts a missing entry with 0, and a track that pays only gems would then
                // count as two items.
                EXPECT_LE(grant.size(), static_cast<std::size_t>(GrantLimits::MAX_ITEMS)) << where;
                EXPECT_LE(grant["GO"], GrantLimits::MAX_GOLD) << where;
                EXPECT_LE(grant["GM"], GrantLimits::MAX_GEMS) << where;
                ++tracks;
            }
    EXPECT_GT(tracks, 0);
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
