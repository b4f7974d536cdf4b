#pragma once

#include <map>
#include <string>

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// Names the analytics events share. The tutorial's steps are reported by id, each with the
// name this table gives it.
class FirebaseAnalyticHelper {
public:
    FirebaseAnalyticHelper() = delete;

    static constexpr int Tutorial_Step_1 = 1;
    static constexpr int Tutorial_Step_2 = 2;
    static constexpr int Tutorial_Step_3 = 3;
    static constexpr int Tutorial_Step_4 = 4;
    static constexpr int Tutorial_Step_5 = 5;
    static constexpr int Tutorial_Step_6 = 6;
    static constexpr int Tutorial_Step_7 = 7;
    static constexpr int Tutorial_Step_8 = 8;
    static constexpr int Tutorial_Step_9 = 9;
    static constexpr int Tutorial_Step_10 = 10;
    static constexpr int Tutorial_Step_11 = 11;
    static constexpr int Tutorial_Step_12 = 12;
    static constexpr int Tutorial_Step_13 = 13;
    static constexpr int Tutorial_Step_14 = 14;
    static constexpr int Tutorial_Step_15 = 15;
    static constexpr int Tutorial_Step_16 = 16;
    static constexpr int Tutorial_Step_17 = 17;
    static constexpr int Tutorial_Step_18 = 18;

    // Step id -> step name, for the ids 1 to 18.
    static const std::map<int, std::string>& TutorialIdNamePair();
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
