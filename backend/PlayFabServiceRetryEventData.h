#pragma once

#include <string>

namespace Tessaly::Swishvale::Backend {

// What the backend service reports to analytics when a launch step fails. The analytics
// module sends it as the event "PlayFabService_Retry" with one double parameter named by
// `Service_Name` and valued with `Elapsed_Time`.
struct PlayFabServiceRetryEventData {
    std::string EventName = "PlayFabService_Retry";
    // "PlayFabServiceLogin", "PlayFabServiceTitleData", "PlayFabServiceCatalog" or
    // "PlayFabServiceReadOnlyData".
    std::string Service_Name;
    // Seconds from the failed step's request to its failure.
    double Elapsed_Time = 0.0;
};

}  // namespace Tessaly::Swishvale::Backend
