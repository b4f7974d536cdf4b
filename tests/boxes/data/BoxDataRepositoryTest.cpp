/*
 * Drives the repository that turns backend inventory items into the player's box records. Most
 * tests build items with custom data, pass them to CreateInventoryBoxItems and inspect the timed,
 * default and tutorial boxes in the collection; others go through saving, loading and the free box
 * dates. The fixture loads the bare game first, then the box data, and marks the tutorial's box
 * part complete so that no tutorial box appears unless a test asks for it. The duration clock is
 * created only on request, and because it refers to boxes by address, the order of removal
 * matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BoxDataTestSupport.h"
#include "app/AppManagerContainer.h"
#include "app/launch/GameHarness.h"
#include "app/timing/DurationManager.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "framework/core/KMissing.h"
#include "platform/time/Engine.h"
#include "tutorial/application/data/TutorialDataRepository.h"

// The player's boxes: the rebuild from the backend inventory, the tutorial box, the duration
// clock's hold on timed boxes, the file and the free box record.
namespace Tessaly::Swishvale::Data::Testing {
namespace {

using Platform::PlayFab::ItemInstance;
using Custom = std::map<std::string, std::string>;

constexpr const char* BOX_INFO = R"({"ItemType":"Box"})";

// Returns the unlock record as a JSON string, the form in which custom data carries it. Only the
// state and the end vary between cases; the end is in Unix milliseconds, while box durations are
// in seconds.
std::string Unlock(const std::string& state, std::int64_t endMs) {
    return R"({"State":")" + state + R"(","StartDate":1,"EndDate":)" + std::to_string(endMs) + "}";
}

// An empty optional means that the item has no custom data at all, which is a different input from
// a map that merely lacks a key.
ItemInstance Item(const std::string& itemId, const std::string& instanceId, std::optional<Custom> custom) {
    ItemInstance item;
    item.ItemId = itemId;
    item.ItemInstanceId = instanceId;
    item.CustomData = std::move(custom);
    return item;
}

// emplace leaves an existing key alone, so a caller that passes its own "BoxType" or
// "ItemInformation" in extra keeps it; the values here only fill the gaps.
Custom Timed(Custom extra = {}) {
    extra.emplace("ItemInformation", BOX_INFO);
    extra.emplace("BoxType", "Timed");
    return extra;
}

class BoxDataRepositoryTest : public BoxDataTest {
protected:
    // The order counts: the harness sets up the bare game before the base fixture loads its data,
    // and the tutorial part can be set only once the tutorial's collection exists.
    void SetUp() override {
        harness.LoadBare();
        BoxDataTest::SetUp();
        SetBoxPart(TutorialPartState::Complete);
    }

    void SetBoxPart(TutorialPartState state) {
        App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Tutorial>()
            ->DataCollection()
            ->TutorialData.BoxPartData->State = state;
    }

    // The app manager container holding only the duration clock.
    Application::Managers::DurationManager& Clock() {
        // Made at the first call, so tests that never ask for it run without a duration manager.
        // The container owns the manager; the member is a plain pointer kept to avoid registering
        // a second one.
        if (clock == nullptr) {
            harness.Set<App::AppManagerSlot::Duration>(
                std::make_unique<Application::Managers::DurationManager>());
            clock = App::AppManagerContainer::Find<App::AppManagerSlot::Duration>();
        }
        return *clock;
    }

    // The list holds unique_ptrs, so a box keeps its address when the vector grows or shifts. The
    // clock's stored addresses depend on that.
    std::vector<std::unique_ptr<TimedBoxData>>& TimedList() { return Collection().TimedBoxDataList; }

    // The init scene the manager container lives in.
    Platform::Engine engine;
    // Must stay below the engine: members are constructed in the order declared and destroyed in
    // reverse, so the engine outlives the harness that was given it.
    Swishvale::Testing::GameHarness harness{engine};
    Application::Managers::DurationManager* clock = nullptr;
};

TEST_F(BoxDataRepositoryTest, EachInventoryItemBecomesATimedBoxOrIsSkipped) {
    // The defaults describe an idle timed box without court or adverts, so a case spells out only
    // what differs. A warning of nullptr means that no line is checked, not that the log must be
    // empty.
    struct Case {
        const char* name;
        ItemInstance item;
        bool kept;
        DurationEntityState state = DurationEntityState::Idle;
        double duration = 0.0;
        std::optional<std::string> court = std::nullopt;
        int ads = 0;
        BoxType type = BoxType::Timed;
        const char* warning = nullptr;
    };
    const std::int64_t now = NOW_MS;
    // The item's own "BoxType" decides whether it goes to the timed list, and the name must match
    // in case. An end ahead of now wins over the state: now + 90'500 ms gives 90.5 s in progress,
    // even for "Unlocked". An end that has passed gives a completed box with 0 s, even when the
    // state reads "inprogress". Without unlock information the box is idle with the configured
    // time, 900 s for CommonBox. An unreadable value drops the item instead of falling back to a
    // default.
    const Case cases[] = {
        {"no custom data", Item("CommonBox", "i", std::nullopt), false},
        {"no item information", Item("CommonBox", "i", Custom{{"BoxType", "Timed"}}), false},
        {"not a box",
         Item("CommonBox", "i", Custom{{"ItemInformation", R"({"ItemType":"Card"})"}, {"BoxType", "Timed"}}),
         false},
        {"item information no JSON",
         Item("CommonBox", "i", Custom{{"ItemInformation", "{Box"}, {"BoxType", "Timed"}}), false,
         DurationEntityState::Idle, 0.0, std::nullopt, 0, BoxType::Timed, "ItemInformation can't be read"},
        {"no box type", Item("CommonBox", "i", Custom{{"ItemInformation", BOX_INFO}}), false},
        {"box type of another case",
         Item("CommonBox", "i", Custom{{"ItemInformation", BOX_INFO}, {"BoxType", "timed"}}), false},
        {"tutorial type",
         Item("CommonBox", "i", Custom{{"ItemInformation", BOX_INFO}, {"BoxType", "Tutorial"}}), false},
        {"free type", Item("CommonBox", "i", Custom{{"ItemInformation", BOX_INFO}, {"BoxType", "Free"}}),
         false},
        {"not started: idle with the whole unlock", Item("CommonBox", "i", Timed()), true,
         DurationEntityState::Idle, 900.0},
        {"court and adverts", Item("CommonBox", "i", Timed({{"CourtId", "3"}, {"WatchedAdCount", "2"}})),
         true, DurationEntityState::Idle, 900.0, "3", 2},
        {"adverts no number", Item("CommonBox", "i", Timed({{"WatchedAdCount", "two"}})), false,
         DurationEntityState::Idle, 0.0, std::nullopt, 0, BoxType::Timed,
         "WatchedAdCount \"two\" is no whole number"},
        {"end now, in progress: counts from 0",
         Item("CommonBox", "i", Timed({{"UnlockInformation", Unlock("InProgress", now)}})), true,
         DurationEntityState::InProgress, 0.0},
        {"end passed, unlocked",
         Item("CommonBox", "i", Timed({{"UnlockInformation", Unlock("Unlocked", now - 5)}})), true,
         DurationEntityState::Completed, 0.0},
        {"end passed, state of another case",
         Item("CommonBox", "i", Timed({{"UnlockInformation", Unlock("inprogress", now - 5)}})), true,
         DurationEntityState::Completed, 0.0},
        {"end ahead: the server's end whatever the state",
         Item("CommonBox", "i", Timed({{"UnlockInformation", Unlock("Unlocked", now + 90'500)}})), true,
         DurationEntityState::InProgress, 90.5},
        {"unlock information unreadable",
         Item("CommonBox", "i", Timed({{"UnlockInformation", R"({"EndDate":"soon"})"}})), false,
         DurationEntityState::Idle, 0.0, std::nullopt, 0, BoxType::Timed, "UnlockInformation can't be read"},
        {"no configuration", Item("MysteryBox", "i", Timed()), false, DurationEntityState::Idle, 0.0,
         std::nullopt, 0, BoxType::Timed, "no timed box configuration for ItemId MysteryBox"},
        {"the configuration's type, not the item's", Item("OddBox", "i", Timed()), true,
         DurationEntityState::Idle, 60.0, std::nullopt, 0, BoxType::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing ties a warning to this case; the rebuild itself replaces the boxes of the
        // previous case, so the cases do not affect each other.
        log.Clear();
        Boxes().CreateInventoryBoxItems({c.item});
        EXPECT_TRUE(Collection().DefaultBoxDataList.empty());
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.warning));
        }
        if (!c.kept) {
            EXPECT_TRUE(TimedList().empty());
            continue;
        }
        ASSERT_EQ(TimedList().size(), 1u);
        const TimedBoxData& box = *TimedList()[0];
        // The record's Id is the instance id, not the catalogue id: two CommonBox items are told
        // apart by it, while ItemId finds the configuration.
        EXPECT_EQ(box.Id, "i");
        EXPECT_EQ(box.ItemInstanceId, "i");
        EXPECT_EQ(box.ItemId, c.item.ItemId);
        // The type stored comes from the configuration. OddBox arrives as "Timed" and therefore
        // lands in the timed list, but its record carries Default.
        EXPECT_EQ(box.BoxType, c.type);
        EXPECT_EQ(box.DurationType, DurationEntityType::Box);
        EXPECT_EQ(box.DurationState, c.state);
        EXPECT_DOUBLE_EQ(box.Duration, c.duration);
        EXPECT_EQ(box.CourtId, c.court);
        EXPECT_EQ(box.WatchedAdCount, c.ads);
        ASSERT_NE(box.ConfigData(), nullptr);
        EXPECT_EQ(box.ConfigData()->Id, c.item.ItemId);
    }
}

TEST_F(BoxDataRepositoryTest, ARebuildReplacesBothListsInInventoryOrderInTheSameListObjects) {
    // Items of type "Default" go to the store list, which is looked up in a different
    // configuration table from the timed boxes.
    auto store = [](const std::string& id) {
        return Item(id, "s-" + id, Custom{{"ItemInformation", BOX_INFO}, {"BoxType", "Default"}});
    };
    // The addresses of the list objects are kept to show that a rebuild refills them in place.
    // Code holding a reference to a list stays valid, whereas references to its elements do not.
    const auto* timedList = &TimedList();
    const auto* storeList = &Collection().DefaultBoxDataList;
    Boxes().CreateInventoryBoxItems({Item("CommonBox", "old", Timed()), store("StoreRareBox")});
    Boxes().CreateInventoryBoxItems({Item("CommonBox", "b", Timed()), store("StoreRareBox"),
                                     Item("OddBox", "a", Timed()), store("NoSuchStoreBox"),
                                     Item("Coins", "c", std::nullopt)});
    EXPECT_EQ(&TimedList(), timedList);
    EXPECT_EQ(&Collection().DefaultBoxDataList, storeList);
    // "old" is gone and "b" comes before "a": the order is that of the inventory, with no sorting
    // by id. Items that are no boxes, or have no configuration, leave no gap.
    ASSERT_EQ(TimedList().size(), 2u);
    EXPECT_EQ(TimedList()[0]->Id, "b");
    EXPECT_EQ(TimedList()[1]->Id, "a");
    ASSERT_EQ(Collection().DefaultBoxDataList.size(), 1u);
    const DefaultBoxData& bought = Collection().DefaultBoxDataList[0];
    EXPECT_EQ(bought.ItemId, "StoreRareBox");
    EXPECT_EQ(bought.BoxType, BoxType::Default);
    ASSERT_NE(bought.ConfigData(), nullptr);
    EXPECT_EQ(bought.ConfigData()->Price, 50);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Warning, "no store box configuration for ItemId NoSuchStoreBox"));

    // An inventory without boxes empties both lists.
    Boxes().CreateInventoryBoxItems({Item("Coins", "c", std::nullopt)});
    EXPECT_TRUE(TimedList().empty());
    EXPECT_TRUE(Collection().DefaultBoxDataList.empty());
}

// The clock holds boxes by address: the rebuild and a reload take every old box off it,
// counting or paused, before the records go (a sanitized build reports any use after).
TEST_F(BoxDataRepositoryTest, OldBoxesLeaveTheDurationClockBeforeTheyGo) {
    for (const char* step : {"rebuild", "reload"}) {
        SCOPED_TRACE(step);
        Boxes().CreateInventoryBoxItems({Item("CommonBox", "a", Timed()), Item("CommonBox", "b", Timed()),
                                         Item("CommonBox", "c", Timed())});
        // The second box is registered twice and the clock keeps both entries, and a paused box
        // stays listed: one entry for "a" and two for "b" make 3. Box "c" is never registered, so
        // the removal also has to cope with a box that the clock does not know.
        Clock().RegisterEntity(*TimedList()[0]);
        Clock().RegisterEntity(*TimedList()[1]);
        Clock().RegisterEntity(*TimedList()[1]);
        Clock().PauseEntity(*TimedList()[1]);
        ASSERT_EQ(Clock().EntityList().size(), 3u);

        // A box leaving the list ahead of a registered one leaves that one where the clock holds it.
        TimedBoxData* second = TimedList()[1].get();
        Clock().UnRegisterEntity(*TimedList()[0]);  // the manager's own removal of "a"
        // Erasing the first element moves the unique_ptrs, not the boxes, so the second box now
        // sits at index 0 with its old address. The clock's entry must still match it.
        TimedList().erase(TimedList().begin());
        EXPECT_EQ(TimedList()[0].get(), second);
        // The clock stores the interface pointer, whose address may differ from that of the whole
        // box, hence the cast before comparing.
        EXPECT_EQ(Clock().EntityList()[0], static_cast<IDurationEntity*>(second));

        if (std::string(step) == "rebuild")
            Boxes().CreateInventoryBoxItems({Item("CommonBox", "b", Timed())});
        else
            Boxes().Load();
        // Both entries of the doubly registered box have to go. Removing just one would leave the
        // clock with the address of a destroyed box. The empty clock is also what lets the next
        // step count to 3 again.
        EXPECT_TRUE(Clock().EntityList().empty());
    }
}

TEST_F(BoxDataRepositoryTest, TheTutorialBoxIsMadeOnceWhileTheBoxPartIsNotComplete) {
    struct Case {
        const char* name;
        std::optional<TutorialPartState> part;
        bool existing;
        bool expected;
    };
    const Case cases[] = {
        {"waiting, none yet: made", TutorialPartState::Wait, false, true},
        {"in progress, one held: kept as it is", TutorialPartState::InProgress, true, true},
        {"complete, none: none made", TutorialPartState::Complete, false, false},
        {"complete, one held: the repository never clears it", TutorialPartState::Complete, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoxPart(*c.part);
        // Needed because the rebuild does not clear a tutorial box: without the reset, one made
        // for an earlier case would still be there in the "none" cases.
        Collection().TutorialBoxData.reset();
        TimedBoxData* held = nullptr;
        if (c.existing) {
            Collection().TutorialBoxData = Boxes().CreateTutorialBoxData();
            held = Collection().TutorialBoxData.get();
            // State and time are set to values that a fresh box does not have (idle, 10 s), so a
            // box that was quietly remade would show even if it landed at the same address.
            held->DurationState = DurationEntityState::InProgress;
            held->Duration = 3.5;
        }
        // An empty inventory is enough: the tutorial box depends on the tutorial's progress and
        // not on any item.
        Boxes().CreateInventoryBoxItems({});
        const TimedBoxData* box = Collection().TutorialBoxData.get();
        ASSERT_EQ(box != nullptr, c.expected);
        if (box == nullptr) continue;
        if (held != nullptr) {
            EXPECT_EQ(box, held);
            EXPECT_EQ(box->DurationState, DurationEntityState::InProgress);
            EXPECT_DOUBLE_EQ(box->Duration, 3.5);
        } else {
            EXPECT_EQ(box->DurationState, DurationEntityState::Idle);
            EXPECT_DOUBLE_EQ(box->Duration, 10.0);
        }
        // With no backend instance behind it, the tutorial box uses its configured id for all
        // three ids.
        EXPECT_EQ(box->Id, "tutorial_box");
        EXPECT_EQ(box->ItemInstanceId, "tutorial_box");
        EXPECT_EQ(box->ItemId, "tutorial_box");
        EXPECT_EQ(box->BoxType, BoxType::Tutorial);
        EXPECT_EQ(box->CourtId, std::nullopt);
        EXPECT_EQ(box->WatchedAdCount, 0);
        EXPECT_EQ(box->ConfigData(), Config().GetTutorialBoxConfigData());
    }
}

// A veteran whose tutorial file did not load must not be given the tutorial box again.
TEST_F(BoxDataRepositoryTest, WithoutTheTutorialsProgressTheTutorialBoxIsLeftAsItIs) {
    // Init makes a new set of repositories, and only the boxes are loaded afterwards. The
    // tutorial's collection therefore stays null, which the assertion confirms before the real
    // check.
    App::RepositoryContainer::Instance().Init();
    Boxes().Load();
    ASSERT_EQ(App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>()->DataCollection(),
              nullptr);
    log.Clear();
    Boxes().CreateInventoryBoxItems({Item("CommonBox", "a", Timed())});
    // Unknown progress counts as a reason not to make the box, but it does not stop the rebuild:
    // the timed box from the same call is still there, and the gap is logged once.
    EXPECT_EQ(Collection().TutorialBoxData, nullptr);
    EXPECT_EQ(TimedList().size(), 1u);
    EXPECT_EQ(Core::MissingLine::Count(log, "TutorialDataRepository"), 1);
}

TEST_F(BoxDataRepositoryTest, AConfigurationReloadIsFollowedByTheBoxesLinks) {
    Boxes().CreateInventoryBoxItems({Item("CommonBox", "a", Timed())});
    // The first rebuild ran with the box part complete and made no tutorial box; the second, after
    // the switch to Wait, makes one, so that both kinds of box have a link to follow.
    SetBoxPart(TutorialPartState::Wait);
    Boxes().CreateInventoryBoxItems({Item("CommonBox", "a", Timed())});
    Platform::Json changed = SmallBoxConfig();
    changed["TimedBoxConfigList"][0]["UnlockDuration"] = 1800;
    changed["TutorialBoxConfig"]["UnlockDuration"] = 20;
    title.Set("BoxConfig_v4", changed);
    LoadConfig();
    // No rebuild happens between the reload and these checks. ConfigData() must lead to the newly
    // loaded entry: 1800 in place of 900, and 20 in place of 10 for the tutorial box.
    ASSERT_NE(TimedList()[0]->ConfigData(), nullptr);
    EXPECT_EQ(TimedList()[0]->ConfigData()->UnlockDuration, 1800);
    EXPECT_EQ(Collection().TutorialBoxData->ConfigData()->UnlockDuration, 20);

    changed["TimedBoxConfigList"] = Platform::Json::array();
    title.Set("BoxConfig_v4", changed);
    LoadConfig();
    // The box outlives its configuration. Once the entry is gone the link is null, so callers have
    // to check it even for a box that had one when it was made.
    EXPECT_EQ(TimedList()[0]->ConfigData(), nullptr);
}

TEST_F(BoxDataRepositoryTest, TheFileHoldsPlainBoxesWithoutConfigurationAndLoadsWithoutTheSlotFullAdverts) {
    Boxes().CreateInventoryBoxItems({Item("CommonBox", "a", Timed({{"CourtId", "2"}}))});
    // This count is written to the file but does not come back: 3 is saved, and the load below
    // yields 0.
    Boxes().SetWatchedAdCountForSlotFullBox(3);
    EXPECT_EQ(Boxes().GetWatchedAdCountForSlotFullBox(), 3);
    Boxes().Save();
    std::ifstream file(folders.Player().File("Data/Common/Box.json"));
    std::stringstream text;
    text << file.rdbuf();
    Platform::Json saved = Platform::Json::parse(text.str());
    EXPECT_EQ(saved["WatchedAdCountForSlotFullBox"], 3);
    ASSERT_EQ(saved["TimedBoxDataList"].size(), 1u);
    EXPECT_EQ(saved["TimedBoxDataList"][0]["ItemInstanceId"], "a");
    EXPECT_EQ(saved["TimedBoxDataList"][0]["CourtId"], "2");
    EXPECT_FALSE(saved["TimedBoxDataList"][0].contains("ConfigData"));

    // A null entry in the file never reaches the list.
    saved["TimedBoxDataList"].insert(saved["TimedBoxDataList"].begin(), nullptr);
    // The temporary stream is closed at the end of this statement, so the edited text is
    // completely written before Load reads the file.
    std::ofstream(folders.Player().File("Data/Common/Box.json")) << saved.dump();
    Boxes().Load();
    EXPECT_EQ(Boxes().GetWatchedAdCountForSlotFullBox(), 0);
    ASSERT_EQ(TimedList().size(), 1u);
    // Index 0 is the real box: the null put in front of it was left out and did not take a place
    // in the list.
    EXPECT_EQ(TimedList()[0]->Id, "a");
    EXPECT_EQ(TimedList()[0]->CourtId, "2");
}

TEST_F(BoxDataRepositoryTest, TheFreeBoxRecordCopiesTheReadOnlyDatesOrTheSmallestDate) {
    using Backend::PlayFabPlayerDataStore;
    // Starts from a real end date, so that the smallest date found below can only come from the
    // update.
    Collection().FreeBoxData.EndDate = Platform::DateTime::FromUnixMs(NOW_MS);
    // The read-only data is a static shared pointer, and null stands for nothing received. The
    // update then resets both dates and does not keep the old ones.
    PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData.reset();
    Boxes().UpdateFreeBoxData();
    EXPECT_EQ(Collection().FreeBoxData.StartDate, Platform::DateTime::MinValue());
    EXPECT_EQ(Collection().FreeBoxData.EndDate, Platform::DateTime::MinValue());

    auto readOnly = std::make_shared<Backend::PlayFabFreeBoxPlayerReadOnlyData>();
    readOnly->StartDate = Platform::DateTime::FromUnixMs(NOW_MS - 1000);
    readOnly->EndDate = Platform::DateTime::FromUnixMs(NOW_MS + 1000);
    PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData = readOnly;
    Boxes().UpdateFreeBoxData();
    EXPECT_EQ(Collection().FreeBoxData.StartDate, readOnly->StartDate);
    EXPECT_EQ(Collection().FreeBoxData.EndDate, readOnly->EndDate);
    // Neither update marks the repository as changed, so copying the backend's dates does not by
    // itself call for a save.
    EXPECT_FALSE(Boxes().IsDirty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Data::Testing
