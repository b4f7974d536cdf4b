#pragma once

#include <memory>
#include <string>

#include "common/MatchType.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Matchmaking {

// What the matchmaking menu's steps show: the match type and both players, filled by the
// lobby each time it opens the menu (the opponent from the OpponentInfo made just before).
// The avatar ids are kept for the card selection; the search screens do not show them.
class MatchmakingMenuModel : public Tessaly::Mvc::KModel {
public:
    Common::MatchType MatchType = Common::MatchType::NormalMode;
    std::string PlayerName;
    int PlayerLevel = 0;
    std::shared_ptr<const Data::CharacterData> PlayerCharacterData;
    std::string PlayerAvatarId;
    int PlayerWinStreak = 0;
    float PlayerShotCount1PointRatio = 0.0f;
    float PlayerShotCount2PointRatio = 0.0f;
    float PlayerShotCount3PointRatio = 0.0f;
    std::string OpponentName;
    int OpponentLevel = 0;
    std::shared_ptr<const Data::CharacterData> OpponentCharacterData;
    std::string OpponentAvatarId;
    int OpponentWinStreak = 0;
    float OpponentShotCount1PointRatio = 0.0f;
    float OpponentShotCount2PointRatio = 0.0f;
    float OpponentShotCount3PointRatio = 0.0f;
};

}  // namespace Tessaly::Swishvale::Matchmaking
