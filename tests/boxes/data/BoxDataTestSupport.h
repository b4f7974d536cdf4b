/*
 * Supplies a fixture that feeds a hand-written box configuration through the title data into the
 * real repositories, so tests see what the game's own loading makes of it. The JSON goes into a
 * title table, the table becomes the source of the title data, and the containers are then
 * initialised and launched over it. Tests read the result through short accessors that dereference
 * what the containers hold, so these work once the set-up has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataTable.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"

namespace Tessaly::Swishvale::Data::Testing {

// 2023-11-14T22:13:20Z.
inline constexpr std::int64_t NOW_MS = 1'700'000'000'000;

// A small "BoxConfig_v4": two timed boxes (OddBox configured as a store type), one store box,
// the tutorial box, one free box.
inline Platform::Json SmallBoxConfig() {
    // Parsed afresh on each call and returned by value, so a test may edit its copy, put it into
    // the title table and load again without touching other tests.
    return Platform::Json::parse(R"({
        "RequiredLevelForLastBoxSlot": 7, "MaxInventoryBoxCount": 3,
        "PriceConfig": {"PriceUpdateInterval": 30, "InstantUnlockSlotFullPricePercentage": 90,
                        "InstantUnlockActiveProcessPricePercentage": 70,
                        "BoxPriceDurationValueConfigList": [{"Duration": 600, "Value": 5}, {"Duration": 3600, "Value": 18}]},
        "RequiredAdByRarityConfig": {"Common": 1, "Rare": 2},
        "TimedBoxConfigList": [
            {"Id": "CommonBox", "Name": "Common Box", "BoxType": "Timed", "Rarity": "Common", "UnlockDuration": 900,
             "VCType": "GM", "InstantUnlockBasePrice": 6,
             "PrizeDropRateConfigList": [{"CurrencyRewards": [{"VCType": "GO", "MinAmount": 40, "MaxAmount": 80}],
                                          "CardRewards": {"TotalCardCount": 3, "UniqueCardCount": 2,
                                                          "DropRates": [{"Rarity": "Common", "Percentage": 100}]}}]},
            {"Id": "OddBox", "Name": "Odd Box", "BoxType": "Default", "Rarity": "Rare", "UnlockDuration": 60,
             "VCType": "GM", "InstantUnlockBasePrice": 2, "PrizeDropRateConfigList": []}],
        "DefaultBoxConfigList": [
            {"Id": "StoreRareBox", "Name": "Rare", "BoxType": "Default", "Rarity": "Rare", "VCType": "GM", "Price": 50,
             "PrizeDropRateConfigList": []}],
        "TutorialBoxConfig": {"Id": "tutorial_box", "Name": "Tutorial", "BoxType": "Tutorial", "Rarity": "Common",
                              "UnlockDuration": 10, "VCType": "GM", "InstantUnlockBasePrice": 4,
                              "PrizeDropRateConfigList": []},
        "FreeBoxConfigData": {"Duration": 14400,
                              "FreeBoxConfigList": [{"Id": "FreeGoldBox", "BoxType": "Free",
                                                     "PrizeDropRateConfig": {"CurrencyRewards": [], "CardRewards": {}}}],
                              "DropRates": [{"CourtId": "1", "DropRate": [{"Id": "FreeGoldBox", "Percentage": 100}]}]}})");
}

// The real shipped defaults in a fresh data folder, the given title data, a manual clock at
// NOW_MS, and both repository containers loaded as the launch loads them.
class BoxDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is fixed before anything loads, so times read while loading come from NOW_MS
        // and not from the machine.
        Platform::Clock::SetManual(NOW_MS);
        title.Set("BoxConfig_v4", SmallBoxConfig());
        // The title data is handed the address of a fixture member, which has to be in place
        // before the containers launch.
        Tessaly::Data::KTitleData::SetSource(&title);
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        LoadConfig();
    }
    // The table is destroyed with the fixture, after this call; a source left set would point at a
    // dead object in the next test.
    void TearDown() override { Tessaly::Data::KTitleData::SetSource(nullptr); }

    // Kept apart from the set-up so that a test can change the title table and run the
    // configuration load a second time.
    void LoadConfig() {
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
    }

    BoxDataRepository& Boxes() { return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>(); }
    BoxDataRepositoryCollection& Collection() { return *Boxes().DataCollection(); }
    const BoxConfigDataRepository& Config() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    }
    const BoxConfigDataCollection& ConfigCollection() { return *Config().DataCollection(); }

    // Members are built in this order before the set-up runs and destroyed in reverse, so the
    // folders exist before the first load and outlast the log capture and the title table.
    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
    Tessaly::Data::KTitleDataTable title;
};

}  // namespace Tessaly::Swishvale::Data::Testing
