/*
 * Tests the container of the player's repositories from creation through loading and saving to
 * clearing, working on temporary folders and the real shipped defaults. Init creates a new set in
 * the Waiting state, Launch loads it and raises OnReady or OnFail, and saving writes the savable
 * ones. The cases cover stored files that are current, outdated or broken, a default that is
 * absent, a restart under way and a second Init. Further tests drive the shared core directly with
 * a repository that throws, and check the typed slot access through Get, Need, NeedData and
 * NeedLoaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "AppTestFakes.h"
#include "app/AppStateDataRepository.h"
#include "app/ContainerTestSupport.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositoryContainerCore.h"
#include "app/RepositoryName.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "characters/application/data/BallDataRepository.h"
#include "framework/core/KMissing.h"
#include "framework/data/KRepository.h"
#include "framework/data/KTitleDataTable.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/application/data/RewardOutboxDataRepository.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/json/Json.h"
#include "platform/storage/SettingsStore.h"

namespace Core = Tessaly::Core;
namespace Common = Tessaly::Swishvale::Common;
namespace Data = Tessaly::Swishvale::Data;
namespace KData = Tessaly::Data;
namespace Platform = Tessaly::Platform;
namespace Testing = Tessaly::Testing;
namespace App = Tessaly::Swishvale::App;
using App::RepositoryContainer;
using App::RepositoryName;
using Platform::LogCapture;
using Platform::LogLevel;
using Tessaly::Data::KRepositoryInfo;
using Tessaly::Data::KRepositoryState;

namespace {

// The 29 keys in the order in which the repositories are created and loaded. Tests compare this
// list whole with both the record list and the log, so a new or moved repository must take the
// same place here.
const std::vector<std::string> PLAYER_KEYS = {
    "AppState",    "PlayerProfile", "Currency",           "Level",      "Stats",        "Tutorial",
    "Review",      "OpponentName",  "CourtState",         "Card",       "Box",          "Offer",
    "Leaderboard", "FreeTVReward",  "MenuState",          "SeasonPass", "NoAds",        "Blacktop",
    "DezaZevor",   "DailyPass",     "DailyPassAnimation", "Character",  "DailyRewards", "Events",
    "AI",          "Tasks",         "Settings",           "Ball",       "RewardOutbox"};

// The container is one instance for the whole process, so every test begins with Init to get a set
// of its own, and takes its handlers off again at the end.
class RepositoryContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.Init();
        readyToken = container.OnReady.Add([this](Core::KEventSender sender, const Core::KEventArgs&) {
            EXPECT_EQ(sender, &container);
            ++readyCount;
            // Raised after the last repository, and only with every one loaded.
            EXPECT_EQ(container.GetRepositoryInfo(container.Get<App::RepositorySlot::RewardOutbox>())->State,
                      KRepositoryState::Succeeded);
        });
        failToken =
            container.OnFail.Add([this](Core::KEventSender, const Core::KEventArgs&) { ++failCount; });
    }
    // The handlers capture this fixture, while the container lives on after it. Left in place,
    // they would be called on a destroyed object by the next test's Launch.
    void TearDown() override {
        container.OnReady.Remove(readyToken);
        container.OnFail.Remove(failToken);
    }

    // Declared first, so the temporary folders are in place before the other members are made and
    // go back after those are gone.
    Testing::ContainerTestFolders folders;
    LogCapture log;
    RepositoryContainer& container = RepositoryContainer::Instance();
    Platform::EventToken readyToken = 0;
    Platform::EventToken failToken = 0;
    int readyCount = 0;
    int failCount = 0;
};

TEST_F(RepositoryContainerTest, AllTwentyNineLoadInOrderAndRaiseReadyOnce) {
    std::vector<std::string> keys;
    for (const KRepositoryInfo& info : container.RepositoryInfoList()) {
        keys.push_back(info.Repository->Config().Key());
        // Init has only listed the repositories so far; none has been read.
        EXPECT_EQ(info.State, KRepositoryState::Waiting);
        // FreeTVReward is the single repository that is not savable.
        EXPECT_EQ(info.Repository->Config().Savable(),
                  info.Repository->Config().Key() != RepositoryName::FreeTVReward);
    }
    EXPECT_EQ(keys, PLAYER_KEYS);
    EXPECT_FALSE(container.Ready());

    container.Launch();
    // The list shows the order of creation, the log the order in which loading really took place;
    // both must match.
    EXPECT_EQ(Testing::LoadedKeys(log, "Data/Common/"), PLAYER_KEYS);
    EXPECT_TRUE(
        std::all_of(container.RepositoryInfoList().begin(), container.RepositoryInfoList().end(),
                    [](const KRepositoryInfo& info) { return info.State == KRepositoryState::Succeeded; }));
    EXPECT_TRUE(container.Ready());
    EXPECT_TRUE(container.CheckIsReady());
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(failCount, 0);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(RepositoryContainerTest, FirstStartKeepsTheDefaultsAndWritesNothingUntilTheFirstSave) {
    container.Launch();
    // The 500 coins come from the shipped Currency default, so this number has to follow a change
    // of that asset.
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value, 500);
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->FileName, "Currency");
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->Path, "Data/Common/");
    EXPECT_TRUE(folders.PlayerFiles().empty());

    container.SaveRepositories();
    std::vector<std::string> files = folders.PlayerFiles();
    // 29 repositories less the one that is not savable.
    EXPECT_EQ(files.size(), 28u);
    EXPECT_TRUE(folders.Stored("Data/Common/Currency"));
    // Not savable: neither written nor marked for the cloud save.
    EXPECT_FALSE(folders.Stored("Data/Common/FreeTVReward"));
    EXPECT_FALSE(container.Get<App::RepositorySlot::FreeTVReward>()->IsDirty());
    EXPECT_TRUE(container.Get<App::RepositorySlot::Currency>()->IsDirty());
}

TEST_F(RepositoryContainerTest, ThePlayersCopyStaysUnderTheSameVersionAndStartsOverUnderAnother) {
    folders.Store("Data/Common/Currency",
                  R"({"Version":"1.0","FileName":"x","Path":"y","CoinData":{"Value":1234}})");
    folders.Store("Data/Common/Ball", R"({"Version":"0.9","BallUserDataList":[]})");
    container.Launch();
    // The stored version equals the shipped one, so the player's 1234 wins over the default 500.
    // GemData is absent from the stored text and reads 0.
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value, 1234);
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->GemData.Value, 0);
    // The stored text says "x"; loading puts the repository's own file name in its place.
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->FileName, "Currency");
    // Version 0.9 differs from the shipped 1.0, so the stored empty list is dropped as a whole and
    // the default's three balls take its place.
    EXPECT_EQ(container.Get<App::RepositorySlot::Ball>()->DataCollection()->BallUserDataList.size(), 3u);
    EXPECT_EQ(container.Get<App::RepositorySlot::Ball>()->DataCollection()->Version, "1.0");
}

TEST_F(RepositoryContainerTest, AMissingShippedDefaultFailsOnceAndTheRestStillLoad) {
    folders.ShipAllBut("Data/Common/Box");
    // The asset root has just changed, so the set made in SetUp is replaced before loading. The
    // handlers stay attached through this Init, which is why the counts below still work.
    container.Init();
    container.Launch();
    EXPECT_EQ(failCount, 1);
    EXPECT_EQ(readyCount, 0);
    EXPECT_FALSE(container.Ready());
    const std::vector<KRepositoryInfo>& list = container.RepositoryInfoList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string key = list[i].Repository->Config().Key();
        // Box stands in the middle of the list, so the repositories after it show that loading
        // went on past the failure.
        EXPECT_EQ(list[i].State, key == "Box" ? KRepositoryState::Failed : KRepositoryState::Succeeded)
            << key;
    }
    EXPECT_EQ(Testing::LoadedKeys(log, "Data/Common/"), PLAYER_KEYS);
}

TEST_F(RepositoryContainerTest, ACorruptPlayerFileIsKeptAsideAndTheDefaultServes) {
    // Two kinds of damage: this text is valid JSON with a word where a number belongs, the next
    // one breaks off in the middle and cannot be parsed.
    folders.Store("Data/Common/Currency", R"({"Version":"1.0","CoinData":{"Value":"lots"}})");
    folders.Store("Data/Common/MenuState", "{\"Version\":\"1.0\",\"MenuStateInfoDataList\":[{");
    container.Launch();
    EXPECT_EQ(failCount, 2);
    EXPECT_FALSE(container.Ready());
    // Failed describes the load, not the content: the collection is there and holds the shipped
    // default, so the features can go on using it.
    EXPECT_EQ(container.GetRepositoryInfo(container.Get<App::RepositorySlot::Currency>())->State, KRepositoryState::Failed);
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value, 500);
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->Path, "Data/Common/");
    EXPECT_EQ(container.Get<App::RepositorySlot::MenuState>()->DataCollection()->MenuStateInfoDataList.size(), 6u);
    // The copy must hold the player's text exactly as it was, since the save further down
    // overwrites the original file.
    EXPECT_EQ(folders.Player().Read("Data/Common/Currency.json.corrupt"),
              R"({"Version":"1.0","CoinData":{"Value":"lots"}})");
    EXPECT_TRUE(folders.Player().Exists("Data/Common/MenuState.json.corrupt"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Currency.json.corrupt"));
    // The game runs on; a feature's own save replaces the broken file, the copy stays.
    container.Get<App::RepositorySlot::Currency>()->Save();
    // The file now holds the default's 500 coins, written from memory by the repository's own
    // Save.
    EXPECT_NE(folders.ReadStored("Data/Common/Currency").find("\"Value\":500"), std::string::npos);
    EXPECT_TRUE(folders.Player().Exists("Data/Common/Currency.json.corrupt"));
}

TEST_F(RepositoryContainerTest, NothingIsSavedWhileARestartIsUnderWay) {
    container.Launch();
    bool restarting = true;
    // The container is not handed this fake; creating it is enough for its onReset answer to be
    // asked for.
    Tessaly::Swishvale::App::Testing::FakeAppController controller;
    controller.onReset = [&] { return restarting; };
    container.SaveRepositories();
    // DeInit saves as well, so both ways to the disk have to respect the restart.
    container.DeInit();
    EXPECT_TRUE(folders.PlayerFiles().empty());
    restarting = false;
    // The same call writes once the restart is over, which proves that the empty folder above came
    // from the refusal and not from having nothing to save.
    container.DeInit();
    EXPECT_TRUE(folders.Stored("Data/Common/AppState"));
}

TEST_F(RepositoryContainerTest, ASecondInitStartsANewSet) {
    container.Launch();
    ASSERT_TRUE(container.Ready());
    // An unsaved change that only the earlier set's Currency holds.
    container.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value = 777;

    // The earlier set was loaded and changed but not saved, so its 777 coins must vanish with it.
    container.Init();
    EXPECT_FALSE(container.Ready());
    std::vector<std::string> keys;
    for (const KRepositoryInfo& info : container.RepositoryInfoList()) {
        keys.push_back(info.Repository->Config().Key());
        EXPECT_EQ(info.State, KRepositoryState::Waiting)
            << "a loaded repository of the earlier set is listed";
    }
    EXPECT_EQ(keys, PLAYER_KEYS) << "only the new set is listed";
    const KRepositoryInfo* currency = container.GetRepositoryInfo(container.Get<App::RepositorySlot::Currency>());
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->Repository->Config().Key(), "Currency");
    // The new repository exists but has no collection until Launch, so code that runs between the
    // two calls has to expect null.
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection(), nullptr);

    container.Launch();
    EXPECT_TRUE(container.Ready());
    // One per Launch: the handler added in SetUp stays attached through the second Init.
    EXPECT_EQ(readyCount, 2);
    EXPECT_EQ(container.Get<App::RepositorySlot::Currency>()->DataCollection()->CoinData.Value, 500);
    container.SaveRepositories();
    // Reading the file back shows which set was saved: 777 would come from the old Currency, 500
    // from the new one.
    EXPECT_EQ(
        Platform::ParseJson(folders.ReadStored("Data/Common/Currency"))->at("CoinData").value("Value", 0),
        500)
        << "the earlier set's Currency is neither loaded nor saved";
}

TEST_F(RepositoryContainerTest, MenuStateEntriesKeepTheirKindsThroughAFile) {
    container.Launch();
    auto& entries = container.Get<App::RepositorySlot::MenuState>()->DataCollection()->MenuStateInfoDataList;
    ASSERT_EQ(entries.size(), 6u);
    // The list holds different derived types through base pointers. The cast checks that the entry
    // was built as its own type, since a plain base object would give null here.
    auto* cards = dynamic_cast<Data::MenuStateNewInfoData*>(entries[4].get());
    ASSERT_NE(cards, nullptr);
    cards->AllowShowNewIndicator = false;
    container.Get<App::RepositorySlot::MenuState>()->Save();
    const std::string text = folders.ReadStored("Data/Common/MenuState");
    // This compares exact text, so the order of the keys and the absence of spaces are part of the
    // expectation.
    EXPECT_NE(text.find(R"({"AllowShowNewIndicator":false,"Id":"CardsMenu","StateType":1})"),
              std::string::npos);

    container.Init();
    container.Launch();
    auto& reloaded = container.Get<App::RepositorySlot::MenuState>()->DataCollection()->MenuStateInfoDataList;
    ASSERT_EQ(reloaded.size(), 6u);
    // Entry 0 is of another derived type than entry 4, so the reload has to pick the type entry by
    // entry.
    EXPECT_NE(dynamic_cast<Data::MenuStateUnlockInfoData*>(reloaded[0].get()), nullptr);
    auto* again = dynamic_cast<Data::MenuStateNewInfoData*>(reloaded[4].get());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->AllowShowNewIndicator);
}

TEST_F(RepositoryContainerTest, TheLevelTableComesFromTheShippedDefaultOrTitleData) {
    // The player's file carries a stale copy of the table; it is never the source.
    folders.Store(
        "Data/Common/Level",
        R"({"Version":"1.0","PlayerLevelData":{"Level":4,"Xp":30},"LevelInfoDataList":[{"Level":1,"TargetXp":1}]})");
    container.Launch();
    const Data::LevelDataRepositoryCollection& shipped = *container.Get<App::RepositorySlot::Level>()->DataCollection();
    EXPECT_EQ(shipped.PlayerLevelData.Level, 4);
    // The player's file lists one level and the shipped table twenty. The level reached comes from
    // the file, the table from the default.
    EXPECT_EQ(shipped.LevelInfoDataList.size(), 20u);

    KData::KTitleDataTable table;
    table.Set("LevelConfig",
              Platform::Json::parse(
                  R"({"RequiredXpPerLevel":[{"Level":1,"TargetXp":80}],"RepeatingIncreaseXp":90})"));
    KData::KTitleData::SetSource(&table);
    container.Init();
    container.Launch();
    const Data::LevelDataRepositoryCollection& titled = *container.Get<App::RepositorySlot::Level>()->DataCollection();
    // Title data replaces the table as a whole: one row is left, not twenty with the first one
    // changed. Its 80 also differs from the stale 1 in the player's file.
    ASSERT_EQ(titled.LevelInfoDataList.size(), 1u);
    EXPECT_EQ(titled.LevelInfoDataList[0].TargetXp, 80);
    EXPECT_EQ(titled.LevelInfoConfigData.RepeatingIncreaseXp, 90);
    // The player's progress still comes from the stored file when the table comes from title data.
    EXPECT_EQ(titled.PlayerLevelData.Xp, 30);
    // The source is a pointer to the local table, so it is taken back before the table goes out of
    // scope.
    KData::KTitleData::SetSource(nullptr);
}

TEST_F(RepositoryContainerTest, TheHoopSideIsStoredByName) {
    container.Launch();
    container.Get<App::RepositorySlot::Settings>()->SetPlayerHoopSide(Common::HoopSide::Right);
    // The name in the file keeps stored settings readable even if the enum's numbers are
    // rearranged.
    EXPECT_NE(folders.ReadStored("Data/Common/Settings").find(R"("PlayerHoopSide":"Right")"),
              std::string::npos);
    // The block side is not set anywhere in this test; it follows from the hoop side.
    EXPECT_EQ(container.Get<App::RepositorySlot::Settings>()->GetPlayerBlockSide(), Data::BlockSide::Right);
}

TEST_F(RepositoryContainerTest, ClearEmptiesTheDataFolderAndTheSettingsStore) {
    container.Launch();
    container.SaveRepositories();
    // A file that belongs to no repository, to show that Clear empties the folder instead of
    // deleting known files.
    folders.Player().Write("loose.txt", "x");
    Platform::SettingsStore::Shared().SetInt("Music", 0);
    Platform::SettingsStore::Shared().SetString("PLAYFAB_ID", "abc");
    RepositoryContainer::Clear();
    EXPECT_EQ(folders.Player().Count(), 0);
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey("Music"));
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey("PLAYFAB_ID"));
    // Asked once more after the shared store has been reset, so that a key removed from memory but
    // still saved would show.
    Platform::SettingsStore::ResetShared();
    EXPECT_FALSE(Platform::SettingsStore::Shared().HasKey("Music"));
}

// A repository whose load or save throws, for the container's shared core.
struct ProbeCollection : Tessaly::Data::KRepositoryDataCollection {
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection)
};
// Loading always fails, because the injection step throws, while saving fails on demand. The test
// can thus place the exception in either phase.
class ThrowingRepository : public Tessaly::Data::KRepositorySingle<ProbeCollection> {
public:
    using KRepositorySingle::KRepositorySingle;
    bool ThrowOnSave = false;
    void Save() override {
        if (ThrowOnSave) throw std::runtime_error("save broke");
        KRepositorySingle::Save();
    }

protected:
    std::string OnGetPath() const override { return "Data/Common/"; }
    void OnInjectDataCollection(ProbeCollection&) override { throw std::runtime_error("inject broke"); }
};

TEST_F(RepositoryContainerTest, AnExceptionOutOfOneRepositoryNeverStopsTheOthers) {
    // An object that exists to be the sender, so the handler can check that the core raises events
    // in its owner's name and not its own.
    struct Owner : Platform::Trackable {
    } owner;
    Core::KEventHandler<> ready;
    Core::KEventHandler<> fail;
    int fails = 0;
    fail.Add([&](Core::KEventSender sender, const Core::KEventArgs&) {
        EXPECT_EQ(sender, &owner);
        ++fails;
    });
    App::RepositoryContainerCore core("TestContainer", &owner, ready, fail);
    core.Reset();
    folders.Ship("Data/Common/Probe", R"({"Version":"1"})");
    Platform::TextAssets::SetRoot(folders.Shipped().Path());
    // Both repositories use the key "Probe" and so read the same shipped file. The throwing one is
    // created first, so the other is reached only if the core carries on after the exception.
    auto* first = core.Create<ThrowingRepository>("Probe", true);
    auto* currency = core.Create<Data::CurrencyDataRepository>("Probe", true);
    core.LoadRepositories(false);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(core.GetRepositoryInfo(first)->State, KRepositoryState::Failed);
    EXPECT_EQ(core.GetRepositoryInfo(currency)->State, KRepositoryState::Succeeded);
    // A load that ended in an exception must leave no handlers behind on the repository's events.
    EXPECT_EQ(first->OnLoadSuccess().Count(), 0u);
    EXPECT_EQ(first->OnLoadFail().Count(), 0u);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "[TestContainer] - LoadRepository: Error! (Key: Probe) - Message: inject broke"));

    first->ThrowOnSave = true;
    core.SaveRepositories();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save broke"));
    // The first repository threw before writing, so this file can only come from the second one,
    // which was saved after it.
    EXPECT_TRUE(folders.Stored("Data/Common/Probe"));
}

}  // namespace

// Each slot holds the repository its row names, in the record list's place, under the enum's name
// as its key; Get answers it as that type and Need with no skip line.
TEST_F(RepositoryContainerTest, EachSlotHoldsItsOwnRepositoryInListOrder) {
    using App::RepositorySlot;
    // These checks are made at compile time. The expressions inside decltype are never run, so
    // Need neither looks anything up nor logs here.
    static_assert(std::is_same_v<decltype(container.Get<RepositorySlot::Box>()), Data::BoxDataRepository*>);
    static_assert(
        std::is_same_v<decltype(container.Get<RepositorySlot::RewardOutbox>()), Data::RewardOutboxDataRepository*>);
    static_assert(std::is_same_v<decltype(App::Need<RepositorySlot::Currency>("", "")), Data::CurrencyDataRepository*>);

    const std::vector<KRepositoryInfo>& list = container.RepositoryInfoList();
    // The loop turns list positions into enum values, which makes sense only while the list and
    // the slots have the same length and order. A repository listed out of the enum's order fails
    // below under the slot's name.
    ASSERT_EQ(list.size(), RepositoryContainer::Slots::SLOT_COUNT);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto slot = static_cast<RepositorySlot>(i);
        SCOPED_TRACE(std::string(Platform::EnumName(slot)));
        // At answers an untyped pointer. Casting to void* with dynamic_cast gives the address of
        // the complete object, which may differ from that of its base part, so the two can be
        // compared.
        EXPECT_EQ(container.At(slot), dynamic_cast<void*>(list[i].Repository));
        EXPECT_EQ(list[i].Repository->Config().Key(), Platform::EnumName(slot));
        // The key alone would not reveal a wrong class under the right name, so the object's
        // actual type is compared with the slot's row too.
        EXPECT_EQ(KData::KRepositoryDetail::ClassName(typeid(*list[i].Repository)),
                  App::SlotContainer<RepositorySlot>::Name(slot));
    }
    EXPECT_EQ(App::Need<RepositorySlot::Box>("Caller", "Step"), container.Get<RepositorySlot::Box>());
    EXPECT_EQ(App::Need<RepositorySlot::Settings>("Caller", "Step"), container.Get<RepositorySlot::Settings>());
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "BoxDataRepository"), 0);
}

// A player repository answers NeedData with its collection once the launch has loaded it;
// made but not loaded yet, the one skip line names it.
TEST_F(RepositoryContainerTest, NeedDataAnswersAPlayerCollectionOnlyOnceLoaded) {
    using App::RepositorySlot;
    static_assert(std::is_same_v<decltype(App::NeedData<RepositorySlot::Level>("", "")),
                                 Data::LevelDataRepositoryCollection*>);
    ASSERT_NE(container.Get<RepositorySlot::Level>(), nullptr);
    // Before Launch the repository exists but its collection is null. NeedData and NeedLoaded
    // treat that as missing, whereas Need answers as soon as the repository has been made.
    EXPECT_EQ(App::NeedData<RepositorySlot::Level>("Caller", "Early"), nullptr);
    EXPECT_EQ(App::NeedLoaded<RepositorySlot::RewardOutbox>("Caller", "Early"), nullptr);
    EXPECT_TRUE(log.Contains("[Caller] - Early: LevelDataRepository is missing, skipped"));
    EXPECT_TRUE(log.Contains("[Caller] - Early: RewardOutboxDataRepository is missing, skipped"));

    container.Launch();
    ASSERT_NE(container.Get<RepositorySlot::Level>()->DataCollection(), nullptr);
    EXPECT_EQ(App::NeedData<RepositorySlot::Level>("Caller", "Late"),
              container.Get<RepositorySlot::Level>()->DataCollection());
    // NeedLoaded answers the repository itself, where NeedData answers the collection inside it.
    EXPECT_EQ(App::NeedLoaded<RepositorySlot::RewardOutbox>("Caller", "Late"),
              container.Get<RepositorySlot::RewardOutbox>());
    // The one line counted is from the early call, so the late call, which succeeded, logged
    // nothing.
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "LevelDataRepository"), 1);
    EXPECT_EQ(Core::MissingLine::Count(log, "Caller", "RewardOutboxDataRepository"), 1);
}
