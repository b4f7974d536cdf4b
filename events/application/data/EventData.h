/*
 * Defines JSON records of two families that meet through EventType: a configuration is read as the
 * subclass its discriminator names, and a player's window carries the same enum in Type, by which
 * its configuration is looked up. The bases list the shared fields in JsonFields, and the derived
 * records add their own through the field macro. Configurations are polymorphic and can be told
 * apart by dynamic_cast, while the windows have no virtual function, so code holding an
 * EventUserData reference has to go by Type.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/KingsCupCurveType.h"
#include "common/LeaderboardData.h"
#include "framework/data/KJsonEnumName.h"
#include "framework/data/KJsonSerializerSettings.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The two timed leaderboard events: their configuration and the player's windows.
namespace Tessaly::Swishvale::Data {

// A new event type also needs a class registered in AddEventConfigConverter and a branch in
// SetSelectedAIPlayFabIds, which otherwise draws no opponents for it.
enum class EventType : int { KingsCup = 0, GOAT = 1 };
TESSALY_ENUM_NAMES(EventType, KingsCup, GOAT)

enum class EventState : int { Inactive = 0, Active = 1, ExtraDuration = 2 };
TESSALY_ENUM_NAMES(EventState, Inactive, Active, ExtraDuration)

// The base of an event's configuration; EventType (by name) is the title data's discriminator.
struct EventConfigData {
    // Configurations are owned through base pointers, so deleting one needs a virtual destructor;
    // it also makes the class polymorphic, which dynamic_cast to a subclass requires.
    virtual ~EventConfigData() = default;
    // The member has the same name as its type, so the type is written with its namespace to stay
    // distinct from the member.
    Data::EventType EventType = Data::EventType::KingsCup;
    std::string Id;
    std::string Name;

    // The one clock of both events: the device's local time now.
    static Platform::DateTime RefDateTime() { return Platform::DateTime::Now(); }

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        // The key must stay equal to the discriminator given to AddSubTypeConverter below, since
        // both refer to the same JSON field.
        Tessaly::Data::VisitEnumByName(visit, "EventType", self.EventType);
        visit("Id", self.Id);
        visit("Name", self.Name);
    }
};

// Durations in whole seconds.
struct KingsCupEventConfigData : EventConfigData {
    int ActiveDuration = 0;
    int InactiveDuration = 0;
    int ExtraDuration = 0;
    // Counts the player as well as the opponents: with 20, SetSelectedAIPlayFabIds asks for 19 AI
    // ids.
    int PlayerCount = 0;
    int StatIncreaseAmountForWin = 0;
    LeaderboardRewardTableData RewardTableData;
    KingsCupCurveType CurveTypeFromAnchorToFirst = KingsCupCurveType::Linear;
    KingsCupCurveType CurveTypeFromLastToAnchor = KingsCupCurveType::Linear;
    int AnchorPosition = 0;
    int AnchorMinStat = 0;
    int AnchorMaxStat = 0;
    int AnchorStatMultiplierForFirst = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(EventConfigData, ActiveDuration, InactiveDuration, ExtraDuration,
                                  PlayerCount, StatIncreaseAmountForWin, RewardTableData,
                                  CurveTypeFromAnchorToFirst, CurveTypeFromLastToAnchor, AnchorPosition,
                                  AnchorMinStat, AnchorMaxStat, AnchorStatMultiplierForFirst)
};

// Shares only EventConfigData with the other event. PlayerCount and the durations are separate
// members of each class, so code that needs them must first cast to the right one.
struct GOATEventConfigData : EventConfigData {
    int FirstInitializeGapDuration = 0;
    int RefDateTimeAdditiveDuration = 0;
    int ActiveDuration = 0;
    int InactiveDuration = 0;
    int ExtraDuration = 0;
    int PlayerCount = 0;
    LeaderboardRewardTableData RewardTableData;
    KingsCupCurveType CurveTypeFromAnchorToFirst = KingsCupCurveType::Linear;
    KingsCupCurveType CurveTypeFromLastToAnchor = KingsCupCurveType::Linear;
    int AnchorPosition = 0;
    int AnchorMinStat = 0;
    int AnchorMaxStat = 0;
    int AnchorStatMultiplierForFirst = 0;
    TESSALY_JSON_FIELDS_WITH_BASE(EventConfigData, FirstInitializeGapDuration, RefDateTimeAdditiveDuration,
                                  ActiveDuration, InactiveDuration, ExtraDuration, PlayerCount,
                                  RewardTableData, CurveTypeFromAnchorToFirst, CurveTypeFromLastToAnchor,
                                  AnchorPosition, AnchorMinStat, AnchorMaxStat, AnchorStatMultiplierForFirst)
};

// One event window as the player lives it (Type and State by name; dates local). Its config
// is found by Type, never stored.
struct EventUserData {
    // Starts as KingsCup in a GOATEventUserData too. Whoever creates a window must set it before
    // opponents are drawn, because the draw finds the player count through this field.
    EventType Type = EventType::KingsCup;
    EventState State = EventState::Inactive;
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    // The opponents' ids, without the player's; each draw replaces the whole list.
    std::vector<std::string> AIPlayFabIdList;
    // Sorted by StatValue descending; Position = index.
    std::vector<LeaderboardEntryData> LeaderboardEntryDataList;
    // The board row whose PlayFabId is the player's (stored twice, one row after loading).
    LeaderboardEntryData PlayerLeaderboardEntryData;
    std::vector<LeaderboardEntryData> TargetLeaderboardEntryDataList;
    bool IsEventStartedPopupShown = false;
    int MatchCount = 0;
    int MatchWinCount = 0;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        // This list is written by hand because Type and State go by name, which keeps stored
        // records independent of the enumerators' numbers.
        Tessaly::Data::VisitEnumByName(visit, "Type", self.Type);
        Tessaly::Data::VisitEnumByName(visit, "State", self.State);
        visit("StartDate", self.StartDate);
        visit("EndDate", self.EndDate);
        visit("AIPlayFabIdList", self.AIPlayFabIdList);
        visit("LeaderboardEntryDataList", self.LeaderboardEntryDataList);
        visit("PlayerLeaderboardEntryData", self.PlayerLeaderboardEntryData);
        visit("TargetLeaderboardEntryDataList", self.TargetLeaderboardEntryDataList);
        visit("IsEventStartedPopupShown", self.IsEventStartedPopupShown);
        visit("MatchCount", self.MatchCount);
        visit("MatchWinCount", self.MatchWinCount);
    }
};

// Adds no fields; the separate type lets the compiler reject a window of the other event where
// this one is expected.
struct KingsCupEventUserData : EventUserData {
    TESSALY_JSON_FIELDS_WITH_BASE(EventUserData)
};

struct GOATEventUserData : EventUserData {
    TESSALY_JSON_FIELDS_WITH_BASE(EventUserData)
};

// Reads event configs as the class their "EventType" names.
inline void AddEventConfigConverter(Tessaly::Data::KJsonSerializerSettings& settings) {
    // Each subclass is tied to one enumerator, so an element with "EventType" GOAT becomes a
    // GOATEventConfigData and keeps the fields the base does not have.
    settings.AddSubTypeConverter<EventConfigData>("EventType")
        .Register<KingsCupEventConfigData>(EventType::KingsCup)
        .Register<GOATEventConfigData>(EventType::GOAT);
}

}  // namespace Tessaly::Swishvale::Data
