/*
 * Follows a timed box through the four functions of its unlock: asking whether it may start,
 * starting it, checking the timer and opening it. The start writes an unlock record with a start
 * and an end date into the box's custom data, and the later calls judge that record by the
 * server's clock. Boxes are placed directly in the store and the clock is set by hand, so the
 * millisecond before an end and the end itself can both be tried. Further tests cover competing
 * boxes, bad requests, damaged records and unusable configurations, and a last one runs through
 * the shipped box list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "backend/commands/PFC_AllowStartUnlockProcess.h"
#include "backend/commands/PFC_FinishUnlockProcess.h"
#include "backend/commands/PFC_IsUnlockTimerCompleted.h"
#include "backend/commands/PFC_StartUnlockProcess.h"
#include "backendsim/BackendFixture.h"
#include "platform/json/JsonCodec.h"
#include "platform/storage/TextAssets.h"

// The timer unlock of a timed box on the local backend: start, timer check and open, on the
// server's clock only.
namespace Tessaly::BackendSim::Testing {
namespace {

constexpr const char* ALLOW = "InventoryItemAction_AllowStartUnlockProcess";
constexpr const char* START = "InventoryItemAction_StartUnlockProcess_v2";
constexpr const char* CHECK = "InventoryItemAction_IsUnlockTimerCompleted";
constexpr const char* FINISH = "InventoryItemAction_FinishUnlockProcess";
// Lets the refusal test put each bad request to all four functions.
constexpr const char* ALL[] = {ALLOW, START, CHECK, FINISH};

constexpr std::int64_t COMMON_MS = 900'000;  // CommonBox below: 900 s
constexpr std::int64_t RARE_MS = 3'600'000;  // RareBox below: 3600 s

// The configuration has two usable boxes and three whose unlock time cannot be used: a fraction, a
// negative number and a text. Shared helpers call as player; a second player is passed to AddBox
// or Function by name.
class BoxUnlockFunctionsTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        WriteBoxConfig(R"({"MaxInventoryBoxCount": 4, "TimedBoxConfigList": [
            {"Id": "CommonBox", "BoxType": "Timed", "UnlockDuration": 900},
            {"Id": "RareBox", "BoxType": "Timed", "UnlockDuration": 3600},
            {"Id": "FractionBox", "BoxType": "Timed", "UnlockDuration": 1.5},
            {"Id": "NegativeBox", "BoxType": "Timed", "UnlockDuration": -5},
            {"Id": "TextBox", "BoxType": "Timed", "UnlockDuration": "900"}]})");
        player = LogIn("device-1");
    }

    void WriteBoxConfig(const std::string& text) {
        // Writing alone is not enough: the reload makes the running service take the new text,
        // also in the middle of a test.
        folder.Write("content/TitleData/BoxConfig_v4.json", text);
        service->ReloadContent();
    }

    std::int64_t AccountOf(const Player& who) {
        return service->Store().FindAccountByPlayFabId(who.PlayFabId)->Id;
    }
    // A box in the player's inventory as the end of a match leaves it, or with the custom data given.
    std::string AddBox(const Player& who, const std::string& boxId,
                       std::map<std::string, std::string> customData = {
                           {"ItemInformation", R"({"ItemType":"Box"})"},
                           {"BoxType", "Timed"},
                           {"CourtId", "1"}}) {
        // Places the item without a match or a purchase. The default custom data describes a timed
        // box with no unlock record, so it counts as not started.
        OwnedItem item;
        item.ItemId = boxId;
        item.ItemClass = "TimedBox";
        std::optional<OwnedItem> added = service->Store().AddItem(AccountOf(who), item);
        EXPECT_TRUE(added);
        // Written entry by entry, so an empty map leaves the item without any custom data.
        for (const auto& [key, value] : customData)
            service->Store().SetItemCustomData(added->Row, key, value);
        return added->InstanceId;
    }

    static Json Box(const std::string& instanceId) {
        return {{"ItemInstanceId", instanceId}, {"InventoryItemType", "Box"}};
    }
    Json Call(const char* name, const Json& parameters) { return Function(player, name, parameters); }
    Json Succeeds(const char* name, const Json& parameters) {
        Json reply = Call(name, parameters);
        EXPECT_EQ(reply["Status"], "Success") << name << " " << parameters.dump() << ": " << reply.dump();
        return reply["Data"];
    }
    // The status code of a reply that must fail; a Fail carries no data.
    int FailsWith(const char* name, const Json& parameters) {
        Json reply = Call(name, parameters);
        EXPECT_EQ(reply["Status"], "Fail") << name << " " << parameters.dump() << ": " << reply.dump();
        // Also holds each refusal to an empty data object, so that none returns part of a result.
        EXPECT_EQ(reply["Data"], Json::object());
        return reply.value("StatusCode", 0);
    }

    // The box's unlock record as the server keeps it; null when it has none or is gone.
    Json Unlock(const std::string& instanceId) {
        // Reads the inventory through the backend and unpacks the record, which is stored as JSON
        // text inside the custom data.
        for (const Json& item : Inventory(player)) {
            if (item["ItemInstanceId"] != instanceId) continue;
            if (!item.contains("CustomData") || !item["CustomData"].contains("UnlockInformation"))
                return nullptr;
            return Json::parse(item["CustomData"]["UnlockInformation"].get<std::string>());
        }
        return nullptr;
    }
    bool Holds(const std::string& instanceId) {
        for (const Json& item : Inventory(player))
            if (item["ItemInstanceId"] == instanceId) return true;
        return false;
    }
    // Sets the time as a distance from the fixture's start, so a later call replaces an earlier
    // one instead of adding to it.
    static void At(std::int64_t msAfterStart) { Clock::SetManual(START_MS + msAfterStart); }

    Player player;
};

TEST_F(BoxUnlockFunctionsTest, AnUnlockRunsOnTheServersClockFromTheStartToTheOpen) {
    const std::string box = AddBox(player, "CommonBox");

    Json allow = Succeeds(ALLOW, Box(box));
    EXPECT_EQ(allow["ItemInstanceId"], box);
    EXPECT_EQ(allow["AllowUnlock"], true);
    // The reply carries the whole inventory as it stands, here with the one box.
    EXPECT_EQ(allow["Inventory"], Inventory(player));
    EXPECT_TRUE(Unlock(box).is_null()) << "asking changes nothing";

    // Times and lengths from the device are no part of the start.
    Json parameters = Box(box);
    // An end of now and a length of 0 would open the box at once if they counted. The record below
    // still ends 900 seconds after the start.
    parameters["EndDate"] = START_MS;
    parameters["UnlockDuration"] = 0;
    Json start = Succeeds(START, parameters);
    const Json unlock = {{"State", "InProgress"}, {"StartDate", START_MS}, {"EndDate", START_MS + COMMON_MS}};
    EXPECT_EQ(start, (Json{{"ItemId", "CommonBox"}, {"ItemInstanceId", box}, {"UnlockInformation", unlock}}));
    EXPECT_EQ(Unlock(box), unlock) << "the reply is the record as kept";

    // A client that forced its countdown to 0 a millisecond early hears the server's end.
    At(COMMON_MS - 1);
    Json early = Succeeds(CHECK, Box(box));
    // A check that comes too early is a successful call that returns the record, so a client can
    // correct its countdown. The open at the same moment is a failure.
    EXPECT_EQ(early["IsCompleted"], false);
    EXPECT_EQ(early["UnlockInformation"], unlock);
    EXPECT_EQ(FailsWith(FINISH, Box(box)), CloudFunctionStatus::NOT_ALLOWED);
    EXPECT_TRUE(Holds(box)) << "a refused open keeps the box";
    EXPECT_EQ(Unlock(box), unlock);

    At(COMMON_MS);
    Json done = Succeeds(CHECK, Box(box));
    // The check at the end date does more than read: it changes the stored state to Unlocked and
    // leaves both dates as they were.
    Json unlocked = unlock;
    unlocked["State"] = "Unlocked";
    EXPECT_EQ(done, (Json{{"IsCompleted", true},
                          {"ItemId", "CommonBox"},
                          {"ItemInstanceId", box},
                          {"UnlockInformation", unlocked}}));
    EXPECT_EQ(Unlock(box), unlocked);
    // The second check meets a record that is already Unlocked and must accept that state too.
    EXPECT_EQ(Succeeds(CHECK, Box(box))["IsCompleted"], true) << "asking again answers the same";

    Json finish = Succeeds(FINISH, Box(box));
    EXPECT_EQ(finish, (Json{{"IsSuccess", true},
                            {"ItemId", "CommonBox"},
                            {"ItemInstanceId", box},
                            {"UnlockInformation", unlocked}}));
    // The open takes the box out of the inventory, so later calls answer that it is not found.
    EXPECT_EQ(Inventory(player), Json::array());
    EXPECT_EQ(FailsWith(FINISH, Box(box)), CloudFunctionStatus::NOT_FOUND) << "a box opens once";
    EXPECT_EQ(FailsWith(CHECK, Box(box)), CloudFunctionStatus::NOT_FOUND);

    // The client's commands read every reply: what they hold is what was sent.
    using namespace Swishvale::Infrastructure::Backend;
    // Reads the replies kept from above with the client's own types, so a renamed or retyped field
    // shows up here. Each result is tested before its value is used, because a failed read has an
    // error instead.
    auto allowRead = Platform::JsonCodec::FromJson<PFC_AllowStartUnlockProcessResponseData>(allow);
    ASSERT_TRUE(allowRead.Ok()) << allowRead.error->Text();
    EXPECT_TRUE(allowRead.value->AllowUnlock);
    EXPECT_EQ(allowRead.value->Inventory.size(), 1u);
    auto startRead = Platform::JsonCodec::FromJson<PFC_StartUnlockProcessResponseData>(start);
    ASSERT_TRUE(startRead.Ok()) << startRead.error->Text();
    ASSERT_TRUE(startRead.value->UnlockInformation);
    // The state travels as text and must map to the client's enum value.
    EXPECT_EQ(startRead.value->UnlockInformation->State, InventoryItemUnlockState::InProgress);
    EXPECT_EQ(startRead.value->UnlockInformation->EndDate, START_MS + COMMON_MS);
    auto earlyRead = Platform::JsonCodec::FromJson<PFC_IsUnlockTimerCompletedResponseData>(early);
    ASSERT_TRUE(earlyRead.Ok()) << earlyRead.error->Text();
    EXPECT_FALSE(earlyRead.value->IsCompleted);
    EXPECT_EQ(earlyRead.value->UnlockInformation->EndDate, START_MS + COMMON_MS);
    auto doneRead = Platform::JsonCodec::FromJson<PFC_IsUnlockTimerCompletedResponseData>(done);
    ASSERT_TRUE(doneRead.Ok()) << doneRead.error->Text();
    EXPECT_TRUE(doneRead.value->IsCompleted);
    EXPECT_EQ(doneRead.value->UnlockInformation->State, InventoryItemUnlockState::Unlocked);
    auto finishRead = Platform::JsonCodec::FromJson<PFC_FinishUnlockProcessResponseData>(finish);
    ASSERT_TRUE(finishRead.Ok()) << finishRead.error->Text();
    EXPECT_EQ(finishRead.value->ItemId, "CommonBox");
    EXPECT_EQ(finishRead.value->ItemInstanceId, box);
}

TEST_F(BoxUnlockFunctionsTest, OneBoxUnlocksAtATimeAndEachBoxOnce) {
    const std::string common = AddBox(player, "CommonBox");
    const std::string rare = AddBox(player, "RareBox");
    // The second player has a box of the same kind, to show that the limit of one unlock is
    // counted per player.
    const Player other = LogIn("device-2");
    const std::string othersBox = AddBox(other, "RareBox");

    Succeeds(START, Box(common));
    const Json commonUnlock = Unlock(common);

    // A second unlock of the same box, or of another while the first counts, is refused.
    At(COMMON_MS - 1);
    // The first box is refused because it has started already, the second because the first still
    // counts for one more millisecond.
    for (const std::string& box : {common, rare}) {
        Json allow = Succeeds(ALLOW, Box(box));
        // Being told no is a successful answer here, while the start itself fails with a conflict.
        EXPECT_EQ(allow["AllowUnlock"], false) << box;
        EXPECT_EQ(FailsWith(START, Box(box)), CloudFunctionStatus::CONFLICT) << box;
    }
    EXPECT_EQ(Unlock(common), commonUnlock) << "a refused start does not restart the timer";
    EXPECT_TRUE(Unlock(rare).is_null());

    // Another player's unlock holds nobody else back.
    EXPECT_EQ(Function(other, START, Box(othersBox))["Status"], "Success");

    // Once the first box's end has passed, unopened and unchecked, the next may start; the
    // first never starts again and opens on the server's end alone.
    At(COMMON_MS);
    // At the end date the first box no longer holds the place, although no call has marked it as
    // unlocked.
    EXPECT_EQ(Succeeds(ALLOW, Box(rare))["AllowUnlock"], true);
    EXPECT_EQ(Succeeds(ALLOW, Box(common))["AllowUnlock"], false);
    EXPECT_EQ(FailsWith(START, Box(common)), CloudFunctionStatus::CONFLICT);
    // The second timer runs from its own start: 900 s plus 3600 s puts its end 4500 s after the
    // fixture's start.
    EXPECT_EQ(Succeeds(START, Box(rare))["UnlockInformation"]["EndDate"], START_MS + COMMON_MS + RARE_MS);
    // Opens without a check before it, so the open must judge the end date itself and not wait for
    // the state Unlocked.
    EXPECT_EQ(Succeeds(FINISH, Box(common))["ItemId"], "CommonBox");
    EXPECT_FALSE(Holds(common));
    EXPECT_TRUE(Holds(rare));
    EXPECT_EQ(Succeeds(CHECK, Box(rare))["IsCompleted"], false) << "the open leaves the other box counting";
}

TEST_F(BoxUnlockFunctionsTest, ABoxNotStartedCannotBeCheckedOrOpened) {
    const std::string box = AddBox(player, "CommonBox");
    // 100 times 900 s is 25 hours, far beyond the box's unlock time. Time spent in the inventory
    // counts for nothing without a start.
    At(100 * COMMON_MS);
    player = LogIn("device-1");  // over a day later: the session has ended
    EXPECT_EQ(FailsWith(CHECK, Box(box)), CloudFunctionStatus::CONFLICT);
    EXPECT_EQ(FailsWith(FINISH, Box(box)), CloudFunctionStatus::NOT_ALLOWED);
    EXPECT_TRUE(Holds(box));
    EXPECT_TRUE(Unlock(box).is_null());
}

TEST_F(BoxUnlockFunctionsTest, EveryFunctionRefusesBadParametersAndBoxesThatAreNotTheCallers) {
    const std::string box = AddBox(player, "CommonBox");
    const Player other = LogIn("device-2");
    const std::string othersBox = AddBox(other, "CommonBox");
    // This box and the next three share the usable CommonBox id, so the configuration cannot be
    // the reason they are refused. They differ in custom data: a type other than Timed, an item
    // that is a card, no data at all, and information that is not valid JSON.
    const std::string storeBox =
        AddBox(player, "CommonBox", {{"ItemInformation", R"({"ItemType":"Box"})"}, {"BoxType", "Default"}});
    const std::string card =
        AddBox(player, "CommonBox", {{"ItemInformation", R"({"ItemType":"Card"})"}, {"BoxType", "Timed"}});
    const std::string plain = AddBox(player, "CommonBox", {});
    const std::string damaged =
        AddBox(player, "CommonBox", {{"ItemInformation", "{Box"}, {"BoxType", "Timed"}});
    // The inventory includes the custom data, so the comparison at the end would also reveal a
    // record written by a refused start.
    const Json before = Inventory(player);

    // Faults in the request itself come first and answer BAD_PARAMETERS, even when the id names a
    // good box. Well-formed requests for something that is not the caller's timed box answer
    // NOT_FOUND.
    struct Case {
        const char* label;
        Json parameters;
        int statusCode;
    } cases[] = {
        {"no parameters", Json::object(), CloudFunctionStatus::BAD_PARAMETERS},
        {"parameters not an object", Json::array({box, "Box"}), CloudFunctionStatus::BAD_PARAMETERS},
        {"no id", {{"InventoryItemType", "Box"}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"an empty id", Box(""), CloudFunctionStatus::BAD_PARAMETERS},
        {"a number as id",
         {{"ItemInstanceId", 7}, {"InventoryItemType", "Box"}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"no item type", {{"ItemInstanceId", box}}, CloudFunctionStatus::BAD_PARAMETERS},
        {"the type as a number",
         {{"ItemInstanceId", box}, {"InventoryItemType", 0}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"the type in lower case",
         {{"ItemInstanceId", box}, {"InventoryItemType", "box"}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"another item type",
         {{"ItemInstanceId", box}, {"InventoryItemType", "Card"}},
         CloudFunctionStatus::BAD_PARAMETERS},
        {"an unknown id", Box("0123456789ABCDEF"), CloudFunctionStatus::NOT_FOUND},
        {"another player's box", Box(othersBox), CloudFunctionStatus::NOT_FOUND},
        {"a store box", Box(storeBox), CloudFunctionStatus::NOT_FOUND},
        {"an item that is no box", Box(card), CloudFunctionStatus::NOT_FOUND},
        {"an item without custom data", Box(plain), CloudFunctionStatus::NOT_FOUND},
        {"unreadable item information", Box(damaged), CloudFunctionStatus::NOT_FOUND},
    };
    // 15 cases against four functions make 60 refusals. The label and the function name in the
    // message tell which one failed.
    for (const Case& c : cases) {
        for (const char* function : ALL) {
            EXPECT_EQ(FailsWith(function, c.parameters), c.statusCode) << c.label << ", " << function;
        }
    }
    EXPECT_EQ(Inventory(player), before) << "no refusal changed anything";
    // The owner gets a conflict, meaning not started, and not NOT_FOUND, so the box is also still
    // there.
    EXPECT_EQ(Function(other, CHECK, Box(othersBox))["StatusCode"], CloudFunctionStatus::CONFLICT)
        << "the owner's box was not started by another player's call";
}

TEST_F(BoxUnlockFunctionsTest, ABoxWithoutAUsableUnlockTimeIsTheServersFaultAndNeverStarts) {
    // The first id is missing from the configuration; the other three have an entry with a length
    // that cannot be used.
    const char* boxes[] = {"UnknownBox", "FractionBox", "NegativeBox", "TextBox"};
    for (const char* boxId : boxes) {
        const std::string box = AddBox(player, boxId);
        // Asking fails as well, so a client is not told that a box may start when its start would
        // fail.
        EXPECT_EQ(FailsWith(ALLOW, Box(box)), CloudFunctionStatus::SERVER_ERROR) << boxId;
        EXPECT_EQ(FailsWith(START, Box(box)), CloudFunctionStatus::SERVER_ERROR) << boxId;
        EXPECT_TRUE(Unlock(box).is_null()) << boxId;
    }
    // A good box that starts under the normal configuration, so the failures in the loop come from
    // the configuration text alone.
    const std::string box = AddBox(player, "CommonBox");
    for (const char* config : {"", "{", R"({"TimedBoxConfigList": {}})"}) {
        WriteBoxConfig(config);
        // The last text is valid JSON, but its list is an object, and that is refused like text
        // that cannot be parsed.
        EXPECT_EQ(FailsWith(START, Box(box)), CloudFunctionStatus::SERVER_ERROR) << config;
        EXPECT_TRUE(Unlock(box).is_null()) << config;
    }
}

TEST_F(BoxUnlockFunctionsTest, ADamagedUnlockRecordNeitherOpensNorStartsItsBoxNorBlocksOthers) {
    // The record is valid JSON and says InProgress, but its end date is a word, so no end can be
    // worked out from it.
    const std::string damaged =
        AddBox(player, "CommonBox",
               {{"ItemInformation", R"({"ItemType":"Box"})"},
                {"BoxType", "Timed"},
                {"UnlockInformation", R"({"State": "InProgress", "EndDate": "soon"})"}});
    const std::string box = AddBox(player, "CommonBox");
    At(100 * COMMON_MS);
    player = LogIn("device-1");  // over a day later: the session has ended
    // Even 25 hours later the box is not treated as finished: an unreadable end is an error and
    // does not count as one that has passed.
    EXPECT_EQ(FailsWith(CHECK, Box(damaged)), CloudFunctionStatus::SERVER_ERROR);
    EXPECT_EQ(FailsWith(FINISH, Box(damaged)), CloudFunctionStatus::SERVER_ERROR);
    EXPECT_TRUE(Holds(damaged));
    // A record that is present blocks a new start even when it cannot be read, so the damage is
    // not overwritten.
    EXPECT_EQ(FailsWith(START, Box(damaged)), CloudFunctionStatus::CONFLICT);
    // The damaged box claims to be in progress, yet it does not take the player's one unlock
    // place.
    EXPECT_EQ(Succeeds(START, Box(box))["UnlockInformation"]["State"], "InProgress");
}

TEST_F(BoxUnlockFunctionsTest, TheShippedConfigurationTimesEachShippedBox) {
    std::ifstream shipped(::Tessaly::Platform::TextAssets::ShippedRoot() +
                          "/backend/TitleData/BoxConfig_v4.json");
    std::stringstream text;
    text << shipped.rdbuf();
    WriteBoxConfig(text.str());
    const Json config = Json::parse(text.str());
    // Without this check an empty list would skip the loop and the test would pass without trying
    // a box.
    ASSERT_FALSE(config["TimedBoxConfigList"].empty());
    std::int64_t now = 0;
    for (const Json& entry : config["TimedBoxConfigList"]) {
        // The boxes run one after another: each is opened before the next one starts, which keeps
        // the single unlock place free.
        const std::string box = AddBox(player, entry["Id"]);
        // The configuration gives seconds and the records use milliseconds, so 900 becomes
        // 900,000.
        const std::int64_t duration = entry["UnlockDuration"].get<std::int64_t>() * 1000;
        EXPECT_EQ(Succeeds(START, Box(box))["UnlockInformation"]["EndDate"], START_MS + now + duration)
            << entry["Id"];
        // Adds up the time used so far, because At counts from the fixture's start. With lengths
        // of 900 s and 3600 s the ends would be 900 s and 4500 s. The loop does not log in again,
        // so the total has to stay within the life of one session.
        now += duration;
        At(now);
        EXPECT_EQ(Succeeds(FINISH, Box(box))["ItemId"], entry["Id"]);
    }
}

}  // namespace
}  // namespace Tessaly::BackendSim::Testing
