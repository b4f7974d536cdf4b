#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/ConfigRepositoryContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "passes/application/data/TasksConfigDataRepository.h"
#include "passes/application/data/TasksDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data::Testing {

// The local clock is UTC+01:00; "now" is 2026-03-10 12:00 local (11:00Z).
inline constexpr int LOCAL_OFFSET_MINUTES = 60;
inline constexpr std::int64_t NOW_MS = 1'773'140'400'000;

// The text of a shipped title-data file.
inline std::string ShippedTitleData(const std::string& key) {
    std::ifstream file(::Tessaly::Platform::TextAssets::ShippedRoot() + "/backend/TitleData/" + key +
                       ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A "TasksConfig_v2" of `initial` initial groups, `looping` looping groups and `bigRewards` big
// rewards (gold 10 × index + 10). Group n holds the engagement mission "play" plus "e<n>" for
// initial groups and "l<n>" for looping ones; each of those is a PlayMatch mission of 3.
inline std::string MissionsTitleData(int initial, int looping, int bigRewards) {
    using Platform::Json;
    Json engagement = Json::array();
    auto mission = [](const std::string& id) {
        return Json{
            {"Id", id},
            {"TaskSubType", "PlayMatch"},
            {"RequiredValue", 3},
            {"TaskDescription", "Play {0} matches"},
            {"RewardConfigList", Json::array({{{"RewardType", "VC"}, {"Value", 10}, {"VCType", "GO"}}})}};
    };
    engagement.push_back(mission("play"));
    auto groups = [&](const char* prefix, int count) {
        Json list = Json::array();
        for (int n = 0; n < count; ++n) {
            const std::string id = prefix + std::to_string(n);
            engagement.push_back(mission(id));
            list.push_back({{"MissionsDayIndex", n}, {"EngagementMissionIdList", Json::array({"play", id})}});
        }
        return list;
    };
    Json container = {
        {"RewardMultiplier", 2},
        {"RewardDayMinClamp", 3},
        {"RewardDayClamp", 10},
        {"MissionEngagementTypeCountDataList", Json::array({{{"EngagementType", 0}, {"Count", 2}}})},
        {"InitialMissionsIdConfigList", groups("e", initial)},
        {"LoopingMissionsIdConfigList", groups("l", looping)}};
    Json big = Json::array();
    for (int n = 0; n < bigRewards; ++n)
        big.push_back({{"RewardType", "VC"}, {"Value", 10 * n + 10}, {"VCType", "GM"}});
    container["BigRewardConfigDataList"] = big;
    container["EngagementMissionConfigDataList"] = engagement;
    return Json{{"MissionConfigDataContainer", container}}.dump();
}

// The real shipped defaults in a fresh data folder, a manual clock at NOW_MS on UTC+01:00, the
// given title data in the title-data store, and the containers loaded as the launch loads them
// (configs first).
class TasksDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Clock::SetManual(NOW_MS);
        Platform::Clock::SetLocalOffsetMinutes(LOCAL_OFFSET_MINUTES);
    }

    // Stores the title data and loads both containers.
    void Launch(const std::string& tasksConfig, std::map<std::string, std::string> more = {}) {
        more["TasksConfig_v2"] = tasksConfig;
        Backend::PlayFabTitleDataStore::Save(&more);
        App::ConfigRepositoryContainer::Instance().Init();
        App::ConfigRepositoryContainer::Instance().Launch();
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
    }

    // Saves the tasks, moves the clock by `days` and loads them again.
    void ReloadAfterDays(double days) {
        Tasks().Save();
        Platform::Clock::Jump(days * 86400.0);
        Tasks().Load();
    }

    TasksDataRepository& Tasks() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tasks>();
    }
    TasksDataRepositoryCollection& Stored() { return *Tasks().DataCollection(); }
    const TasksConfigDataRepository& Config() {
        return *App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::TasksConfig>();
    }

    static Platform::DateTime Today() { return Platform::DateTime::Today(); }
    // Whole days from 0001-01-01 to today.
    static int DayNumber() { return WholeDaysBetween(Platform::DateTime::MinValue(), Today()); }

    Tessaly::Testing::ContainerTestFolders folders;
    Platform::LogCapture log;
};

}  // namespace Tessaly::Swishvale::Data::Testing
