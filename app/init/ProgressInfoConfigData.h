#pragma once

#include <string>

namespace Tessaly::Swishvale::App {

// One caption of the loading screen and the progress range it is shown for, in whole
// percent: MinProgress <= progress x 100 < MaxProgress.
struct ProgressInfoConfigData {
    std::string Info;
    int MinProgress = 0;
    int MaxProgress = 0;
};

}  // namespace Tessaly::Swishvale::App
