// The menu-state flags: the v4 migration of the player's file, the reads and writes by id and the
// level-up rule that raises the Cards and Characters badges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/CardManager.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/DezaZevorConfigDataRepository.h"
#include "characters/CharacterManagerTestSupport.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Data::MenuStateId;
using Data::MenuStateNewInfoData;
using Data::MenuStateUnlockInfoData;

// Looks the repository up through the container at each call, so it can be used only once the
// container has been set up.
Data::MenuStateDataRepository* MenuStateRepository() {
    return App::RepositoryContainer::Instance().Get<App::RepositorySlot::MenuState>();
}

// Each entry as "Id kind flag" ("CardBurnButton unlock 1", "CardsMenu new 0").
std::vector<std::string> Entries(const Data::MenuStateDataRepositoryCollection& collection) {
    std::vector<std::string> entries;
    for (const auto& entry : collection.MenuStateInfoDataList) {
        // The kind of an entry is its class, so a cast decides the text. A null entry fails both
        // casts and ends in the last branch as "null", and an entry of neither kind shows as "?",
        // so a bad list gives a readable difference instead of a crash.
        if (const auto* unlock = dynamic_cast<const MenuStateUnlockInfoData*>(entry.get()))
            entries.push_back(entry->Id + " unlock " + (unlock->DidUnlockAnimationPlay ? "1" : "0"));
        else if (const auto* fresh = dynamic_cast<const MenuStateNewInfoData*>(entry.get()))
            entries.push_back(entry->Id + " new " + (fresh->AllowShowNewIndicator ? "1" : "0"));
        else
            entries.push_back(entry ? entry->Id + " ?" : "null");
    }
    return entries;
}

// The text of a stored file and the entries expected after it is loaded, in list order.
struct StoredCase {
    const char* name;
    const char* stored;
    std::vector<std::string> expected;
};

class MenuStateMigrationTest : public ::testing::TestWithParam<StoredCase> {
protected:
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
};

// The flags a player gets by default, in the order of the loaded list. The cases refer to them by
// position: index 3 is CardBurnButton.
const std::vector<std::string> SHIPPED = {"SeasonPassButton unlock 0", "BlacktopButton unlock 0",
                                          "DezaZevorButton unlock 0",  "CardBurnButton unlock 0",
                                          "CardsMenu new 1",           "CharactersMenu new 1"};

// Works on its own copy, so SHIPPED stays as it is for the other cases. The index is not checked
// and must lie within the list.
std::vector<std::string> With(std::vector<std::string> entries, std::size_t at, const std::string& entry) {
    entries[at] = entry;
    return entries;
}

// The file has to be stored before the container loads the repository, since loading is what runs
// the migration. From a version 4 file the flag of an id that is still known is carried onto the
// default list: CardBurnButton becomes 1, "Gone" disappears and the other five keep their
// defaults. A file without a version is treated the same way. A file marked "1.0" keeps just its
// own two entries and is not filled up to six.
TEST_P(MenuStateMigrationTest, TheStoredFileLoadsIntoTheCurrentVersion) {
    const StoredCase& c = GetParam();
    folders.Store("Data/Common/MenuState", c.stored);
    App::RepositoryContainer& container = App::RepositoryContainer::Instance();
    container.Init();
    container.LoadRepository(*container.GetRepositoryInfo(MenuStateRepository()));
    const auto* collection = MenuStateRepository()->DataCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->Version.value_or(""), "5.0");
    EXPECT_EQ(Entries(*collection), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, MenuStateMigrationTest,
    ::testing::Values(
        StoredCase{
            "Version4",
            R"({"Version":"4.0","MenuStateInfoDataList":[{"Id":"CardBurnButton","DidUnlockAnimationPlay":true},
                       {"Id":"Gone","DidUnlockAnimationPlay":true}]})",
            With(SHIPPED, 3, "CardBurnButton unlock 1")},
        StoredCase{"Unversioned",
                   R"({"MenuStateInfoDataList":[{"Id":"CardBurnButton","DidUnlockAnimationPlay":true}]})",
                   With(SHIPPED, 3, "CardBurnButton unlock 1")},
        // An earlier version of this format keeps its entries, only its version changes.
        StoredCase{"Version1KeepsItsEntries",
                   R"({"Version":"1.0","MenuStateInfoDataList":[
                       {"Id":"CardsMenu","StateType":1,"AllowShowNewIndicator":false},
                       {"Id":"DezaZevorButton","StateType":0,"DidUnlockAnimationPlay":true}]})",
                   {"CardsMenu new 0", "DezaZevorButton unlock 1"}}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// "{" is cut off and cannot be parsed. The migration reports this by throwing and does not return
// a half-filled collection.
TEST(MenuStateMigrationRuleTest, AnOldFileThatIsNoJsonFailsTheMigration) {
    Data::MenuStateDataRepositoryCollection local;
    EXPECT_THROW(Data::MenuStateDataRepository::UpdateFromv4Tov5(local, "{"), std::runtime_error);
}

// The manager over the shipped flags, with the level, card, card-burn (unlock level 6),
// DezaZevor (unlock level 5) and character managers; skyhook_sam opens at level 4.
class MenuStateManagerTest : public CharacterManagerTest {
protected:
    // The unlock levels are written before the managers that use them are added. The menu-state
    // manager comes last, when the others it depends on are in place, and the counter is attached
    // after it is made, so `raised` starts at 0 for the test.
    void SetUp() override {
        CharacterManagerTest::SetUp();
        auto burn = std::make_shared<Backend::PlayFabCardBurnConfigData>();
        burn->UnlockLevel = 6;
        Backend::PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData = std::move(burn);
        App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::DezaZevorConfig>()
            ->DataCollection()
            ->UnlockLevel = 5;
        Add<App::AppManagerSlot::Card>();
        Add<App::AppManagerSlot::CardBurn>();
        Add<App::AppManagerSlot::DezaZevor>();
        Start();
        menuState = Add<App::AppManagerSlot::MenuState>();
        menuState->OnNewIndicatorUpdatedEvent.Add(
            [this](Core::KEventSender, const Core::KEventArgs&) { ++raised; });
    }
    void TearDown() override {
        // The title data is static and would otherwise reach the next test.
        Backend::PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData.reset();
        CharacterManagerTest::TearDown();
    }

    // Writes the flag straight into the record, without a save and without an event, so it can
    // prepare a state and leave `raised` alone. The entry's class decides which flag is meant. An
    // unknown id gives null, both casts fail and nothing is written.
    void SetFlag(const char* id, bool value) {
        auto* entry = menuState->GetMenuStateInfoData(id);
        if (auto* unlock = dynamic_cast<MenuStateUnlockInfoData*>(entry))
            unlock->DidUnlockAnimationPlay = value;
        if (auto* fresh = dynamic_cast<MenuStateNewInfoData*>(entry)) fresh->AllowShowNewIndicator = value;
    }
    // The level manager's level-up event, as a match's experience raises it.
    void LevelUpTo(int value) {
        // The level is stored before the event goes out, so a handler that reads the current level
        // instead of the event's value also sees the new one.
        SetPlayerLevel(value);
        level->OnLevelIncreasedEvent.Raise(level, Application::Managers::LevelIncreasedEventArgs(value));
    }

    Application::Managers::MenuStateManager* menuState = nullptr;
    int raised = 0;
};

// The answers for a missing id are the quiet ones: an unlock animation counts as played and no
// badge is shown. A wrong id therefore never starts an animation or lights a badge.
TEST_F(MenuStateManagerTest, ReadsAnswerByTheEntrysKindAndAMissingIdReadsAsPlayedWithoutBadge) {
    EXPECT_FALSE(menuState->DidUnlockAnimationPlayed(MenuStateId::CardBurnButton));
    EXPECT_TRUE(menuState->AllowShowNewIndicator(MenuStateId::CardsMenu));
    // An entry of the other kind answers as a missing one.
    EXPECT_TRUE(menuState->DidUnlockAnimationPlayed(MenuStateId::CardsMenu));
    EXPECT_FALSE(menuState->AllowShowNewIndicator(MenuStateId::CardBurnButton));
    EXPECT_TRUE(menuState->DidUnlockAnimationPlayed("NoSuchButton"));
    EXPECT_FALSE(menuState->AllowShowNewIndicator("NoSuchMenu"));
    EXPECT_EQ(menuState->GetMenuStateInfoData("NoSuchMenu"), nullptr);

    // Writes to a missing id or the other kind change and raise nothing.
    const std::string before = Platform::JsonCodec::ToText(*MenuStateRepository()->DataCollection());
    // The whole collection is compared as text before and after, so a write that hits any other
    // entry is noticed too.
    menuState->MenuStateUnlockAnimationPlayed("NoSuchButton");
    menuState->MenuStateUnlockAnimationPlayed(MenuStateId::CardsMenu);
    menuState->MenuStateUpdateNewIndicator(MenuStateId::CardBurnButton, true);
    menuState->MenuStateNewIndicatorShown("NoSuchMenu");
    EXPECT_EQ(Platform::JsonCodec::ToText(*MenuStateRepository()->DataCollection()), before);
    EXPECT_EQ(raised, 0);
}

TEST_F(MenuStateManagerTest, WritesSaveAndAnUnlockStaysPlayed) {
    menuState->MenuStateUnlockAnimationPlayed(MenuStateId::DezaZevorButton);
    EXPECT_TRUE(menuState->DidUnlockAnimationPlayed(MenuStateId::DezaZevorButton));
    // Read back from the data folder: the manager must have saved by itself, because the test
    // never asks for a save.
    const Platform::Json saved = Platform::ParseJson(folders.ReadStored("Data/Common/MenuState")).value();
    bool found = false;
    for (const auto& entry : saved["MenuStateInfoDataList"])
        if (entry["Id"] == "DezaZevorButton") {
            // Without this mark a file that lacks the entry would pass, since no check inside the
            // loop would run. StateType 0 is the unlock kind; a badge entry is stored with 1.
            found = true;
            EXPECT_EQ(entry["StateType"], 0);
            EXPECT_EQ(entry["DidUnlockAnimationPlay"], true);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(raised, 0) << "an unlock flag raises no badge event";
}

// There is no shortcut for an unchanged flag: the badge is already off, yet the call writes the
// file and raises the event once.
TEST_F(MenuStateManagerTest, ClearingABadgeThatIsOffStillSavesAndRaises) {
    SetFlag(MenuStateId::CardsMenu, false);
    menuState->MenuStateNewIndicatorShown(MenuStateId::CardsMenu);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(menuState->AllowShowNewIndicator(MenuStateId::CardsMenu));
    // Only CardsMenu can put this text into the file here, because the other badge entry,
    // CharactersMenu, is on by default.
    EXPECT_NE(folders.ReadStored("Data/Common/MenuState").find("\"AllowShowNewIndicator\":false"),
              std::string::npos);
}

// The badges expected after a level-up and the number of badge events, one for each badge raised.
struct LevelUpCase {
    const char* name;
    int level;
    bool cards;
    bool characters;
    int raised;
};

class MenuStateLevelUpTest : public MenuStateManagerTest,
                             public ::testing::WithParamInterface<LevelUpCase> {};

// Both badges are on by default, so they are switched off first to make a raise visible. Level 4
// opens a card and skyhook_sam, which gives two events. Level 7 opens a card only and gives one,
// and level 11 opens nothing, so both flags stay off.
TEST_P(MenuStateLevelUpTest, ALevelUpRaisesTheBadgesOfWhatItOpens) {
    const LevelUpCase& c = GetParam();
    SetFlag(MenuStateId::CardsMenu, false);
    SetFlag(MenuStateId::CharactersMenu, false);
    LevelUpTo(c.level);
    EXPECT_EQ(menuState->AllowShowNewIndicator(MenuStateId::CardsMenu), c.cards);
    EXPECT_EQ(menuState->AllowShowNewIndicator(MenuStateId::CharactersMenu), c.characters);
    EXPECT_EQ(raised, c.raised);
}

// The shipped cards open at 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10; only level 11 opens no card.
INSTANTIATE_TEST_SUITE_P(Levels, MenuStateLevelUpTest,
                         ::testing::Values(LevelUpCase{"CardAndCharacter", 4, true, true, 2},
                                           LevelUpCase{"CardsOnly", 7, true, false, 1},
                                           LevelUpCase{"Nothing", 11, false, false, 0}),
                         [](const ::testing::TestParamInfo<LevelUpCase>& info) {
                             return std::string(info.param.name);
                         });

// Shows that the card-burn level counts by itself. Level 6 normally opens a card as well, which
// would raise the same badge and hide the rule.
TEST_F(MenuStateManagerTest, TheCardBurnLevelRaisesTheCardsBadgeWithoutACardOpeningThere) {
    // No card opens at 6 here, only card burning.
    auto& configs = App::ConfigRepositoryContainer::Instance()
                        .Get<App::ConfigRepositorySlot::CardConfig>()
                        ->DataCollection()
                        ->CardConfigDataList;
    // Moves such a card to level 12, so reaching 6 leaves the unlock level of CardBurnManager as
    // the only reason for the badge.
    for (auto& config : configs)
        if (config->UnlockLevel == 6) config->UnlockLevel = 12;
    SetFlag(MenuStateId::CardsMenu, false);
    LevelUpTo(6);
    EXPECT_TRUE(menuState->AllowShowNewIndicator(MenuStateId::CardsMenu));
    // One event only: no character opens at 6, so the Characters badge is not raised with it.
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
