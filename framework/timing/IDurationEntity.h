#pragma once

#include <string>

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {

// The kind of a timed entity of the duration clock; every timed box carries Box.
enum class DurationEntityType : int { Box = 0 };
TESSALY_ENUM_NAMES(DurationEntityType, Box)

// Idle: not counting (a box in its slot, not started); InProgress: counting down;
// Completed: reached zero, or taken off the clock; Paused: kept on the clock, not counted
// (the app is away, or the owner waits for a server answer).
enum class DurationEntityState : int { Idle = 0, InProgress = 1, Completed = 2, Paused = 3 };
TESSALY_ENUM_NAMES(DurationEntityState, Idle, InProgress, Completed, Paused)

// A timed entity of the duration clock (the timed boxes of the box slots, the tutorial's
// box): an id, a kind, a state and the seconds left. Every property reads and writes as
// the stored value, nothing more; the owner saves the changed values with its own data.
//
// The clock holds registered entities by reference: the owner keeps an entity alive while
// it is registered and unregisters it before dropping it (a reloaded repository makes new
// records, which are registered again).
class IDurationEntity {
public:
    virtual ~IDurationEntity() = default;

    virtual const std::string& GetId() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual DurationEntityType GetDurationType() const = 0;
    virtual void SetDurationType(DurationEntityType durationType) = 0;
    virtual DurationEntityState GetDurationState() const = 0;
    virtual void SetDurationState(DurationEntityState durationState) = 0;
    // Seconds left; zero or below once the entity completed.
    virtual double GetDuration() const = 0;
    virtual void SetDuration(double duration) = 0;
};

}  // namespace Tessaly::Swishvale::Data
