/*
 * Gives progress reports and mission configuration one vocabulary: a sender puts a TaskSubType in
 * its report, and a sub type that needs a filter, such as a court or a card, travels in a record
 * type with a field for it.
 */
#pragma once

#include "platform/json/EnumNames.h"

// The kinds of task progress every feature reports, shared by the progress reports and the
// missions' configuration records.
namespace Tessaly::Swishvale::Data {

enum class FeatureName : int { Tournament = 0, DezaZevor = 1 };
TESSALY_ENUM_NAMES(FeatureName, Tournament, DezaZevor)

// What a task counts.
enum class TaskSubType : int {
    // Also what a new report holds until its sender sets a sub type.
    ScorePoint = 0,
    PlayMatch = 1,
    WinMatch = 2,
    EarnPowerUpCard = 3,
    UsePowerUpCard = 4,
    CardBurn = 5,
    UpgradeCharacter = 6,
    MakeCleanShot = 7,
    WinMatchOnCourt = 8,
    WinMatchWithScoreDifference = 9,
    UseSpecificPowerUpCard = 10,
    MakeSpecificShot = 11,
    EarnStats = 12,
    PlayFeature = 13,
    StorePurchase = 14,
    OpenBox = 15,
    OpenBoxWithGem = 16,
    OpenTimedBoxWithGem = 17,
    OpenStoreBoxWithGem = 18,
    OpenFreeBox = 19,
    GetFreeTVReward = 20,
    GetSpecificFreeTVReward = 21,
    // BoxId in this report is the timed box's item id; for the next sub type it is a store product
    // id.
    OpenSpecificTimedBoxWithGem = 22,
    OpenSpecificStoreBoxWithGem = 23
};
// Written out separately from the enum, so a member added there must be added here too.
TESSALY_ENUM_NAMES(TaskSubType, ScorePoint, PlayMatch, WinMatch, EarnPowerUpCard, UsePowerUpCard, CardBurn,
                   UpgradeCharacter, MakeCleanShot, WinMatchOnCourt, WinMatchWithScoreDifference,
                   UseSpecificPowerUpCard, MakeSpecificShot, EarnStats, PlayFeature, StorePurchase, OpenBox,
                   OpenBoxWithGem, OpenTimedBoxWithGem, OpenStoreBoxWithGem, OpenFreeBox, GetFreeTVReward,
                   GetSpecificFreeTVReward, OpenSpecificTimedBoxWithGem, OpenSpecificStoreBoxWithGem)

}  // namespace Tessaly::Swishvale::Data
