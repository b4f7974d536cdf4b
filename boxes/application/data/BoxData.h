#pragma once

#include <optional>
#include <string>

#include "boxes/application/data/BoxConfigData.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

// The player's boxes. The box lists are rebuilt from the backend inventory at every launch;
// a box finds its configuration by ItemId (the configuration's Id), which is never stored.
namespace Tessaly::Swishvale::Data {

// What the box info popup shows for a box in a slot.
enum class BoxState : int { Idle = 0, InProgress = 1, Locked = 2, Unlocked = 3 };
TESSALY_ENUM_NAMES(BoxState, Idle, InProgress, Locked, Unlocked)

// The kind of a timed entity of the duration clock; every timed box carries Box.
enum class DurationEntityType : int { Box = 0 };
TESSALY_ENUM_NAMES(DurationEntityType, Box)

// Idle: in its slot, not started; InProgress: unlocking; Completed: ready to open; Paused:
// held while a server answer is awaited.
enum class DurationEntityState : int { Idle = 0, InProgress = 1, Completed = 2, Paused = 3 };
TESSALY_ENUM_NAMES(DurationEntityState, Idle, InProgress, Completed, Paused)

struct BoxData {
    // The catalogue item id, equal to the Id of the box's configuration.
    std::string ItemId;
    Data::BoxType BoxType = Data::BoxType::Default;
    TESSALY_JSON_FIELDS(ItemId, BoxType)
};

// A store box held in the inventory.
struct DefaultBoxData : BoxData {
    TESSALY_JSON_FIELDS_WITH_BASE(BoxData)
};

// A box in a slot that unlocks on a timer; a timed entity of the duration clock.
struct TimedBoxData : BoxData {
    // Equal to ItemInstanceId.
    std::string Id;
    std::string ItemInstanceId;
    // Decimal number of the court the box was won on.
    std::string CourtId;
    DurationEntityType DurationType = DurationEntityType::Box;
    DurationEntityState DurationState = DurationEntityState::Idle;
    // Seconds left of the unlock.
    double Duration = 0.0;
    int WatchedAdCount = 0;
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
