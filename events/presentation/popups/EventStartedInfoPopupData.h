#pragma once

#include "ui/popups/KPopupData.h"

namespace Tessaly::Swishvale::Events {

// The event-started popups carry no data; their wording is the popup's own.
struct KingsCupStartedInfoPopupData : UI::KPopupData {};
struct GOATStartedInfoPopupData : UI::KPopupData {};

}  // namespace Tessaly::Swishvale::Events
