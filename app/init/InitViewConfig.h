#pragma once

#include <string>
#include <vector>

#include "app/init/ProgressInfoConfigData.h"

namespace Tessaly::Swishvale::App {

// The fixed texts of the loading screen: the captions by progress range of both looks and
// the hints that take turns while the player waits.
class InitViewConfig {
public:
    InitViewConfig() = delete;

    // The four start-up captions, 0 % to below 100 %.
    static const std::vector<ProgressInfoConfigData> InitializationInfoConfigDataList;
    // Seconds each hint stays.
    static constexpr int HintConfigTimeInterval = 3;
    // The sixteen hints, in the order they are shown.
    static const std::vector<std::string> HintConfigList;
    // The six download captions, 0 % to below 100 %.
    static const std::vector<ProgressInfoConfigData> DownloadingInfoConfigDataList;
};

}  // namespace Tessaly::Swishvale::App
