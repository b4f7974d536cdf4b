#pragma once

#include "boxes/application/data/BoxData.h"
#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Application::Managers {

// The timed box an event of the box manager is about. The box is alive only while the event
// is raised: an opened box has already left the Box repository's list and goes right after
// its grant, so a handler copies what it wants to keep.
struct TimedBoxDataEventArgs : Core::KEventArgs {
    explicit TimedBoxDataEventArgs(const Data::TimedBoxData& timedBoxData) : TimedBoxData(timedBoxData) {}
    const Data::TimedBoxData& TimedBoxData;
};

// The backend counted a watched advert for a box. Alive only while raised, as above.
struct BoxUnlockSkipWithAdSucceededEventArgs : Core::KEventArgs {
    BoxUnlockSkipWithAdSucceededEventArgs(const Data::TimedBoxData& timedBoxData, bool isFinished)
        : TimedBoxData(timedBoxData), IsFinished(isFinished) {}
    const Data::TimedBoxData& TimedBoxData;
    // The adverts finished the skip: the box was opened and has left the list. Otherwise it
    // waits for more adverts and keeps its timer.
    bool IsFinished;
};

}  // namespace Tessaly::Swishvale::Application::Managers
