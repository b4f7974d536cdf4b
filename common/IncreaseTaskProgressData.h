#pragma once

#include <string>

#include "common/BallPoint.h"
#include "common/CardId.h"
#include "common/FreeTVRewardType.h"
#include "common/LeaderboardType.h"
#include "common/TaskSubType.h"

// The progress reports every feature hands to the tasks manager. A report is a plain record its
// sender fills (sub type included); a filtered sub type goes in its own record, every other one
// in the plain IncreaseTaskProgressData.
namespace Tessaly::Swishvale::Data {

struct IIncreaseTaskProgressData {
    virtual ~IIncreaseTaskProgressData() = default;
    Data::TaskSubType TaskSubType = Data::TaskSubType::ScorePoint;
    // The amount to add.
    int Value = 0;
};

struct IncreaseTaskProgressData : IIncreaseTaskProgressData {};

struct IncreaseSpecificUsePowerUpCardTaskProgressData : IIncreaseTaskProgressData {
    Common::CardId CardId = Common::CardId::CleanShot;
};

struct IncreaseWinMatchOnCourtTaskProgressData : IIncreaseTaskProgressData {
    std::string CourtId;
};

struct IncreaseWinMatchWithScoreDifferenceTaskProgressData : IIncreaseTaskProgressData {
    // Absolute points between the two scores.
    int ScoreDifference = 0;
};

struct IncreaseMakeSpecificShotTaskProgressData : IIncreaseTaskProgressData {
    Common::BallPoint ShotType = Common::BallPoint::OnePt;
};

struct IncreaseEarnStatsTaskProgressData : IIncreaseTaskProgressData {
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
};

struct IncreasePlayFeatureTaskProgressData : IIncreaseTaskProgressData {
    Data::FeatureName FeatureName = Data::FeatureName::Tournament;
};

struct IncreaseStorePurchaseTaskProgressData : IIncreaseTaskProgressData {
    // A product item type name ("Gold", "Gem", "Offer", "NoAds", "CharacterCard", "CharacterCardPack").
    std::string ProductItemType;
};

struct IncreaseGetSpecificFreeTVRewardTaskProgressData : IIncreaseTaskProgressData {
    FreeTVRewardType RewardType = FreeTVRewardType::Gold;
};

struct IncreaseOpenSpecificTimedBoxWithGemTaskProgressData : IIncreaseTaskProgressData {
    // The timed box's item id.
    std::string BoxId;
};

struct IncreaseOpenSpecificStoreBoxWithGemTaskProgressData : IIncreaseTaskProgressData {
    // The store product id of the box.
    std::string BoxId;
};

}  // namespace Tessaly::Swishvale::Data
