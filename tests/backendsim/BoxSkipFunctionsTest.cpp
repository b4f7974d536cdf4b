/*
 * Checks the ways to open a timed box early, with gems or adverts, and the renewal of the free
 * box, against a small configuration written for these tests. Boxes are put straight into the
 * store, already unlocking or still waiting, and then acted on through the backend's named
 * functions. The tests compare the reply with the inventory and balance afterwards: a finished
 * skip or open takes the box, and a refusal leaves it and the gems alone. Prices and ends follow
 * from the fixture's start time, so the moment the clock is set to matters in most of them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "backendsim/BackendFixture.h"

// The early opens of a box and the free box's period on the local backend: the server's own
// prices, clock and records decide.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* SKIP = "InventoryItemAction_SkipUnlockProcessWithHardCurrency_v2";
constexpr const char* OPEN_WAITING = "InventoryItemAction_OpenWithHardCurrency_v2";
constexpr const char* OPEN_SLOT_FULL = "InventoryItemAction_SlotFullBoxOpenWithHardCurrency_v2";
constexpr const char* SKIP_WITH_AD = "InventoryItem_SkipUnlockProcessWithAd";
constexpr const char* REFRESH_FREE_BOX = "FreeBoxAction_RefreshTimer_v2";
constexpr const char* INITIALIZE_FREE_BOX = "FreeBoxAction_Initialize_v2";

constexpr std::int64_t HOUR_MS = 3'600'000;

// One gem a second up to an hour; a waiting box costs half its base, the slot-full box all of it.
constexpr const char* BOX_CONFIG = R"({"MaxInventoryBoxCount": 4,
    "PriceConfig": {"PriceUpdateInterval": 1, "InstantUnlockSlotFullPricePercentage": 100,
                    "InstantUnlockActiveProcessPricePercentage": 50,
                    "BoxPriceDurationValueConfigList": [{"Duration": 3600, "Value": 3600}]},
    "RequiredAdByRarityConfig": {"Common": 1, "Rare": 2},
    "TimedBoxConfigList": [
        {"Id": "CommonBox", "Rarity": "Common", "UnlockDuration": 900, "InstantUnlockBasePrice": 30},
        {"Id": "RareBox", "Rarity": "Rare", "UnlockDuration": 3600, "InstantUnlockBasePrice": 9},
        {"Id": "EpicBox", "Rarity": "Epic", "UnlockDuration": 7200, "InstantUnlockBasePrice": 40}],
    "FreeBoxConfigData": {"Duration": 14400}})";

// Players start with 10 gems, and several expected balances are counted down from that number.
class BoxSkipFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The file must be written before the reload, which makes the running service use it.
        folder.Write("content/TitleData/BoxConfig_v4.json", BOX_CONFIG);
        service->ReloadContent();
        player = LogIn("device-1");  // 100 GO, 10 GM
    }

    std::int64_t AccountId() { return service->Store().FindAccountByPlayFabId(player.PlayFabId)->Id; }
    void SetGems(int gems) {
        // Sets an exact balance by applying the difference: from 80 gems, a target of 200 adds
        // 120. ASSERT is possible here because the function returns void.
        const int now = service->Store().Balance(AccountId(), "GM");
        ASSERT_TRUE(service->Store().ChangeBalance(AccountId(), "GM", gems - now));
    }
    // A timed box won on court 1; unlocking until `endMs` when given.
    std::string AddBox(const std::string& boxId, std::optional<std::int64_t> endMs = std::nullopt) {
        // Goes straight to the store, so no match has to be played and no start function called.
        // The clock plays no part: an end at START_MS gives an unlock that is already over when
        // the test begins.
        OwnedItem item;
        item.ItemId = boxId;
        item.ItemClass = "TimedBox";
        std::optional<OwnedItem> added = service->Store().AddItem(AccountId(), item);
        EXPECT_TRUE(added);
        std::map<std::string, std::string> custom{
            {"ItemInformation", R"({"ItemType":"Box"})"}, {"BoxType", "Timed"}, {"CourtId", "1"}};
        // Without an end the box has no unlock record at all, which is what makes it a waiting
        // box. The record is kept as JSON text, since custom data values are strings.
        if (endMs)
            custom["UnlockInformation"] =
                Json{{"State", "InProgress"}, {"StartDate", START_MS}, {"EndDate", *endMs}}.dump();
        for (const auto& [key, value] : custom) service->Store().SetItemCustomData(added->Row, key, value);
        // The store sets custom data by row, while the functions and the inventory know the box by
        // its instance id.
        return added->InstanceId;
    }
    static Json Box(const std::string& instanceId) {
        return {{"ItemInstanceId", instanceId}, {"InventoryItemType", "Box"}};
    }
    Json Succeeds(const char* name, const Json& parameters) {
        Json reply = Function(player, name, parameters);
        EXPECT_EQ(reply["Status"], "Success") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply["Data"];
    }
    int FailsWith(const char* name, const Json& parameters) {
        Json reply = Function(player, name, parameters);
        EXPECT_EQ(reply["Status"], "Fail") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply.value("StatusCode", 0);
    }
    // The box's custom data; null once it is gone.
    Json CustomData(const std::string& instanceId) {
        // A held box without custom data gives an empty object, not null, so that Holds can tell
        // it from a box that is gone.
        for (const Json& item : Inventory(player))
            if (item["ItemInstanceId"] == instanceId) return item.value("CustomData", Json::object());
        return nullptr;
    }
    bool Holds(const std::string& instanceId) { return !CustomData(instanceId).is_null(); }
    // Counts from the fixture's start and not from the current time, so calls do not add up.
    static void At(std::int64_t msAfterStart) { Clock::SetManual(START_MS + msAfterStart); }

    Player player;
};

TEST_F(BoxSkipFunctionsTest, TheGemSkipChargesTheServersSecondsLeftAndShortOfGemsAnswersTheRealBalance) {
    // 120.5 s left: 120 gems, never the client's idea of the price.
    const std::string box = AddBox("CommonBox", START_MS + 120'500);
    // The price sent along is ignored: 1 gem would be covered by the 10 held, yet the reply is a
    // refusal with the real balance.
    Json parameters = Box(box);
    parameters["Price"] = 1;
    EXPECT_EQ(
        Succeeds(SKIP, parameters),
        (Json{{"IsSuccess", false}, {"ItemInstanceId", box}, {"VirtualCurrency", "GM"}, {"Balance", 10}}))
        << "a client sure it can pay";
    EXPECT_TRUE(Holds(box));
    EXPECT_EQ(Balances(player)["GM"], 10);

    SetGems(200);
    // The extra parentheses around the expected value keep its commas from splitting the macro's
    // arguments. 200 less 120 leaves 80.
    EXPECT_EQ(
        Succeeds(SKIP, Box(box)),
        (Json{{"IsSuccess", true}, {"ItemInstanceId", box}, {"VirtualCurrency", "GM"}, {"Balance", 80}}));
    EXPECT_FALSE(Holds(box)) << "a done skip takes the box";

    // 121.5 s left: the half goes to the even 122.
    const std::string other = AddBox("CommonBox", START_MS + 121'500);
    // Both halves are needed to pin the rounding: always up would make the first price 121, always
    // down would make this one 121. To the even number they are 120 and 122, and 200 less 122
    // leaves 78.
    SetGems(200);
    EXPECT_EQ(Succeeds(SKIP, Box(other))["Balance"], 78);

    // No unlock record, so there are no seconds left to price.
    const std::string waiting = AddBox("CommonBox");
    EXPECT_EQ(FailsWith(SKIP, Box(waiting)), CloudFunctionStatus::CONFLICT) << "not started";
    EXPECT_EQ(FailsWith(SKIP, Box("no-such-box")), CloudFunctionStatus::NOT_FOUND);
}

TEST_F(BoxSkipFunctionsTest, AWaitingBoxOpensForItsShareOfTheBaseOnlyWhileAnotherBoxUnlocks) {
    // One box counts for an hour. The other two are alike, so the different answers they get below
    // come from the clock and not from the box.
    const std::string unlocking = AddBox("CommonBox", START_MS + HOUR_MS);
    const std::string waiting = AddBox("RareBox");
    const std::string later = AddBox("RareBox");
    EXPECT_EQ(FailsWith(OPEN_WAITING, Box(unlocking)), CloudFunctionStatus::CONFLICT)
        << "skipped, not opened";

    // RareBox: 9 × 50 % = 4.5, the half to the even 4.
    EXPECT_EQ(
        Succeeds(OPEN_WAITING, Box(waiting)),
        (Json{{"IsSuccess", true}, {"ItemInstanceId", waiting}, {"VirtualCurrency", "GM"}, {"Balance", 6}}));
    // Only the bought box goes; the one that made the purchase possible keeps counting.
    EXPECT_FALSE(Holds(waiting));
    EXPECT_TRUE(Holds(unlocking));

    // The end itself already counts as over. The 6 gems left would cover the price of 4, so money
    // is not the reason for the refusal.
    At(HOUR_MS);
    EXPECT_EQ(FailsWith(OPEN_WAITING, Box(later)), CloudFunctionStatus::CONFLICT)
        << "nothing unlocks any more: it is started, not bought";
    EXPECT_EQ(Balances(player)["GM"], 6);
}

TEST_F(BoxSkipFunctionsTest, TheAdvertSkipCountsOnTheBoxAndFinishesItAtItsRaritysCount) {
    // Rare asks for two adverts, so the first only counts and the second takes the box.
    const std::string rare = AddBox("RareBox", START_MS + HOUR_MS);
    EXPECT_EQ(Succeeds(SKIP_WITH_AD, Box(rare)),
              (Json{{"IsFinished", false}, {"ItemInstanceId", rare}, {"WatchedAdCount", 1}}));
    // Kept as text on the box, while the reply gives the count as a number.
    EXPECT_EQ(CustomData(rare)["WatchedAdCount"], "1");
    EXPECT_EQ(Succeeds(SKIP_WITH_AD, Box(rare)),
              (Json{{"IsFinished", true}, {"ItemInstanceId", rare}, {"WatchedAdCount", 2}}));
    EXPECT_FALSE(Holds(rare));

    // Common asks for one advert, so a single call finishes the box although its timer never
    // started.
    const std::string waitingCommon = AddBox("CommonBox");
    EXPECT_EQ(Succeeds(SKIP_WITH_AD, Box(waitingCommon))["IsFinished"], true) << "a waiting box counts too";

    // Epic has no entry in the advert configuration, and that refuses the skip instead of making
    // it free.
    const std::string epic = AddBox("EpicBox");
    EXPECT_EQ(FailsWith(SKIP_WITH_AD, Box(epic)), CloudFunctionStatus::NOT_ALLOWED) << "no count for Epic";
    // Its end equals the current time, so the unlock is over and no advert is needed.
    const std::string ended = AddBox("RareBox", START_MS);
    EXPECT_EQ(FailsWith(SKIP_WITH_AD, Box(ended)), CloudFunctionStatus::CONFLICT) << "opened, not skipped";
    EXPECT_EQ(Balances(player)["GM"], 10);
}

TEST_F(BoxSkipFunctionsTest, TheSlotFullOpenNeedsTheRecordedDropAndUsesItUpOnce) {
    const std::int64_t account = AccountId();
    EXPECT_EQ(
        FailsWith(OPEN_SLOT_FULL, {{"ItemId", "RareBox"}, {"InventoryItemType", "Box"}, {"CourtId", "1"}}),
        CloudFunctionStatus::NOT_ALLOWED)
        << "no match dropped one";
    // Writes the record that permits the purchase. The box itself is not in the inventory, which
    // is why the request names an item id and a court instead of an instance.
    service->Store().SetInternalData(account, "SlotFullBoxDrop",
                                     R"({"BoxId": "RareBox", "CourtId": "1", "DroppedMs": 1})", START_MS);
    // The box and the court must both match the record; each request here gets one of them wrong.
    // The record survives these refusals, since the matching request below still works.
    for (const Json& other : {Json{{"ItemId", "EpicBox"}, {"InventoryItemType", "Box"}, {"CourtId", "1"}},
                              Json{{"ItemId", "RareBox"}, {"InventoryItemType", "Box"}, {"CourtId", "2"}}})
        EXPECT_EQ(FailsWith(OPEN_SLOT_FULL, other), CloudFunctionStatus::NOT_ALLOWED) << other.dump();

    const Json dropped = {{"ItemId", "RareBox"}, {"InventoryItemType", "Box"}, {"CourtId", "1"}};
    // One gem short of the full base price of 9. This is a successful call with IsSuccess false,
    // and it leaves the drop available.
    SetGems(8);
    EXPECT_EQ(Succeeds(OPEN_SLOT_FULL, dropped)["IsSuccess"], false) << "9 gems at 100 %";
    SetGems(10);
    EXPECT_EQ(Succeeds(OPEN_SLOT_FULL, dropped), (Json{{"IsSuccess", true},
                                                       {"ItemId", "RareBox"},
                                                       {"CourtId", "1"},
                                                       {"VirtualCurrency", "GM"},
                                                       {"Balance", 1}}));
    // The 1 gem left is too little as well, but that would be a successful reply with IsSuccess
    // false. NOT_ALLOWED shows that the drop itself is used up.
    EXPECT_EQ(FailsWith(OPEN_SLOT_FULL, dropped), CloudFunctionStatus::NOT_ALLOWED) << "a second one";
    EXPECT_EQ(Balances(player)["GM"], 1);
}

TEST_F(BoxSkipFunctionsTest, TheFreeBoxRenewsWithoutARecordAndThenOnlyFromItsEndDate) {
    const auto iso = [](std::int64_t ms) { return Platform::DateTime::FromUnixMs(ms).ToIso8601(); };
    const Json first = {
        {"IsSuccess", true}, {"StartDate", iso(START_MS)}, {"EndDate", iso(START_MS + 4 * HOUR_MS)}};
    EXPECT_EQ(Succeeds(REFRESH_FREE_BOX, Json::object()), first);
    // The dates are also kept in the player's read-only data, without the IsSuccess of the reply.
    std::optional<DataEntry> kept =
        service->Store().DataEntryOf(DataScope::ReadOnly, AccountId(), "FreeBoxData");
    ASSERT_TRUE(kept);
    EXPECT_EQ(Json::parse(kept->Value),
              (Json{{"StartDate", iso(START_MS)}, {"EndDate", iso(START_MS + 4 * HOUR_MS)}}));

    // One millisecond before the end the renewal is refused and the old dates come back; at the
    // end itself it is granted.
    At(4 * HOUR_MS - 1);
    Json early = first;
    early["IsSuccess"] = false;
    EXPECT_EQ(Succeeds(REFRESH_FREE_BOX, Json::object()), early) << "the current dates, unchanged";

    At(4 * HOUR_MS);
    EXPECT_EQ(Succeeds(REFRESH_FREE_BOX, Json::object()), (Json{{"IsSuccess", true},
                                                                {"StartDate", iso(START_MS + 4 * HOUR_MS)},
                                                                {"EndDate", iso(START_MS + 8 * HOUR_MS)}}));
}

TEST_F(BoxSkipFunctionsTest, TheFreeBoxStartsDueOnceAndLaterStartsKeepItsPeriod) {
    const auto iso = [](std::int64_t ms) { return Platform::DateTime::FromUnixMs(ms).ToIso8601(); };
    // Start and end are the same moment, so the first free box can be taken at once.
    const Json first = {{"StartDate", iso(START_MS)}, {"EndDate", iso(START_MS)}};
    EXPECT_EQ(Succeeds(INITIALIZE_FREE_BOX, Json::object()), first);
    std::optional<DataEntry> kept =
        service->Store().DataEntryOf(DataScope::ReadOnly, AccountId(), "FreeBoxData");
    ASSERT_TRUE(kept);
    EXPECT_EQ(Json::parse(kept->Value), first);

    At(HOUR_MS);
    EXPECT_EQ(Succeeds(INITIALIZE_FREE_BOX, Json::object()), first) << "a second start changes nothing";
    // The free box is due: the renewal starts its period at once.
    Json renewed = Succeeds(REFRESH_FREE_BOX, Json::object());
    // The renewal runs an hour after the end date, and the new four hours count from the call:
    // from hour 1 to hour 5, not from hour 0 to hour 4.
    EXPECT_EQ(renewed["IsSuccess"], true);
    EXPECT_EQ(Succeeds(INITIALIZE_FREE_BOX, Json::object()),
              (Json{{"StartDate", iso(START_MS + HOUR_MS)}, {"EndDate", iso(START_MS + 5 * HOUR_MS)}}))
        << "nor does one after a renewal";
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
