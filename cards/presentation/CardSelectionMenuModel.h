#pragma once

#include <memory>
#include <string>

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Cards {

// The opponent the card selection shows, filled by the matchmaking menu from the current
// OpponentInfo before each showing. The ratios are percentages (0 to 100).
class CardSelectionMenuModel : public Tessaly::Mvc::KModel {
public:
    std::shared_ptr<const Data::CharacterData> OpponentCharacterData;
    std::string OpponentName;
    int OpponentLevel = 0;
    int OpponentWinStreak = 0;
    float OpponentShotCount1PointRatio = 0.0f;
    float OpponentShotCount2PointRatio = 0.0f;
    float OpponentShotCount3PointRatio = 0.0f;
};

}  // namespace Tessaly::Swishvale::Cards
