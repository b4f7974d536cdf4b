#pragma once

namespace Tessaly::Swishvale::Events {

// What a Blacktop court card shows; the court info panel uses Active and Completed only.
enum class BlacktopCourtState : int {
    Available = 0,
    Active = 1,
    Waiting = 2,
    Completed = 3,
    Processing = 4,
    Locked = 5,
};

}  // namespace Tessaly::Swishvale::Events
