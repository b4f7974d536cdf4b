/*
 * Gives the character tests a launch of the real repository containers on test data. The fixture
 * ships default files into a folder, offers a small character configuration as title data and then
 * starts the configuration container before the player's, since player records link to
 * configurations. Tests change the title data or pass a saved file before loading, then reach the
 * repositories through static accessors. The containers are single shared instances, so state is
 * renewed by loading again, and the title source is taken away at the end of each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Swishvale::Data::Testing {

// A small "CharacterConfig_v4". Defaults: "free" (no price, boosts CleanShot), "priced" (GO
// 500 from level 4), "pricey" (GM 40 from level 6), "plain" (no price, its Rookie period
// boosts nothing). Premiums: "star" (Rookie 2 levels, AllStar 3) and "comet" (Rookie only).
inline Platform::Json SmallCharacterConfig() {
    // The tests rely on these numbers, so a change here reaches into both test files. In each
    // period TotalLevelAmount equals the number of level costs, and of values in each boost. The
    // total level runs on across periods: "star" has 2 Rookie levels, so AllStar 1 is total 3 and
    // AllStar 2 is total 4. Rarity is given once as a name and once as a number to cover both
    // forms.
    return Platform::Json::parse(R"({
        "RequiredLevelToUnlock": 3,
        "DefaultCharacterConfigDataList": [
            {"Id": "free", "CardId": "character_free", "Name": "Free", "Type": 0, "UnlockLevel": 1,
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 3,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "CleanShot", "Type": "Duration", "BoostValueList": [1, 2, 3], "MaxValue": 11}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 0, "GoldAmount": 10}, {"CardAmount": 0, "GoldAmount": 20},
                    {"CardAmount": 0, "GoldAmount": 30}]}]},
            {"Id": "priced", "CardId": "character_priced", "Name": "Priced", "Type": 0, "UnlockLevel": 4,
             "CharacterPurchaseRequirementsConfigData": {"VCType": "GO", "Amount": 500},
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 2,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "SlowMo", "Type": "Duration", "BoostValueList": [1, 2], "MaxValue": 10}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 0, "GoldAmount": 10}, {"CardAmount": 0, "GoldAmount": 20}]}]},
            {"Id": "pricey", "CardId": "character_pricey", "Name": "Pricey", "Type": 0, "UnlockLevel": 6,
             "CharacterPurchaseRequirementsConfigData": {"VCType": "GM", "Amount": 40},
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 2,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Pistons", "Type": "Effect", "BoostValueList": [0.1, 0.2], "MaxValue": 8.2}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 0, "GoldAmount": 10}, {"CardAmount": 0, "GoldAmount": 20}]}]},
            {"Id": "plain", "CardId": "character_plain", "Name": "Plain", "Type": 0, "UnlockLevel": 1,
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 1, "CharacterPowerUpCardBoostConfigDataList": [],
                 "CharacterLevelUpRequirementsConfigDataList": [{"CardAmount": 0, "GoldAmount": 0}]}]}],
        "PremiumCharacterConfigDataList": [
            {"Id": "star", "CardId": "card_star", "Name": "Star", "Type": 1, "UnlockLevel": 2, "Rarity": "Rare",
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 2,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Magnet", "Type": "Duration", "BoostValueList": [1, 2], "MaxValue": 10}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 2, "GoldAmount": 10}, {"CardAmount": 4, "GoldAmount": 20}]},
                {"Period": "AllStar", "TotalLevelAmount": 3,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "Magnet", "Type": "Duration", "BoostValueList": [3, 4, 5], "MaxValue": 13},
                    {"PowerUpCardId": "Gravity", "Type": "Effect", "BoostValueList": [0.1, 0.2, 0.3], "MaxValue": 8.3}],
                 "CharacterLevelUpRequirementsConfigDataList": [
                    {"CardAmount": 6, "GoldAmount": 30}, {"CardAmount": 8, "GoldAmount": 40},
                    {"CardAmount": 10, "GoldAmount": 50}]}]},
            {"Id": "comet", "CardId": "card_comet", "Name": "Comet", "Type": 1, "UnlockLevel": 5, "Rarity": 3,
             "CharacterPeriodConfigDataList": [
                {"Period": "Rookie", "TotalLevelAmount": 1,
                 "CharacterPowerUpCardBoostConfigDataList": [
                    {"PowerUpCardId": "XLarge", "Type": "Effect", "BoostValueList": [0.5], "MaxValue": 8.5}],
                 "CharacterLevelUpRequirementsConfigDataList": [{"CardAmount": 3, "GoldAmount": 30}]}]}]})");
}

// Ships the real defaults into the folders, but a "Character" file holding only its version
// (the shipped one names the shipped characters).
inline void ShipVersionOnlyCharacterFile(const Tessaly::Testing::ContainerTestFolders& folders) {
    Platform::TextAssets::SetRoot("");
    // Leaves the "Character" file out, so the one shipped next is the only default of that name.
    folders.ShipAllBut("Data/Common/Character");
    // Version 2.0 is the current one, so a first start from this file goes through no migration.
    folders.Ship("Data/Common/Character", R"({"Version": "2.0"})");
}

// The real shipped defaults (with a version-only "Character" file) in a fresh data folder, the
// small character configuration as title data, and the launch's order: the configuration
// repositories, then the player's.
class CharacterDataTest : public ::testing::Test {
protected:
    // Only prepares files and title data. Nothing is loaded yet, which lets a test still replace a
    // title value or write a saved file before it calls LoadConfig or Load.
    void SetUp() override {
        ShipVersionOnlyCharacterFile(folders);
        title.Set("CharacterConfig_v4", SmallCharacterConfig());
        // Passes the address of the member, so a later title.Set on the same table is seen by the
        // next load.
        Tessaly::Data::KTitleData::SetSource(&title);
    }
    // A fresh data folder inside a case loop, set up the same way.
    void Fresh(const Tessaly::Testing::ContainerTestFolders& fresh) {
        // The folder belongs to the caller, who has to keep it alive until the checks of that pass
        // are done.
        ShipVersionOnlyCharacterFile(fresh);
        Tessaly::Data::KTitleData::SetSource(&title);
    }
    // The source is static and would outlive the fixture. Without this it would point to a
    // destroyed table once the test is over.
    void TearDown() override { Tessaly::Data::KTitleData::SetSource(nullptr); }

    void LoadConfig() {
        // Init comes before Launch on an instance shared by the whole process; calling both again
        // is how a test loads anew.
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
    }
    // Both containers, with the player's saved "Character" file when one is given.
    CharacterDataRepositoryCollection& Load(const std::string& saved = "") {
        // An empty text means that nothing is written, not that the file is emptied: a file saved
        // earlier in the test stays and is loaded again.
        if (!saved.empty()) {
            // Has to be on disk before the launch below reads it. EXPECT is used because ASSERT
            // returns without a value and does not compile in a function that returns one.
            EXPECT_TRUE(Platform::AtomicFile::WriteText(
                Platform::DataFolder::Join("Data/Common/Character.json"), saved));
        }
        // The configurations go first: the player's launch creates missing records from them and
        // links the records to them.
        LoadConfig();
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        EXPECT_NE(Characters().DataCollection(), nullptr);
        // Refers to the repository's own collection, so a test that changes it changes what the
        // next Save writes.
        return *Characters().DataCollection();
    }

    // Asks the container on each call instead of keeping a pointer, so it also holds after the
    // containers were set up again.
    static CharacterDataRepository& Characters() { return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Character>(); }
    static CharacterConfigDataRepository& Config() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
    }
    // Separate from Config, as the packs have their own title key and repository.
    static CharacterCardPackConfigDataRepository& PackConfig() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterCardPackConfig>();
    }
    // Counts lines, not occurrences: a line that holds the fragment twice adds 1. Lines of other
    // levels are left out, so a test can require that something was told as a warning exactly
    // once.
    int Warnings(const std::string& fragment) const {
        int count = 0;
        for (const Platform::LogLine& line : log.Lines())
            if (line.level == Platform::LogLevel::Warning && line.text.find(fragment) != std::string::npos)
                ++count;
        return count;
    }

    // GoogleTest builds a new fixture for each test, so folder, log and title table start new each
    // time. They exist before SetUp and are destroyed after TearDown.
    Tessaly::Testing::ContainerTestFolders folders;
    // Captures from the construction of the fixture on, so lines of every load in the test add up
    // until Clear is called.
    Platform::LogCapture log;
    Tessaly::Data::KTitleDataTable title;
};

}  // namespace Tessaly::Swishvale::Data::Testing
