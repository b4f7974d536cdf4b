#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

const std::map<int, std::string>& FirebaseAnalyticHelper::TutorialIdNamePair() {
    static const std::map<int, std::string> names = {
        {Tutorial_Step_1, "Lets_Make_Some_Shots"},
        {Tutorial_Step_2, "Pt1_Shot"},
        {Tutorial_Step_3, "Pt2_Shot"},
        {Tutorial_Step_4, "Pt3_Shot"},
        {Tutorial_Step_5, "Congratulations_Screen"},
        {Tutorial_Step_6, "Ball_says_Let's_Play"},
        {Tutorial_Step_7, "Ball_shows_1vs1"},
        {Tutorial_Step_8, "1vs1_Menu_Scroll"},
        {Tutorial_Step_9, "Ball_shows_Court1"},
        {Tutorial_Step_10, "Matchmaking"},
        {Tutorial_Step_11, "First_Match"},
        {Tutorial_Step_12, "Ranking"},
        {Tutorial_Step_13, "Matchend"},
        {Tutorial_Step_14, "Box_Slot_to_Unlock"},
        {Tutorial_Step_15, "Unlock_Buton_Click"},
        {Tutorial_Step_16, "Box_Unlock_With_Gem"},
        {Tutorial_Step_17, "Box_Unlock_With_Time"},
        {Tutorial_Step_18, "Box_Opening"},
    };
    return names;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
