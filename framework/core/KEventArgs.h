#pragma once

namespace Tessaly::Core {

// The common, empty base of every event-arguments record. Plain events carry it as it is;
// typed events carry a record derived from it, named after the event plus EventArgs
// (BoxOpenedEventArgs ...).
struct KEventArgs {
    // The one empty record plain events are raised with.
    static const KEventArgs& Empty() {
        static const KEventArgs empty{};
        return empty;
    }
};

}  // namespace Tessaly::Core
