#pragma once

#include <string>

#include "boxes/application/data/BoxData.h"

namespace Tessaly::Swishvale::Data {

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
