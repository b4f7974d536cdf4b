#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// Where a request object of either request layer stands: Idle (made, nothing sent),
// Waiting (a send went out), Success (a reply was accepted), Fail (an error, a refusal or a
// reply that could not be used) and TimeOut (the last try went unanswered).
enum class PFCommandRequestState : int { Idle = 0, Waiting = 1, Success = 2, Fail = 3, TimeOut = 4 };
TESSALY_ENUM_NAMES(PFCommandRequestState, Idle, Waiting, Success, Fail, TimeOut)

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
