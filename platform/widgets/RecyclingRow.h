#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {

class RecyclingList;

// The row base of a recycling list: the root of a row object carries one (a row view of
// its own derives from it; a template without one gets a plain one). It knows its list
// and the row it currently shows.
class RecyclingRow : public Behaviour {
public:
    RecyclingList* List() const { return _list.Get(); }
    // The row index shown, or -1 while the object is unused.
    int Row() const { return _row; }

private:
    friend class RecyclingList;
    Weak<RecyclingList> _list;
    int _row = -1;
};

}  // namespace Tessaly::Platform
