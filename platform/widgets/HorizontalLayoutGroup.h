#pragma once

#include "platform/widgets/LinearLayoutGroup.h"

namespace Tessaly::Platform {

// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Tessaly::Platform
