#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/GetLeaderboardResultData.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "common/LeaderboardData.h"
#include "events/application/LeaderboardManager.h"
#include "events/application/data/LeaderboardConfigDataRepository.h"
#include "events/application/data/LeaderboardDataRepository.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "lobby/presentation/LobbySceneTestSupport.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/analytics/AnalyticService.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"

// The leaderboard screens over the game's app-wide objects without a backend (the lobby
// loaded when a test asks): the logged-in player "PLAYER" named "Me" locally, the shipped
// leaderboard configs on the leaderboard records, analytics recorded, the leaderboard
// manager's backend answers given by the test, entries and reward tables made to measure,
// and a 1920 x 1080 canvas to place a screen on.
namespace Tessaly::Swishvale::Testing {

inline constexpr const char* PLAYER = "PLAYER";
inline constexpr const char* PLAYER_NAME = "Me";

inline Data::LeaderboardEntryData Entry(int position, std::string id, int stat, std::string name = "") {
    Data::LeaderboardEntryData entry;
    entry.Position = position;
    entry.PlayFabId = std::move(id);
    entry.StatValue = stat;
    entry.DisplayName = name.empty() ? "Name" + std::to_string(position) : std::move(name);
    return entry;
}

// Entries at positions [first, last], ids "P{position}", values falling with the position.
inline std::vector<Data::LeaderboardEntryData> Entries(int first, int last) {
    std::vector<Data::LeaderboardEntryData> list;
    for (int p = first; p <= last; ++p) list.push_back(Entry(p, "P" + std::to_string(p), 1000 - p));
    return list;
}

struct RewardRow {
    int min;
    int max;
    int amount;
};
inline std::vector<std::unique_ptr<Data::LeaderboardRewardData>> Rewards(const std::vector<RewardRow>& rows) {
    std::vector<std::unique_ptr<Data::LeaderboardRewardData>> table;
    for (const RewardRow& row : rows) {
        auto reward = std::make_unique<Data::LeaderboardCurrencyRewardData>();
        reward->Type = "Currency";
        reward->SubType = "GM";
        reward->Amount = row.amount;
        reward->Standing = {row.min, row.max};
        table.push_back(std::move(reward));
    }
    return table;
}

inline std::string Hex(const Platform::Color& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255.0f)),
                  static_cast<int>(std::lround(c.g * 255.0f)), static_cast<int>(std::lround(c.b * 255.0f)));
    return text;
}
inline std::string TextOf(const Components::UI::BorderedTextUIComponent* text) {
    return text != nullptr ? text->Text() : "<none>";
}
inline bool Active(const Platform::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

class LeaderboardScreensFixture : public Lobby::Testing::LobbySceneFixture {
protected:
    LeaderboardScreensFixture() {
        Backend::PlayFabLoginDataStore::SetPlayFabId(PLAYER);
        App::RepositoryContainer& players = App::RepositoryContainer::Instance();
        players.Init();
        for (auto* info : {players.GetRepositoryInfo(players.Get<App::RepositorySlot::PlayerProfile>()),
                           players.GetRepositoryInfo(players.Get<App::RepositorySlot::Leaderboard>())})
            players.LoadRepository(*info);
        const auto* configs =
            App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::LeaderboardConfig>();
        players.Get<App::RepositorySlot::Leaderboard>()->InjectConfigData(
            configs->DataCollection()->LeaderboardConfigList);
        auto analytics = std::make_unique<Infrastructure::Services::Analytics::AnalyticService>();
        analytics->Build();
        analytics->Begin();
        services->Set<App::ServiceSlot::Analytic>(std::move(analytics));
        Platform::Analytics::ClearLoggedEvents();
        boards = managers->Get<App::AppManagerSlot::Leaderboard>();
        if (auto* profiles = managers->Get<App::AppManagerSlot::PlayerProfile>())
            profiles->PlayerProfileData().Name = PLAYER_NAME;
        canvas = Platform::SceneObject::Create("Canvas");
        Platform::RectTransform::Of(*canvas).SetSizeDelta({1920.0f, 1080.0f});
        UI::Controls::ScreenBuilder::Canvas(*canvas, "Default", 0);
    }

    // An empty rect of `size` in the middle of the canvas, to place a screen in.
    Platform::SceneObject& Area(const char* name, Platform::Vec2 size) {
        return UI::Controls::ScreenBuilder::Rect(*canvas, {.name = name, .size = size})->Object();
    }

    // One answer of the leaderboard service for `name`: the top list (`top`) or the rows around
    // the player, of the current period (`version` its counter) or, with `active` false, of a
    // previous one.
    void Answer(bool top, const std::string& name, const std::vector<Data::LeaderboardEntryData>& rows,
                int version, bool active = true, bool success = true) {
        Backend::GetLeaderboardResultData data;
        data.LeaderboardName = name;
        data.Version = version;
        data.IsActive = active;
        data.NextReset = nextReset;
        for (const Data::LeaderboardEntryData& entry : rows) {
            Platform::PlayFab::PlayerLeaderboardEntry row;
            row.PlayFabId = entry.PlayFabId;
            row.DisplayName = entry.DisplayName;
            row.Position = entry.Position;
            row.StatValue = entry.StatValue;
            data.Leaderboard.push_back(row);
        }
        if (top) {
            Backend::PlayFabLeaderboardGatheredEventArgs e;
            e.Data = data;
            e.IsSuccess = success;
            boards->OnPlayFabLeaderboardGathered(nullptr, e);
        } else {
            Backend::PlayFabLeaderboardAroundPlayerGatheredEventArgs e;
            e.Data = data;
            e.IsSuccess = success;
            boards->OnPlayFabLeaderboardAroundPlayerGathered(nullptr, e);
        }
    }
    // Both lists of the current period, around the player first.
    void AnswerBoth(const std::string& name, const std::vector<Data::LeaderboardEntryData>& top,
                    const std::vector<Data::LeaderboardEntryData>& around, int version = 3) {
        Answer(false, name, around, version);
        Answer(true, name, top, version);
    }

    static int Logged(const std::string& name, const std::string& parameter, const std::string& value) {
        int count = 0;
        for (const auto& event : Platform::Analytics::LoggedEvents()) {
            if (event.name != name) continue;
            for (const auto& p : event.parameters)
                if (p == Platform::AnalyticsParameter{parameter, value}) ++count;
        }
        return count;
    }

    Platform::SceneObject* canvas = nullptr;
    Application::Managers::LeaderboardManager* boards = nullptr;
    // The reset the answers report.
    std::optional<Platform::DateTime> nextReset;
};

}  // namespace Tessaly::Swishvale::Testing
