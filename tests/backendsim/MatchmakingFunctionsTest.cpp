/*
 * Plays matches through the local backend's cloud functions and compares replies, balances,
 * statistics, inventory and stored records after each step. The fixture writes a small set of
 * courts, reloads the service and logs in the one player its helpers act for. A paid end needs an
 * open entry of the same court that is at least 45 s old, and uses it up, so the tests enter,
 * advance the clock and then end. Refused calls are checked with a snapshot of the player's state
 * taken before and after.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/commands/PFC_MatchmakingAction_EndMatch.h"
#include "backend/commands/PFC_MatchmakingAction_EnterMatch.h"
#include "backend/commands/PFC_Matchmaking_AllowEnterMatch.h"
#include "backendsim/BackendFixture.h"
#include "platform/json/JsonCodec.h"

// The normal-mode match on the local backend: entry, fee and the pay-out of a won match.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* ALLOW = "MatchmakingAction_AllowEnterMatch_v2";
constexpr const char* ENTER = "MatchmakingAction_EnterMatch_v2";
constexpr const char* END = "MatchmakingAction_EndMatch_v5";
// The least match length below (40 s) and the 5 s every match takes beyond its clock.
constexpr double SHORTEST_MATCH = 45.0;

// The helpers share the open service, the manual clock and the member player. A test that opens
// other content has to log in again and replace player before it uses them.
class MatchmakingFunctionsTest : public BackendFixture {
protected:
    // The base SetUp comes first because the service must exist for ReloadContent(), and the files
    // written here replace its content. The reload has to follow the last write and precede the
    // tests' calls, or the courts below would not be the ones in force.
    void SetUp() override {
        BackendFixture::SetUp();
        // Court "1" as shipped; "2" needs level 3; "3" costs more than a new player holds;
        // "4" costs gems; "7" is shown as coming soon.
        folder.Write("content/TitleData/MatchmakingConfig_v2.json", R"({
            "MatchConfig": {"MatchDuration": 60, "ManipulatedMatchDuration": 45, "TutorialMatchDuration": 40,
                            "TutorialMatchCount": 1, "ManipulatedLevel": 3},
            "CourtConfigList": [
              {"Id": "1", "AllowShowComingSoon": false,
               "CourtEntryRequirementsConfig": {"RequiredLevel": 1, "CurrencyRequirementsConfig": {"VCType": "GO", "Value": 25}},
               "RewardConfig": {"XpRewardConfig": {"XpWinValue": 40, "XpLoseValue": 10},
                                "CurrencyRewardConfigList": [{"VCType": "GO", "Value": 50}],
                                "LeaderboardStatisticsConfigList": [{"StatName": "Crown", "Value": 1}, {"StatName": "Ring", "Value": 1}]},
               "BoxDropRateList": [{"BoxId": "CommonBox", "DropPercentage": 60}, {"BoxId": "RareBox", "DropPercentage": 40}]},
              {"Id": "2",
               "CourtEntryRequirementsConfig": {"RequiredLevel": 3, "CurrencyRequirementsConfig": {"VCType": "GO", "Value": 50}},
               "RewardConfig": {"CurrencyRewardConfigList": [{"VCType": "GO", "Value": 100}]},
               "BoxDropRateList": [{"BoxId": "EpicBox", "DropPercentage": 100}]},
              {"Id": "3",
               "CourtEntryRequirementsConfig": {"RequiredLevel": 1, "CurrencyRequirementsConfig": {"VCType": "GO", "Value": 500}},
               "RewardConfig": {}, "BoxDropRateList": []},
              {"Id": "4",
               "CourtEntryRequirementsConfig": {"RequiredLevel": 1, "CurrencyRequirementsConfig": {"VCType": "GM", "Value": 10}},
               "RewardConfig": {}, "BoxDropRateList": []},
              {"Id": "7", "AllowShowComingSoon": true,
               "CourtEntryRequirementsConfig": {"RequiredLevel": 1, "CurrencyRequirementsConfig": {"VCType": "GO", "Value": 1}},
               "RewardConfig": {}, "BoxDropRateList": []}]})");
        // Four timed boxes fill the slots; the test of the full slots wins exactly that many
        // before its fifth.
        folder.Write("content/TitleData/BoxConfig_v4.json", R"({"MaxInventoryBoxCount": 4})");
        // The one ball listed is the one the level test names in the profile it sends.
        folder.Write("content/TitleData/BallConfig.json", R"({"BallConfigDataList": [{"Id": "0"}]})");
        WriteLevelTable(folder);
        service->ReloadContent();
        player = LogIn("device-1");  // 100 GO, 10 GM
    }

    static Json Match(const std::string& courtId) { return {{"MatchType", "Normal"}, {"CourtId", courtId}}; }
    // The enter call of a match won by a watched advert.
    static Json ByAdvert(const std::string& courtId) {
        Json parameters = Match(courtId);
        parameters["WithAd"] = true;
        return parameters;
    }
    // The tutorial flag is taken as Json rather than bool so that a test can send a value of the
    // wrong type, such as the text "false". An empty boxId stands for a match that drops no box,
    // which is not the same as leaving the field out.
    static Json End(const std::string& courtId, const std::string& boxId,
                    const Json& isTutorialMatch = false) {
        Json parameters = Match(courtId);
        parameters["BoxId"] = boxId;
        parameters["IsTutorialMatch"] = isTutorialMatch;
        return parameters;
    }
    // Hides the base fixture's Call, which takes a ticket: within this class the name means a
    // cloud function called for player, and the whole reply comes back, failed or not.
    Json Call(const char* name, const Json& parameters) { return Function(player, name, parameters); }
    // A reply that must succeed, its Data.
    Json Succeeds(const char* name, const Json& parameters) {
        // A failed reply is reported with its parameters but does not stop the test, so the Data
        // returned may then be null.
        Json reply = Call(name, parameters);
        EXPECT_EQ(reply["Status"], "Success") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply["Data"];
    }

    // Needs player to be logged in to the service now open, since the result of the lookup is
    // dereferenced at once.
    std::int64_t AccountId() { return service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id; }
    // Keyed by name, so a comparison does not depend on the order in which the store lists the
    // entries. A statistic never set is missing rather than 0.
    Json Statistics() {
        Json statistics = Json::object();
        for (const StatisticEntry& entry : service->Store().Statistics(AccountId()))
            statistics[entry.Name] = entry.Value;
        return statistics;
    }
    // Everything a matchmaking call could change.
    Json State() {
        // Read from the service on each call, so two snapshots differ if the call between them
        // changed anything listed here. A record that does not exist counts as an empty text, so
        // creating one with content shows up as well.
        Json state = {
            {"Balances", Balances(player)}, {"Inventory", Inventory(player)}, {"Statistics", Statistics()}};
        for (const char* key : {"MatchmakingEntries", "SlotFullBoxDrop"})
            state[key] = service->Store().InternalData(AccountId(), key).value_or("");
        return state;
    }
    // Counts the boxes that take a slot. An item without custom data, or with another BoxType such
    // as the store box's "Default", is passed over.
    int TimedBoxes() {
        int count = 0;
        for (const Json& item : Inventory(player))
            if (item.contains("CustomData") && item["CustomData"].value("BoxType", "") == "Timed") ++count;
        return count;
    }

    Player player;
};

// Follows the coins through one match: 100 held, 25 taken at entry leaves 75, and the win's 50
// makes 125. Each amount is checked both in the reply and in the balance read afterwards.
TEST_F(MatchmakingFunctionsTest, AWinOnTheFirstCourtPaysItsFeeBackTwiceItsStatisticsAndABox) {
    Json allow = Succeeds(ALLOW, Match("1"));
    EXPECT_EQ(
        allow,
        (Json{{"AllowEnterMatch", true}, {"CourtId", "1"}, {"VirtualCurrency", "GO"}, {"Balance", 100}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 100}})) << "asking changes nothing";

    Json enter = Succeeds(ENTER, Match("1"));
    EXPECT_EQ(enter, (Json{{"CourtId", "1"}, {"VirtualCurrency", "GO"}, {"Balance", 75}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 75}}));

    // Exactly 45 s is enough; the tests of early ends stop one second short of it.
    Clock::Advance(SHORTEST_MATCH);
    // A score, a winner or a balance from the device is no part of the pay-out.
    Json parameters = End("1", "RareBox");
    // The extra fields are sent to show that they have no effect: the coins come to 125, not
    // 100,000, and each statistic rises by the 1 its court sets.
    parameters["Score"] = 99;
    parameters["VirtualCurrency"] = {{"GO", 100000}};
    Json end = Succeeds(END, parameters);
    EXPECT_EQ(end["VirtualCurrency"], (Json{{"GM", 10}, {"GO", 125}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 125}}));
    EXPECT_EQ(Statistics(), (Json{{"Crown", 1}, {"Ring", 1}}));
    EXPECT_EQ(end["ItemId"], "RareBox");
    EXPECT_EQ(end["GiveBoxRewardSuccess"], true);
    ASSERT_EQ(end["Inventory"].size(), 1u);
    const Json& box = end["Inventory"][0];
    EXPECT_EQ(box["ItemId"], "RareBox");
    EXPECT_EQ(box["ItemInstanceId"], end["AddedInstanceId"]);
    EXPECT_FALSE(end["AddedInstanceId"].get<std::string>().empty());
    // ItemInformation is JSON kept as a text inside the custom data, so it is parsed before it is
    // compared, and its spacing does not matter.
    EXPECT_EQ(Json::parse(box["CustomData"]["ItemInformation"].get<std::string>()),
              (Json{{"ItemType", "Box"}}));
    EXPECT_EQ(box["CustomData"]["BoxType"], "Timed");
    EXPECT_EQ(box["CustomData"]["CourtId"], "1");
    EXPECT_EQ(Inventory(player), end["Inventory"]) << "the reply is the inventory as kept";

    // The client's commands read every reply: what they hold is what was sent.
    using namespace Swishvale::Infrastructure::Backend;
    // The same replies are read into the client's own types, so a field renamed or given another
    // type on one side fails here even if the JSON checks above still pass.
    auto allowRead = Platform::JsonCodec::FromJson<PFC_MatchmakingActions_AllowEnterMatchResponseData>(allow);
    ASSERT_TRUE(allowRead.Ok()) << allowRead.error->Text();
    EXPECT_TRUE(allowRead.value->AllowEnterMatch);
    EXPECT_EQ(allowRead.value->Balance, 100);
    auto enterRead = Platform::JsonCodec::FromJson<PFC_MatchmakingAction_EnterMatchResponseData>(enter);
    ASSERT_TRUE(enterRead.Ok()) << enterRead.error->Text();
    EXPECT_EQ(enterRead.value->CourtId, "1");
    EXPECT_EQ(enterRead.value->Balance, 75);
    auto endRead = Platform::JsonCodec::FromJson<PFC_MatchmakingActions_EndMatchResponseData>(end);
    ASSERT_TRUE(endRead.Ok()) << endRead.error->Text();
    EXPECT_EQ(endRead.value->VirtualCurrency.at("GO"), 125);
    EXPECT_EQ(endRead.value->ItemId, "RareBox");
    EXPECT_EQ(endRead.value->AddedInstanceId, end["AddedInstanceId"]);
    EXPECT_TRUE(endRead.value->GiveBoxRewardSuccess);
    ASSERT_EQ(endRead.value->Inventory.size(), 1u);
    EXPECT_EQ(endRead.value->Inventory[0].CustomData.value().at("BoxType"), "Timed");
}

// Runs many bad calls against one open, payable entry of court 1. Because the snapshot includes
// the entry record, each refusal also has to leave that entry open, which the paid end after the
// loop confirms.
TEST_F(MatchmakingFunctionsTest, ARefusedCallChangesNothing) {
    // An entry of court "1" a whole match old: every end below fails for its own reason only.
    Succeeds(ENTER, Match("1"));
    Clock::Advance(SHORTEST_MATCH);

    // The court is a valid one, so the match type alone is what the call is refused for.
    Json blacktop = Match("1");
    blacktop["MatchType"] = "Blacktop";
    // The expected codes tell the reasons apart: malformed or unknown input, a level not reached,
    // and a fee not covered. Court 3 costs 500 GO against the 75 left after the first entry, so it
    // fails on the fee, while court 2 would be affordable at 50 and fails on its level.
    struct Case {
        const char* label;
        const char* function;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"an unknown court", ALLOW, Match("99"), CloudFunctionStatus::BAD_PARAMETERS},
        {"an unknown court entered", ENTER, Match("99"), CloudFunctionStatus::BAD_PARAMETERS},
        {"a court coming soon", ALLOW, Match("7"), CloudFunctionStatus::BAD_PARAMETERS},
        {"a court coming soon entered", ENTER, Match("7"), CloudFunctionStatus::BAD_PARAMETERS},
        {"a court coming soon ended", END, End("7", ""), CloudFunctionStatus::BAD_PARAMETERS},
        {"a Blacktop match", ENTER, blacktop, CloudFunctionStatus::BAD_PARAMETERS},
        {"a Blacktop court", ENTER, Match("Blacktop"), CloudFunctionStatus::BAD_PARAMETERS},
        {"no match type", ENTER, {{"CourtId", "1"}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"the match type in lower case",
         ENTER,
         {{"MatchType", "normal"}, {"CourtId", "1"}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a court of a level not reached", ENTER, Match("2"), CloudFunctionStatus::NOT_ALLOWED},
        {"the advert flag as text", ENTER,
         [] {
             Json p = ByAdvert("1");
             // A text is not read as a flag, even when it says "true".
             p["WithAd"] = "true";
             return p;
         }(),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"a fee not covered", ENTER, Match("3"), CloudFunctionStatus::NOT_ENOUGH_CURRENCY},
        {"a box of another court", END, End("1", "EpicBox"), CloudFunctionStatus::BAD_PARAMETERS},
        {"a box of no court", END, End("1", "GoldenBox"), CloudFunctionStatus::BAD_PARAMETERS},
        {"no box", END,
         [] {
             Json p = End("1", "");
             // A missing BoxId is refused, whereas an empty one is accepted elsewhere as a match
             // without a box.
             p.erase("BoxId");
             return p;
         }(),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"the tutorial flag as text", END, End("1", "CommonBox", "false"),
         CloudFunctionStatus::BAD_PARAMETERS},
        {"no tutorial flag", END,
         [] {
             Json p = End("1", "");
             p.erase("IsTutorialMatch");
             return p;
         }(),
         CloudFunctionStatus::BAD_PARAMETERS},
    };
    for (const Case& c : cases) {
        // The snapshot is taken anew for each case, so a change made by one is not reported again
        // by the next.
        const Json before = State();
        Json reply = Call(c.function, c.parameters);
        EXPECT_EQ(reply["Status"], "Fail") << c.label << ": " << reply.dump();
        EXPECT_EQ(reply["StatusCode"], c.statusCode) << c.label << ": " << reply.dump();
        EXPECT_EQ(State(), before) << c.label;
    }
    // Asking differs from entering: a fee or a level that falls short is a successful reply with
    // AllowEnterMatch false, while an unknown court fails the call itself.
    EXPECT_EQ(Succeeds(ALLOW, Match("3"))["AllowEnterMatch"], false) << "a fee not covered is refused entry";
    EXPECT_EQ(Succeeds(ALLOW, Match("2"))["AllowEnterMatch"], false)
        << "a level not reached is refused entry";

    // The entry is used up once; a second end of the same match is refused.
    Succeeds(END, End("1", "CommonBox"));
    Json before = State();
    Json second = Call(END, End("1", "CommonBox"));
    EXPECT_EQ(second["StatusCode"], CloudFunctionStatus::CONFLICT) << second.dump();
    EXPECT_EQ(State(), before) << "a second end of one entry";

    // An end before its entry's match could have been played is refused, however long ago the
    // last paid end was, and accepted once it could.
    Clock::Advance(10 * SHORTEST_MATCH);
    Succeeds(ENTER, Match("1"));
    Clock::Advance(SHORTEST_MATCH - 1);
    before = State();
    Json early = Call(END, End("1", "CommonBox"));
    EXPECT_EQ(early["StatusCode"], CloudFunctionStatus::CONFLICT) << early.dump();
    EXPECT_EQ(State(), before) << "an end too early";
    // The one second brings the entry to 45 s. The refused early end did not use it up, so the
    // same entry is now paid.
    Clock::Advance(1);
    // From 75 after the first fee: 50 for the first win, 25 for the second fee and 50 for the
    // second win make 150.
    EXPECT_EQ(Succeeds(END, End("1", "CommonBox"))["VirtualCurrency"]["GO"], 75 + 50 - 25 + 50);
}

TEST_F(MatchmakingFunctionsTest, AMatchEnteredByAdvertTakesNoFeeAndIsPaidOnceAtItsEnd) {
    EXPECT_EQ(Succeeds(ENTER, ByAdvert("3")),
              (Json{{"CourtId", "3"}, {"VirtualCurrency", "GO"}, {"Balance", 100}}))
        << "a fee of 500 is not needed";
    // This entry replaces the one of court 3 just made, and it is the one the rest of the test
    // ends.
    EXPECT_EQ(Succeeds(ENTER, ByAdvert("1")),
              (Json{{"CourtId", "1"}, {"VirtualCurrency", "GO"}, {"Balance", 100}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 100}}));
    Json before = State();
    // Court 2 needs level 3 and the player is level 1. The refused entry must not close the open
    // one of court 1, which is still paid below.
    EXPECT_EQ(Call(ENTER, ByAdvert("2"))["StatusCode"], CloudFunctionStatus::NOT_ALLOWED)
        << "the court's level holds for an advert too";
    EXPECT_EQ(State(), before);

    Clock::Advance(SHORTEST_MATCH - 1);
    before = State();
    EXPECT_EQ(Call(END, End("1", ""))["StatusCode"], CloudFunctionStatus::CONFLICT) << "too early";
    EXPECT_EQ(State(), before);
    Clock::Advance(1);
    Succeeds(END, End("1", "CommonBox"));
    // No fee was taken, so the win's 50 comes on top of the full 100.
    EXPECT_EQ(Balances(player), (Json{{"GM", 10}, {"GO", 150}}));
    EXPECT_EQ(Statistics(), (Json{{"Crown", 1}, {"Ring", 1}}));

    Clock::Advance(10 * SHORTEST_MATCH);
    before = State();
    EXPECT_EQ(Call(END, End("1", ""))["StatusCode"], CloudFunctionStatus::CONFLICT)
        << "the entry is used up, however long ago it was made";
    EXPECT_EQ(State(), before);
}

// One entry is open at a time. The first costs 25 GO and the second, by advert, costs nothing, so
// 75 GO remain whichever of them is ended.
TEST_F(MatchmakingFunctionsTest, ANewEntryClosesTheOpenOneUnpaid) {
    Succeeds(ENTER, Match("1"));
    Succeeds(ENTER, ByAdvert("3"));
    Clock::Advance(SHORTEST_MATCH);
    const Json before = State();
    // Both entries are old enough by now, so the refusal comes from the court and not from the
    // time.
    EXPECT_EQ(Call(END, End("1", ""))["StatusCode"], CloudFunctionStatus::CONFLICT)
        << "court 1's entry was closed by court 3's";
    EXPECT_EQ(State(), before);
    // The refused end of court 1 leaves the entry of court 3 open. That court has no reward and no
    // box list, hence the empty BoxId and the unchanged balance.
    Succeeds(END, End("3", ""));
    EXPECT_EQ(Balances(player)["GO"], 75) << "court 3 pays nothing, and court 1's fee stays taken";
}

// Writes a record with two open entries straight into the store, as the functions now used would
// not leave it. The entry with the later EnteredMs, court 3's, is the one that counts.
TEST_F(MatchmakingFunctionsTest, AnEntryRecordOfAnEarlierVersionEndsOnlyItsNewestEntry) {
    // Such records listed every entry of matches that were left, and kept the last paid end.
    service->Store().SetInternalData(AccountId(), "MatchmakingEntries",
                                     R"({"OpenEntries": [{"CourtId": "1", "EnteredMs": 0},
                                                         {"CourtId": "3", "EnteredMs": 1}],
                                         "LastEndMatchMs": 2})",
                                     START_MS);
    const Json before = State();
    // Court 1 is in the list and its entry is old enough, since 0 and 1 ms lie far before the
    // clock's time, yet it is refused.
    EXPECT_EQ(Call(END, End("1", ""))["StatusCode"], CloudFunctionStatus::CONFLICT);
    EXPECT_EQ(State(), before);
    // LastEndMatchMs of 2 is later than the entry and does not stop it from being paid. The second
    // end after it shows that the entry was used up and court 1's did not take its place.
    Succeeds(END, End("3", ""));
    EXPECT_EQ(Call(END, End("3", ""))["StatusCode"], CloudFunctionStatus::CONFLICT);
}

// The level is read from the profile the server keeps, not from the match call, which carries
// none. Fees are then followed in both currencies.
TEST_F(MatchmakingFunctionsTest, TheCourtsLevelIsTheKeptProfilesAndItsFeeIsInItsOwnCurrency) {
    EXPECT_EQ(Succeeds(ALLOW, Match("2"))["AllowEnterMatch"], false)
        << "a player without a profile is level 1";
    // Level 3 is just what court 2 requires. The test stops here if the profile is refused,
    // because the checks after it depend on that level.
    ASSERT_EQ(Function(player, "Player_UpdateProfile",
                       {{"Name", "Player_1234"},
                        {"ProfileImage", "0"},
                        {"BallId", "0"},
                        {"Level", 3},
                        {"Xp", 0}})["Status"],
              "Success");
    EXPECT_EQ(Succeeds(ALLOW, Match("2"))["AllowEnterMatch"], true);
    // 100 GO less the fee of 50.
    EXPECT_EQ(Succeeds(ENTER, Match("2"))["Balance"], 50);

    // A gem fee is checked and taken in gems, whatever the coins.
    EXPECT_EQ(
        Succeeds(ALLOW, Match("4")),
        (Json{{"AllowEnterMatch", true}, {"CourtId", "4"}, {"VirtualCurrency", "GM"}, {"Balance", 10}}));
    // The fee of 10 equals the gems held: an exact balance is enough and ends at 0.
    EXPECT_EQ(Succeeds(ENTER, Match("4")),
              (Json{{"CourtId", "4"}, {"VirtualCurrency", "GM"}, {"Balance", 0}}));
    EXPECT_EQ(Balances(player), (Json{{"GM", 0}, {"GO", 50}}));
    // 50 GO are left but no gems, so both asking and entering now say no; coins do not stand in
    // for gems.
    EXPECT_EQ(Succeeds(ALLOW, Match("4"))["AllowEnterMatch"], false);
    EXPECT_EQ(Call(ENTER, Match("4"))["StatusCode"], CloudFunctionStatus::NOT_ENOUGH_CURRENCY);
}

// Fills the four slots by winning, then wins once more, and checks that the extra box reaches the
// SlotFullBoxDrop record rather than the inventory.
TEST_F(MatchmakingFunctionsTest, WithEverySlotTakenTheBoxIsOnlyNamedAndKeptAsTheSlotFullDrop) {
    // A store box is no box slot's.
    OwnedItem storeBox;
    storeBox.ItemId = "StoreRareBox";
    std::optional<OwnedItem> kept = service->Store().AddItem(AccountId(), storeBox);
    ASSERT_TRUE(kept);
    // The custom data goes to the row AddItem() returned. It makes the item a box like the won
    // ones except for its BoxType, so that type alone keeps it out of the slot count.
    service->Store().SetItemCustomData(kept->Row, "ItemInformation", R"({"ItemType":"Box"})");
    service->Store().SetItemCustomData(kept->Row, "BoxType", "Default");

    // Each match entered by advert, so the balance is the wins' alone.
    for (int win = 1; win <= 4; ++win) {
        Succeeds(ENTER, ByAdvert("1"));
        Clock::Advance(SHORTEST_MATCH);
        Json end = Succeeds(END, End("1", "CommonBox"));
        EXPECT_EQ(end["GiveBoxRewardSuccess"], true) << "box " << win;
    }
    ASSERT_EQ(TimedBoxes(), 4);
    // No record exists as long as each box found a slot.
    EXPECT_EQ(service->Store().InternalData(AccountId(), "SlotFullBoxDrop"), std::nullopt);

    Succeeds(ENTER, ByAdvert("1"));
    Clock::Advance(SHORTEST_MATCH);
    // The reply still names the box so that the player can be shown it, but the empty instance id
    // and the false flag say that it was not added.
    Json fifth = Succeeds(END, End("1", "RareBox"));
    EXPECT_EQ(fifth["GiveBoxRewardSuccess"], false);
    EXPECT_EQ(fifth["ItemId"], "RareBox");
    EXPECT_EQ(fifth["AddedInstanceId"], "");
    // Four timed boxes and the store box; the fifth win's box is not among them.
    EXPECT_EQ(fifth["Inventory"].size(), 5u);
    EXPECT_EQ(TimedBoxes(), 4);
    // Five wins of 50 on the first 100 make 350, with no fees because each entry was by advert.
    EXPECT_EQ(fifth["VirtualCurrency"]["GO"], 100 + 5 * 50) << "the match is paid all the same";
    std::optional<std::string> drop = service->Store().InternalData(AccountId(), "SlotFullBoxDrop");
    ASSERT_TRUE(drop);
    const Json dropped = Json::parse(*drop);
    EXPECT_EQ(dropped["BoxId"], "RareBox");
    EXPECT_EQ(dropped["CourtId"], "1");

    // Only the last end's drop stands: an end that drops none without a slot ends it.
    Succeeds(ENTER, ByAdvert("1"));
    Clock::Advance(SHORTEST_MATCH);
    Succeeds(END, End("1", ""));
    drop = service->Store().InternalData(AccountId(), "SlotFullBoxDrop");
    ASSERT_TRUE(drop);
    EXPECT_FALSE(Json::parse(*drop).contains("BoxId"));
    // RareBox of court 1 was the drop of the end before, so the same request names a box that no
    // longer stands and is not allowed.
    EXPECT_EQ(Function(player, "InventoryItemAction_SlotFullBoxOpenWithHardCurrency_v2",
                       {{"ItemId", "RareBox"}, {"InventoryItemType", "Box"}, {"CourtId", "1"}})["StatusCode"],
              CloudFunctionStatus::NOT_ALLOWED);
}

// The call names CommonBox, which court 1 does drop, so it is the tutorial flag that keeps the box
// back. Coins and statistics are paid as for any other win.
TEST_F(MatchmakingFunctionsTest, TheTutorialMatchIsPaidWithoutABox) {
    Succeeds(ENTER, Match("1"));
    Clock::Advance(SHORTEST_MATCH);
    Json end = Succeeds(END, End("1", "CommonBox", true));
    EXPECT_EQ(end["ItemId"], "");
    EXPECT_EQ(end["AddedInstanceId"], "");
    EXPECT_EQ(end["GiveBoxRewardSuccess"], false);
    // Nothing was added although every slot is free, and no drop is reported either.
    EXPECT_EQ(end["Inventory"], Json::array());
    EXPECT_EQ(end["VirtualCurrency"], (Json{{"GM", 10}, {"GO", 125}}));
    EXPECT_EQ(Statistics(), (Json{{"Crown", 1}, {"Ring", 1}}));
}

// Repeats the first win over the shipped content, so a change of that data which breaks entry,
// pay-out or box drop for a new player is noticed.
TEST_F(MatchmakingFunctionsTest, TheShippedCourtsServeAWinOnTheFirstCourt) {
    // The service now runs over other content, so a player is logged in again; the helpers would
    // otherwise still act for the one from SetUp.
    OpenShipped();
    player = LogIn("device-shipped");
    // Read rather than written out, so the checks below depend on the fee and the reward but not
    // on the coins a new account starts with.
    const int coins = Balances(player)["GO"];

    // A new player may enter the first court and is turned away from the other five. The
    // std::string makes the comparison one of text; two char pointers would be compared by
    // address.
    for (const char* court : {"1", "2", "3", "4", "5", "6"})
        EXPECT_EQ(Succeeds(ALLOW, Match(court))["AllowEnterMatch"], court == std::string("1")) << court;
    EXPECT_EQ(Call(ALLOW, Match("7"))["StatusCode"], CloudFunctionStatus::BAD_PARAMETERS) << "coming soon";

    EXPECT_EQ(Succeeds(ENTER, Match("1"))["Balance"], coins - 25);
    Clock::Advance(SHORTEST_MATCH);
    Json end = Succeeds(END, End("1", "CommonBox"));
    // The shipped court 1 has the same fee of 25 and win of 50 as the one written by the fixture.
    EXPECT_EQ(end["VirtualCurrency"]["GO"], coins - 25 + 50);
    EXPECT_EQ(end["GiveBoxRewardSuccess"], true);
    EXPECT_EQ(Statistics(), (Json{{"Crown", 1}, {"Ring", 1}}));
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
