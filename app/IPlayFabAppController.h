#pragma once

#include <string>

#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Backend {

// The app controller's table of start-up durations.
class IPlayFabAppController {
public:
    virtual ~IPlayFabAppController() = default;
    virtual void AddServiceInitDuration(const std::string& stepName, double seconds) = 0;
    // Seconds from a UTC time stamp to now.
    virtual double CalculateElapsedTime(const Platform::DateTime& utcTimeStamp) = 0;
};

}  // namespace Tessaly::Swishvale::Backend
