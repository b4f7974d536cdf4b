/*
 * Prepares the repositories, managers and clock that opponent tests run on, and hands out direct
 * access to the loaded tables. SetUp fills the player and configuration repositories first, then
 * creates the managers that work on them, and ends with a level 1 player who has no matches behind
 * them. The accessors return references into the collections held by the container singletons, so
 * a test edits a table in place and then calls Generate to have the opponent manager work from it.
 * They dereference the collections unchecked and are therefore for use after SetUp.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/launch/GameHarness.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "events/application/data/BlacktopConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "game/application/data/OpponentNameConfigDataRepository.h"
#include "game/application/data/OpponentNameDataRepository.h"
#include "game/application/data/OpponentStatsConfigDataRepository.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/application/data/StatsDataRepository.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {

// The game's init scene without a backend (OfflineGameTest) over a fresh data folder, with
// the shipped defaults of the player files and configurations the opponent, the current-match
// look-ups and the match results read loaded anew; a card manager built over them; an opponent
// manager drawing from a seeded generator of the test's own. The clock stands still and the
// log is captured. Tests write the tables they need over the defaults.
class OpponentFixture : public Swishvale::Testing::OfflineGameTest {
protected:
    using Slot = App::AppManagerSlot;

    void SetUp() override {
        // Seeds the static generator too, apart from the fixture's own `random`, so that draws
        // from either one repeat from run to run.
        Platform::Random::SetSeed(7);
        Platform::Clock::SetManual(1'714'557'600'000);

        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        // The container is a singleton and outlives a single test, so it is initialised again
        // before any repository is fetched from it.
        players.Init();
        // Only the repositories named here are loaded. A test that needs another player file has
        // to load it itself, in the same way: LoadRepository takes the container's info record,
        // which is looked up from the repository pointer.
        for (Tessaly::Data::IKRepository* repository : std::vector<Tessaly::Data::IKRepository*>{
                 players.Get<App::RepositorySlot::Level>(), players.Get<App::RepositorySlot::Stats>(), players.Get<App::RepositorySlot::PlayerProfile>(), players.Get<App::RepositorySlot::OpponentName>()})
            players.LoadRepository(*players.GetRepositoryInfo(repository));
        App::ConfigRepositoryContainer& configs = App::ConfigRepositoryContainer::Instance();
        configs.Init();
        // As with the player files, a configuration missing from this list is not loaded by the
        // fixture; add it here before giving it an accessor below.
        for (Tessaly::Data::IKRepository* repository : std::vector<Tessaly::Data::IKRepository*>{
                 configs.Get<App::ConfigRepositorySlot::AIShotConfig>(), configs.Get<App::ConfigRepositorySlot::AILevelCourtConfig>(), configs.Get<App::ConfigRepositorySlot::OpponentNameConfig>(),
                 configs.Get<App::ConfigRepositorySlot::OpponentStatsConfig>(), configs.Get<App::ConfigRepositorySlot::CourtConfig>(), configs.Get<App::ConfigRepositorySlot::CharacterConfig>(),
                 configs.Get<App::ConfigRepositorySlot::CardConfig>(), configs.Get<App::ConfigRepositorySlot::BlacktopConfig>(), configs.Get<App::ConfigRepositorySlot::AICharacterConfig>(),
                 configs.Get<App::ConfigRepositorySlot::BallConfig>()})
            configs.LoadRepository(*configs.GetRepositoryInfo(repository));
        // Samples the last repository of each list. A null collection ends SetUp here, and
        // GoogleTest then skips the test body, so the failure shows up as a load problem and not
        // as a crash in an accessor.
        ASSERT_NE(players.Get<App::RepositorySlot::OpponentName>()->DataCollection(), nullptr);
        ASSERT_NE(configs.Get<App::ConfigRepositorySlot::BallConfig>()->DataCollection(), nullptr);

        // Comes after the loads because Build works on the loaded tables. The container takes
        // ownership of both managers.
        managers->Set<Slot::Card>(std::make_unique<Application::Managers::CardManager>());
        managers->Get<Slot::Card>()->Build();
        managers->Set<Slot::Opponent>(std::make_unique<Application::Managers::OpponentManager>(random));
        opponent = managers->Get<Slot::Opponent>();

        // Sets the starting point explicitly, so that tests do not depend on the level or the
        // career found in the shipped defaults.
        SetPlayerLevel(1);
        SetCareer(0, 0, 0);
    }

    static Data::AIShotConfigDataCollection& Shots() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::AIShotConfig>()->DataCollection();
    }
    static Data::AILevelCourtConfigDataCollection& Levels() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::AILevelCourtConfig>()->DataCollection();
    }
    static Data::OpponentStatsConfigDataCollection& OpponentStats() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::OpponentStatsConfig>()->DataCollection();
    }
    static Data::CharacterConfigDataRepositoryCollection& Characters() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>()->DataCollection();
    }
    // One rule inside the AI character configuration, not a collection of its own; editing it
    // leaves the rest of that configuration as loaded.
    static Data::PremiumCharacterSelectionConfig& PremiumRule() {
        return App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::AICharacterConfig>()
            ->DataCollection()
            ->PremiumCharacterSelectionConfigData;
    }
    // The configured names. This list belongs to the configurations, whereas UsedNames below
    // belongs to the player's own files, so changing one does not touch the other.
    static std::vector<std::string>& NameList() {
        return App::ConfigRepositoryContainer::Instance()
            .Get<App::ConfigRepositorySlot::OpponentNameConfig>()
            ->DataCollection()
            ->OpponentNameConfigData.NameList;
    }
    static std::vector<std::string>& UsedNames() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::OpponentName>()
            ->DataCollection()
            ->OpponentNameSelectedDataList;
    }
    static Data::CourtConfigDataRepositoryCollection& Courts() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CourtConfig>()->DataCollection();
    }

    // Writes straight into the loaded data without going through a manager. The other fields of
    // PlayerLevelData keep their values.
    static void SetPlayerLevel(int level) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Level>()->DataCollection()->PlayerLevelData.Level = level;
    }
    static void SetPlayerName(const std::string& name) {
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::PlayerProfile>()->DataCollection()->PlayerProfileData.Name = name;
    }
    // The career match count and the current streaks.
    static void SetCareer(int matches, int winStreak, int loseStreak) {
        // The three values are stored as given, with no check that they agree. SetCareer(5, 2, 0)
        // describes five matches with the last two won; keeping one of the streaks at 0 is up to
        // the caller.
        Data::StatsData& stats = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Stats>()->DataCollection()->StatsData;
        stats.CareerData.TotalMatchCount = matches;
        stats.RecentData.WinStreak = winStreak;
        stats.RecentData.LoseStreak = loseStreak;
    }
    // Court `courtId` rolls only `level` for every player.
    static void OnlyLevel(const std::string& courtId, int level) {
        // Emptied so that no range entry is left beside the fixed level set next.
        Levels().AILevelRangeCourtConfigDataList.clear();
        // Replaces the whole list, so calls do not add up: after OnlyLevel("1", 3) and then
        // OnlyLevel("2", 5), the only row left is court "2" with level 5.
        Levels().AILevelCourtConfigDataList = {{courtId, {{level, 1.0f}}}};
    }

    const Data::OpponentInfo& Generate(const std::string& courtId = "1", int playerWinStreak = 0,
                                       int minLevel = 1) {
        opponent->CreateOpponentInfo(courtId, playerWinStreak, minLevel);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // void functions.
        EXPECT_NE(opponent->OpponentInfo(), nullptr);
        // Refers to the manager's own record. Copy what you need before calling Generate again if
        // two opponents are to be compared.
        return *opponent->OpponentInfo();
    }

    // GoogleTest builds a new fixture object for each test, so this generator starts from the same
    // seed each time, whatever ran before.
    Platform::Random random{20261228};
    // Borrowed from the manager container, and null until SetUp has filled the slot.
    Application::Managers::OpponentManager* opponent = nullptr;
};

}  // namespace Tessaly::Swishvale::Matchmaking::Testing
