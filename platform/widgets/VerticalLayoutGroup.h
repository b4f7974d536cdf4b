#pragma once

#include "platform/widgets/LinearLayoutGroup.h"

namespace Tessaly::Platform {

// Children one below the other, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Tessaly::Platform
