#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/BoxConfigData.h"
#include "framework/timing/IDurationEntity.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The player's boxes. The box lists are rebuilt from the backend inventory at every launch;
// a box finds its configuration by ItemId (the configuration's Id) whenever it is asked, so
// the link is never stored and never outlives a configuration reload.
namespace Tessaly::Swishvale::Data {

// What the box info popup shows for a box in a slot.
enum class BoxState : int { Idle = 0, InProgress = 1, Locked = 2, Unlocked = 3 };
TESSALY_ENUM_NAMES(BoxState, Idle, InProgress, Locked, Unlocked)

// The tutorial gate's fixed id of the tutorial box: its Id and ItemInstanceId.
inline constexpr const char* TUTORIAL_BOX_ID = "tutorial_box";

// The shipped timed boxes' ids, each equal to its own name. Nothing reads them: the ids in
// use come from the box configuration.
struct BoxId {
    BoxId() = delete;
    static constexpr const char* CommonBox = "CommonBox";
    static constexpr const char* RareBox = "RareBox";
    static constexpr const char* EpicBox = "EpicBox";
    static constexpr const char* LegendaryBox = "LegendaryBox";
};

struct BoxData {
    // The catalogue item id, equal to the Id of the box's configuration.
    std::string ItemId;
    Data::BoxType BoxType = Data::BoxType::Default;
    TESSALY_JSON_FIELDS(ItemId, BoxType)
};

// A store box held in the inventory.
struct DefaultBoxData : BoxData {
    // The store box configuration whose Id is ItemId, looked up in the loaded box
    // configuration at each call; nullptr when there is none (or no configuration is loaded).
    const DefaultBoxConfigData* ConfigData() const;

    TESSALY_JSON_FIELDS_WITH_BASE(BoxData)
};

// A box in a slot that unlocks on a timer; a timed entity of the duration clock, which holds
// it by address while it is registered (the repository owns every timed box by pointer, so
// the address stays while other boxes leave the list).
struct TimedBoxData : BoxData, IDurationEntity {
    // Equal to ItemInstanceId.
    std::string Id;
    std::string ItemInstanceId;
    // Decimal number of the court the box was won on; its prize table is entry CourtId - 1.
    std::optional<std::string> CourtId;
    DurationEntityType DurationType = DurationEntityType::Box;
    DurationEntityState DurationState = DurationEntityState::Idle;
    // Seconds left of the unlock.
    double Duration = 0.0;
    // Rewarded adverts already watched toward skipping this box's unlock.
    int WatchedAdCount = 0;

    // The tutorial box (Id "tutorial_box") answers the tutorial box configuration; any other
    // box the first timed box configuration whose Id is ItemId. Looked up at each call;
    // nullptr when there is none (or no configuration is loaded).
    const TimedBoxConfigData* ConfigData() const;

    const std::string& GetId() const override { return Id; }
    void SetId(std::string id) override { Id = std::move(id); }
    DurationEntityType GetDurationType() const override { return DurationType; }
    void SetDurationType(DurationEntityType durationType) override { DurationType = durationType; }
    DurationEntityState GetDurationState() const override { return DurationState; }
    void SetDurationState(DurationEntityState durationState) override { DurationState = durationState; }
    double GetDuration() const override { return Duration; }
    void SetDuration(double duration) override { Duration = duration; }

    TESSALY_JSON_FIELDS_WITH_BASE(BoxData, Id, ItemInstanceId, CourtId, DurationType, DurationState, Duration,
                                  WatchedAdCount)
};

// The free box's current wait, UTC.
struct FreeBoxData {
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    TESSALY_JSON_FIELDS(StartDate, EndDate)
};

}  // namespace Tessaly::Swishvale::Data
