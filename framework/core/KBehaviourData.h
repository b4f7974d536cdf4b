#pragma once

namespace Tessaly::Core::Behaviours {

// The empty base of the data records handed to views and popups. It is polymorphic so a
// view can tell whether an untyped record is of its own record type.
struct KBehaviourData {
    virtual ~KBehaviourData() = default;
};

}  // namespace Tessaly::Core::Behaviours
