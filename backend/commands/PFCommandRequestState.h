#pragma once

#include "backend/api/PFCommandRequestState.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The client-API requests and the cloud-function commands share one set of request states.
using Tessaly::Swishvale::Backend::PFCommandRequestState;

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
