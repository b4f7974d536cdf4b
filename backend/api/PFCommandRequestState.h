#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Backend {

// Where a request object of either request layer stands: Idle (new or reset), Waiting (a
// send went out), or how its last request ended.
enum class PFCommandRequestState { Idle = 0, Waiting = 1, Success = 2, Fail = 3, TimeOut = 4 };
TESSALY_ENUM_NAMES(PFCommandRequestState, Idle, Waiting, Success, Fail, TimeOut)

}  // namespace Tessaly::Swishvale::Backend
