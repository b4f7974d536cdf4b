#pragma once

#include <memory>
#include <string>

#include "framework/core/KModel.h"
#include "common/CourtConfigData.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Matchmaking {

// What both search screens show of the two players; the matchmaking menu copies it from its
// own model. The rates are percentages (0 to 100). A character may be missing (an opponent
// made while no character was unlocked): its picture is then left as the layout has it.
class OpponentSearchPlayersModel : public Tessaly::Mvc::KModel {
public:
    std::string PlayerName;
    int PlayerLevel = 0;
    std::shared_ptr<const Data::CharacterData> PlayerCharacterData;
    int PlayerWinStreak = 0;
    float PlayerShotCount1PointRatio = 0.0f;
    float PlayerShotCount2PointRatio = 0.0f;
    float PlayerShotCount3PointRatio = 0.0f;
    std::string OpponentName;
    int OpponentLevel = 0;
    std::shared_ptr<const Data::CharacterData> OpponentCharacterData;
    int OpponentWinStreak = 0;
    float OpponentShotCount1PointRatio = 0.0f;
    float OpponentShotCount2PointRatio = 0.0f;
    float OpponentShotCount3PointRatio = 0.0f;
};

// The normal-mode search: the court being entered gives the fee and the coin reward.
class OpponentSearchNormalModeModel : public OpponentSearchPlayersModel {
public:
    Data::CourtConfigInfoData CourtConfigInfoData;
};

// The Blacktop search: the crowns a win adds (0 when the match feeds no statistic).
class OpponentSearchBlacktopModel : public OpponentSearchPlayersModel {
public:
    int CrownAmount = 0;
};

}  // namespace Tessaly::Swishvale::Matchmaking
