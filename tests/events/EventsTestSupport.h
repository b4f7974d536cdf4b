/*
 * Sets up a launched game with timed events that a test can drive by hand. Launch turns event
 * settings into title data, loads the repositories from it and then fills in the computer players'
 * profiles. From there a test moves the manual clock with ClockTo and delivers timer ticks and
 * profile answers straight to an event module. Stored gives the resulting state, before or after
 * Reload has passed it through the file. The clock, the login id and the repository container are
 * shared by the whole process, so SetUp has to run before Launch, and Launch before the repository
 * accessors.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/EventsManager.h"
#include "events/application/data/EventsDataRepository.h"
#include "game/application/data/AIDataRepository.h"
#include "lobby/ProgressionTestSupport.h"
#include "platform/json/Json.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

// The timed events over the game's repositories on a manual local clock (UTC+01:00), with
// the title data a test sets; backend calls are answered by the test.
namespace Tessaly::Swishvale::Testing {

// 2026-03-10 15:00 local (14:00Z).
inline constexpr std::int64_t EVENTS_NOW_MS = 1'773'151'200'000;
// Puts local midnight at 23:00Z of the previous day, so code that mixes up UTC and local dates
// gives a different day near midnight.
inline constexpr int EVENTS_LOCAL_OFFSET_MINUTES = 60;
inline constexpr int DAY = 86400;
inline constexpr int HOUR = 3600;

// One event configuration with the fields the tests vary; rewards {1: 100, 2-3: 50, 4-10: 20}
// gems, linear curves on both sides of the anchor at rank 5.
struct EventConfigJson {
    int ActiveDuration = DAY;
    int InactiveDuration = 0;
    int ExtraDuration = HOUR;
    int PlayerCount = 20;
    int StatIncreaseAmountForWin = 3;
    int AnchorPosition = 5;
    int AnchorMinStat = 10;
    int AnchorMaxStat = 50;
    int AnchorStatMultiplierForFirst = 3;
    int FirstInitializeGapDuration = 0;
    int RefDateTimeAdditiveDuration = 0;

    // The fields are read when this is called, so a test changes them before handing the struct to
    // Launch.
    Platform::Json KingsCup() const {
        Platform::Json json = Common("KingsCup");
        json["StatIncreaseAmountForWin"] = StatIncreaseAmountForWin;
        return json;
    }
    Platform::Json GOAT() const {
        Platform::Json json = Common("GOAT");
        json["FirstInitializeGapDuration"] = FirstInitializeGapDuration;
        json["RefDateTimeAdditiveDuration"] = RefDateTimeAdditiveDuration;
        return json;
    }
    // Holds what both event types share; the type string also serves as id and name, so a
    // configuration can be found by any of the three.
    Platform::Json Common(const char* type) const {
        auto reward = [](int amount, int min, int max) {
            return Platform::Json{{"Type", "Currency"},
                                  {"SubType", "GM"},
                                  {"Amount", amount},
                                  {"Standing", {{"Min", min}, {"Max", max}}}};
        };
        return {{"EventType", type},
                {"Id", type},
                {"Name", type},
                {"ActiveDuration", ActiveDuration},
                {"InactiveDuration", InactiveDuration},
                {"ExtraDuration", ExtraDuration},
                {"PlayerCount", PlayerCount},
                {"RewardTableData",
                 {{"RewardDataList",
                   Platform::Json::array({reward(100, 1, 1), reward(50, 2, 3), reward(20, 4, 10)})}}},
                {"CurveTypeFromAnchorToFirst", "Linear"},
                {"CurveTypeFromLastToAnchor", "Linear"},
                {"AnchorPosition", AnchorPosition},
                {"AnchorMinStat", AnchorMinStat},
                {"AnchorMaxStat", AnchorMaxStat},
                {"AnchorStatMultiplierForFirst", AnchorStatMultiplierForFirst}};
    }
};

class EventsTest : public ProgressionTest {
protected:
    // The time, offset and player id are set after the base set-up, so these are the values in
    // force when the test body starts. Nothing is loaded yet; the test calls Launch itself.
    void SetUp() override {
        ProgressionTest::SetUp();
        Platform::Clock::SetManual(EVENTS_NOW_MS);
        Platform::Clock::SetLocalOffsetMinutes(EVENTS_LOCAL_OFFSET_MINUTES);
        Backend::PlayFabLoginDataStore::SetPlayFabId(PLAYER);
    }

    // Both configurations (a GOAT that never opens unless given) and `opponents` computer
    // players "ai0", "ai1", ... with stored profiles; then the repositories load.
    void Launch(const EventConfigJson& kingsCup, const EventConfigJson* goat = nullptr, int opponents = 19) {
        EventConfigJson never;
        // 3650 * 86400 is 315,360,000 seconds, about ten years, which still fits a 32-bit int.
        never.FirstInitializeGapDuration = 3650 * DAY;
        // Title data has to be in place before LoadRepositories, which reads it.
        title.Set("EventsConfig_v3",
                  {{"EventsConfigList", {kingsCup.KingsCup(), (goat ? *goat : never).GOAT()}}});
        Platform::Json ids = Platform::Json::array();
        for (int n = 0; n < opponents; ++n) ids.push_back("ai" + std::to_string(n));
        title.Set("AIConfig", {{"AIPlayFabIdList", ids}});
        LoadRepositories();
        // Bound by reference so that the profiles land in the repository's own list; a copy would
        // be thrown away at the end of Launch.
        auto& profiles = App::RepositoryContainer::Instance()
                             .Get<App::RepositorySlot::AI>()
                             ->DataCollection()
                             ->AIPlayerProfileList;
        // The ids repeat those written to AIConfig above. With the default 19 opponents, the
        // player makes up the default PlayerCount of 20.
        for (int n = 0; n < opponents; ++n) {
            Data::PlayerProfile profile;
            profile.PlayerId = "ai" + std::to_string(n);
            profile.DisplayName = "Bot " + std::to_string(n);
            profile.AvatarUrl = "character" + std::to_string(n);
            profiles.push_back(profile);
        }
    }

    static Data::EventsDataRepository& Events() {
        return *App::RepositoryContainer::Instance().Get<App::RepositorySlot::Events>();
    }
    static Data::EventsDataRepositoryCollection& Stored() { return *Events().DataCollection(); }
    // Saves the events file and reads it back, as a restart of the app would.
    static void Reload() {
        // Saving first matters: Load alone would bring back the state of the last save and lose
        // the test's changes.
        Events().Save();
        Events().Load();
    }

    // Local midnight of the test's first day, plus seconds.
    static Platform::DateTime Day(double days, double seconds = 0.0) {
        // Counts from the fixed start time and not from the moving clock, so Day(1, HOUR) stays
        // 2026-03-11 01:00 local however far the test has advanced. ToLocalTime comes before Date,
        // as otherwise the cut would fall on UTC midnight.
        return Platform::DateTime::FromUnixMs(EVENTS_NOW_MS)
            .ToLocalTime()
            .Date()
            .AddDays(days)
            .AddSeconds(seconds);
    }
    static void ClockTo(const Platform::DateTime& when) {
        // Jump takes a distance, not a target: from the 15:00 start, ClockTo(Day(1)) jumps 9
        // hours, or 32,400 seconds.
        Platform::Clock::Jump(when.SecondsSince(Platform::DateTime::Now()));
    }
    static void Tick(Application::Modules::LeaderboardEventModule& module) {
        // Calls the handler directly, so the test decides when a tick happens after it has moved
        // the clock.
        module.OnDurationManagerTimerTicked(nullptr, Core::KEventArgs::Empty());
    }
    static void ProfilesArrive(Application::Modules::LeaderboardEventModule& module) {
        module.OnGetAIPlayerProfileSucceeded(nullptr, Core::KEventArgs::Empty());
    }
    // Keeps the list order, so a comparison checks the ranking as well as the stats.
    static std::vector<int> Values(const std::vector<Data::LeaderboardEntryData>& rows) {
        std::vector<int> values;
        for (const Data::LeaderboardEntryData& row : rows) values.push_back(row.StatValue);
        return values;
    }

    static constexpr const char* PLAYER = "PLAYER";
};

}  // namespace Tessaly::Swishvale::Testing
