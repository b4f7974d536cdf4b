#pragma once

#include <string>

#include "services/analytics/FirebaseAnalyticEventData.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// Builds the records the lobby's buttons and bars send.
class AnalyticHelper {
public:
    AnalyticHelper() = delete;

    // A new "Menu_Button_Click" record for the button, read at the moment of the call: the
    // lobby's current screen ("From"), the level, the balances, the crown statistic, the
    // career figures and the owned card count. A part not there leaves its figures 0 (the
    // screen "") with one skip line naming every part missing.
    static FirebaseAnalyticEventData_MenuButtonClick GetMenuButtonClickEventData(
        const std::string& buttonName);
    // The same record for a button that opens the store, with "From" fixed to "Store" (the
    // lobby's menus are not read).
    static FirebaseAnalyticEventData_MenuButtonClick GetStoreButtonClickEventData(
        const std::string& buttonName);
    // A new "ad_click" record for the button that shows a rewarded advert, read the same way:
    // level, balances, crown statistic, career match count and win ratio, owned cards.
    static FirebaseAnalyticEventData_AdClick GetAdClickEventData(const std::string& buttonName);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
