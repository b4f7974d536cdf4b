#pragma once

#include <string>

#include "services/analytics/FirebaseAnalyticEventData.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// Builds the records the lobby's buttons and bars send.
class AnalyticHelper {
public:
    AnalyticHelper() = delete;

    // A new "Menu_Button_Click" record for the button, with the player's current screen,
    // level, balances and career figures. Only the crown statistic (the backend's player
    // statistics) can be read yet; the lobby, level, currency, statistics and card managers
    // are not built, so their figures stay 0 (the screen "") with one info line.
    static FirebaseAnalyticEventData_MenuButtonClick GetMenuButtonClickEventData(
        const std::string& buttonName);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
