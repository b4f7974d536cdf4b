#pragma once

#include <string>
#include <vector>

#include "platform/sdk/Analytics.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The parameters of one analytics event, in the order they are logged.
using ParameterList = std::vector<Platform::AnalyticsParameter>;

// Base of every analytics event record. The sender sets EventName, as a rule to a constant
// of FirebaseAnalyticEventName; the module logs the event under exactly that name.
struct AnalyticEventData {
    std::string EventName;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
