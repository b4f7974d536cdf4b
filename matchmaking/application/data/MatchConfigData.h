#pragma once

#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Data {

// The lengths of a match, in seconds, and the levels and counts that choose between them.
struct MatchConfigData {
    int MatchDuration = 0;
    int ManipulatedLevel = 0;
    int ManipulatedMatchDuration = 0;
    int TutorialMatchCount = 0;
    int TutorialMatchDuration = 0;
    TESSALY_JSON_FIELDS(MatchDuration, ManipulatedLevel, ManipulatedMatchDuration, TutorialMatchCount,
                        TutorialMatchDuration)
};

}  // namespace Tessaly::Swishvale::Data
