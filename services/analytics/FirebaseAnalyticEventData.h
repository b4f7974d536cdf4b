#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/CardId.h"
#include "common/MatchType.h"
#include "platform/json/EnumNames.h"
#include "services/analytics/AnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/PlayStartStateId.h"

// The records of the analytics events of the launch, the session, loading, the backend's
// retries, the asset download, the match start and the menu clicks. Each adds to
// AnalyticEventData only what its event sends; FirebaseAnalyticModule has one operation per
// record that turns it into the event's parameters.
namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// "Session_Start", "Session_Pause", "Session_Resume", "Session_Closed": no parameters of
// their own.
struct FirebaseAnalyticEventData_Session : AnalyticEventData {};

// "Login_Balance".
struct FirebaseAnalyticEventData_LoginBalance : AnalyticEventData {
    int TotalGem = 0;
    int TotalGold = 0;
    int Level = 0;
};

// How many of each power-up card, in the cards' fixed order.
struct FirebaseAnalyticEventData_CardCountInfo {
    int CleanShot = 0;
    int SlowMo = 0;
    int Multiplier2x = 0;
    int Pistons = 0;
    int Gravity = 0;
    int Locked3Pts = 0;
    int ClutchPlus10 = 0;
    int FreeZone = 0;
    int DrDiet = 0;
    int XLarge = 0;
    int BlindTest = 0;
    int Magnet = 0;

    // The count of one card, by its id.
    int& CountOf(Common::CardId card);
    int CountOf(Common::CardId card) const;

    // One 64-bit parameter per card counted above 0, in the cards' order, named
    // prefix + "Card_" + the card's name ("Earn_Card_SlowMo" with the prefix "Earn_").
    ParameterList CreateParameterList(const std::string& prefix) const;
};

// "Card_Balance": the level, then one parameter per card owned (empty prefix).
struct FirebaseAnalyticEventData_CardBalance : AnalyticEventData {
    int Level = 0;
    // None: no card parameters.
    std::optional<FirebaseAnalyticEventData_CardCountInfo> CardCountInfo;
};

// "KAnalyticEventName.LoadingStart": no parameters of its own.
struct FirebaseAnalyticEventData_LoadingStart : AnalyticEventData {};

// "Loading_Complete": "Elapsed_Time", then one double per start-up step, named by the step.
struct FirebaseAnalyticEventData_LoadingComplete : AnalyticEventData {
    double ElapsedTime = 0.0;
    // Seconds per start-up step name, sent in this order; the sender keeps each name once
    // (a step timed twice keeps its later duration).
    std::vector<std::pair<std::string, double>> InitializersElapsedTime;
};

// "PlayFabService_Retry": one double named by Service_Name, valued with Elapsed_Time.
struct FirebaseAnalyticEventData_PlayFabServiceRetry : AnalyticEventData {
    std::string Service_Name;
    double Elapsed_Time = 0.0;
};

// "AssetDownload_Start": milliseconds since 1970-01-01 UTC.
struct FirebaseAnalyticEventData_AssetDownloadStarted : AnalyticEventData {
    std::int64_t StartTime = 0;
};

// "AssetDownload_Finish": same unit as the start.
struct FirebaseAnalyticEventData_AssetDownloadFinished : AnalyticEventData {
    std::int64_t EndTime = 0;
};

// "AssetDownload_Shown": the tutorial scene finished. No parameters of its own.
struct FirebaseAnalyticEventData_AssetDownloadShown : AnalyticEventData {
    FirebaseAnalyticEventData_AssetDownloadShown() {
        EventName = FirebaseAnalyticEventName::AssetDownloadShown;
    }
};

// "Game_Play_Start". Starts as a court play; also starts named "Game_Play_Start", the one
// event this record carries.
struct FirebaseAnalyticEventData_GameplayStart : AnalyticEventData {
    FirebaseAnalyticEventData_GameplayStart() { EventName = FirebaseAnalyticEventName::GamePlayStart; }

    std::string GameId;
    // A MatchType name, or "Training".
    std::string GameMode;
    std::string Court_Id;
    PlayStartStateId PlayStartState = PlayStartStateId::CourtPlay;
    double TotalXp = 0.0;
    int Level = 0;
    int MatchCount = 0;
    int WinCount = 0;
    int LoseCount = 0;
    int WinStreak = 0;
    int TotalUniqueWinStreakCount = 0;
    int BestScore = 0;
    double RegistrationDay = 0.0;
    double SoftCurrency = 0.0;
    std::string CharacterName;
};

// "Player_Stats": the career statistics after a finished match, sent by the statistics
// manager.
struct FirebaseAnalyticEventData_PlayerStats : AnalyticEventData {
    std::string GameId;
    int MatchCount = 0;
    double WinRatio = 0.0;
    int WinCount = 0;
    int LoseCount = 0;
    int BestLoseStreak = 0;
    int BestWinStreak = 0;
    int TotalUniqueWinStreakCount = 0;
    int BestComboShot = 0;
    int BestCleanShotCount = 0;
    int BestCleanShotScore = 0;
    int BestComboShotScore = 0;
    int BestScore = 0;
    double RegistrationDay = 0.0;
    double RatioOf1Pt = 0.0;
    double RatioOf2Pt = 0.0;
    double RatioOf3Pt = 0.0;
};

// "Menu_Button_Click"; built by AnalyticHelper.
struct FirebaseAnalyticEventData_MenuButtonClick : AnalyticEventData {
    int Level = 0;
    std::string MenuButtonName;
    std::string From;
    int TotalGold = 0;
    int TotalGem = 0;
    int TotalCrown = 0;
    int RegistrationDay = 0;
    int MatchCount = 0;
    double WinRatio = 0.0;
    int TotalUsedCard = 0;
    int TotalCard = 0;
    int BestScore = 0;
    int AverageScore = 0;
};

// "Court_Unlocked"; the level manager names it when a level-up reaches a court's level.
struct FirebaseAnalyticEventData_CourtUnlock : AnalyticEventData {
    double TotalXp = 0.0;
    int MatchCount = 0;
    int WinCount = 0;
    int LoseCount = 0;
    int WinStreak = 0;
    int TotalUniqueWinStreakCount = 0;
    double RegistrationDay = 0.0;
    std::string Court_Id;
    int BestScore = 0;
    double SoftCurrency = 0.0;
};

// FirebaseAnalyticEventName::CardChoose(card): one card put into the player's match deck.
struct FirebaseAnalyticEventData_CardChoose : AnalyticEventData {
    std::string GameId;
    int Level = 0;
    std::string CourtId;
    int OpponentLevel = 0;
    // The opponent profile's display name.
    std::string OpponentPlayerId;
    // Shot ratios in percent, truncated.
    int OpponentRatio1Pt = 0;
    int OpponentRatio2Pt = 0;
    int OpponentRatio3Pt = 0;
};

// "Amount_Card_Choose": how many cards the player took into the match.
struct FirebaseAnalyticEventData_AmountCardChoose : AnalyticEventData {
    std::string GameId;
    int Level = 0;
    std::string CourtId;
    int Total = 0;
};

// How a match ended, as "Game_Play_End" names it.
enum class GameEndStatusId : int { None = 0, Win = 1, Lose = 2 };
TESSALY_ENUM_NAMES(GameEndStatusId, None, Win, Lose)

// "Game_Play_End_Pt_Shot": the shots of a finished match by spot value; a ratio is the
// successful shots of that value in percent, 0 when none went in.
struct FirebaseAnalyticEventData_GameplayEndPtShot : AnalyticEventData {
    FirebaseAnalyticEventData_GameplayEndPtShot() {
        EventName = FirebaseAnalyticEventName::GamePlayEndPtShot;
    }

    std::string GameId;
    Common::MatchType GameMode = Common::MatchType::NormalMode;
    int CountsOf1Pt = 0;
    int CountsOf2Pt = 0;
    int CountsOf3Pt = 0;
    double RatioOf1Pt = 0.0;
    double RatioOf2Pt = 0.0;
    double RatioOf3Pt = 0.0;
};

// "Game_Play_End": the player's side of a finished match.
struct FirebaseAnalyticEventData_GameplayEnd : AnalyticEventData {
    FirebaseAnalyticEventData_GameplayEnd() { EventName = FirebaseAnalyticEventName::GamePlayEnd; }

    std::string GameId;
    Common::MatchType GameMode = Common::MatchType::NormalMode;
    double SoftCurrency = 0.0;
    int CleanShotScore = 0;
    int ComboShotScore = 0;
    int Score = 0;
    int ComboShotCount = 0;
    int ScoreDiff = 0;
    int CleanShotCount = 0;
    GameEndStatusId GameEndStatus = GameEndStatusId::None;
    double TotalXp = 0.0;
    // The court's win experience, also after a loss.
    double Xp = 0.0;
    int WinStreak = 0;
    std::string Court_Id;
    std::string OpponentPlayerId;
    int Level = 0;
    std::string CharacterName;
};

// "Box_Gained": the box a won match brought, as the end-match reply named it.
struct FirebaseAnalyticEventData_BoxGained : AnalyticEventData {
    FirebaseAnalyticEventData_BoxGained() { EventName = FirebaseAnalyticEventName::BoxGained; }

    std::string GameId;
    std::string CourtId;
    int Level = 0;
    std::string BoxName;
    int PriceGem = 0;
    // Seconds.
    int OpenTime = 0;
    // Sent as "True" or "False".
    bool SlotFull = false;
};

// "Box_UnlockStarted": the backend started a timed box's unlock.
struct FirebaseAnalyticEventData_BoxUnlockStarted : AnalyticEventData {
    FirebaseAnalyticEventData_BoxUnlockStarted() { EventName = FirebaseAnalyticEventName::BoxUnlockStarted; }

    std::string BoxName;
    // The gem price of OpenTime.
    int PriceGem = 0;
    // Whole seconds of the unlock left at its start.
    int OpenTime = 0;
};

// "Box_OpenedOnlyTime": a timed box opened after its whole unlock time.
struct FirebaseAnalyticEventData_BoxOpenedOnlyTime : AnalyticEventData {
    FirebaseAnalyticEventData_BoxOpenedOnlyTime() {
        EventName = FirebaseAnalyticEventName::BoxOpenedOnlyTime;
    }

    std::string BoxName;
    // The gem price of OpenTime.
    int PriceGem = 0;
    // The box's full unlock duration in seconds, however long it took.
    int OpenTime = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    // The cards rolled, sent with the prefix "Earn_".
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
};

// "Box_OpenedTimeSkip": a timed box whose running unlock was finished with gems.
struct FirebaseAnalyticEventData_BoxOpenedTimeSkip : AnalyticEventData {
    FirebaseAnalyticEventData_BoxOpenedTimeSkip() {
        EventName = FirebaseAnalyticEventName::BoxOpenedTimeSkip;
    }

    std::string BoxName;
    // The gem price of the full unlock duration.
    int PriceGem = 0;
    // The gem price of RemainingTime.
    int SpentGem = 0;
    // The box's full unlock duration in seconds.
    int OpenTime = 0;
    // Whole seconds of the unlock that were left (the fraction dropped).
    int RemainingTime = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    // The cards rolled, sent with the prefix "Earn_".
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
};

// "Box_OpenedLocked": a box waiting behind another box's unlock, opened with gems.
struct FirebaseAnalyticEventData_BoxOpenedLocked : AnalyticEventData {
    FirebaseAnalyticEventData_BoxOpenedLocked() { EventName = FirebaseAnalyticEventName::BoxOpenedLocked; }

    std::string BoxName;
    int PriceGem = 0;
    // Whole seconds left of the box that was unlocking then; 0 when none was.
    int OtherRemainingTime = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
};

// "Box_OpenFullSlot": the box a match dropped while every slot was taken, opened with gems.
struct FirebaseAnalyticEventData_BoxOpenedFullSlot : AnalyticEventData {
    FirebaseAnalyticEventData_BoxOpenedFullSlot() {
        EventName = FirebaseAnalyticEventName::BoxOpenedFullSlot;
    }

    std::string BoxName;
    int PriceGem = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
};

// What both free-box openings send.
struct FirebaseAnalyticEventData_FreeBoxClaimed : AnalyticEventData {
    int Level = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
    // The balance expected after the grant (read before it plus the box's amount); 0 when the
    // box gave none of that currency.
    int BalanceGem = 0;
    int BalanceGold = 0;
};

// "FreeBox_Reward_Claimed": the free box of the period.
struct FirebaseAnalyticEventData_FreeBoxRewardClaimed : FirebaseAnalyticEventData_FreeBoxClaimed {
    FirebaseAnalyticEventData_FreeBoxRewardClaimed() {
        EventName = FirebaseAnalyticEventName::FreeBoxRewardClaimed;
    }
};

// "FreeBox_Ad_Claimed": the one more free box won with a rewarded advert.
struct FirebaseAnalyticEventData_FreeBoxAdClaimed : FirebaseAnalyticEventData_FreeBoxClaimed {
    FirebaseAnalyticEventData_FreeBoxAdClaimed() { EventName = FirebaseAnalyticEventName::FreeBoxAdClaimed; }
};

// "Card_Used": one card the player tapped to use during a match.
struct FirebaseAnalyticEventData_CardUsed : AnalyticEventData {
    FirebaseAnalyticEventData_CardUsed() { EventName = FirebaseAnalyticEventName::CardUsed; }

    std::string GameId;
    std::string CardName;
    // Whole seconds of the period played when the card was used.
    int UsedSec = 0;
    int Level = 0;
    std::string CourtId;
    // Copies of the card the player still owns.
    int RemainingAmount = 0;
};

// "tutorial_begin": the tutorial began, once per installation. No parameters of its own.
struct FirebaseAnalyticEventData_TutorialBegin : AnalyticEventData {
    FirebaseAnalyticEventData_TutorialBegin() { EventName = FirebaseAnalyticEventName::TutorialBegin; }
};

// "tutorial_complete": the tutorial's Box part, its last, was completed. No parameters of its own.
struct FirebaseAnalyticEventData_TutorialComplete : AnalyticEventData {
    FirebaseAnalyticEventData_TutorialComplete() { EventName = FirebaseAnalyticEventName::TutorialComplete; }
};

// "tutorial_step": a tutorial step the player passed, by its id in the step table.
struct FirebaseAnalyticEventData_TutorialStep : AnalyticEventData {
    FirebaseAnalyticEventData_TutorialStep() { EventName = FirebaseAnalyticEventName::TutorialStep; }

    int StepId = 0;
    std::string StepName;
    // "True" or "False"; some steps leave it unset (empty), and then it is not sent.
    std::string Skip;
};

// "Screen_Open": a lobby screen or sub-screen the lobby manager opened.
struct FirebaseAnalyticEventData_ScreenOpen : AnalyticEventData {
    // A screen name of FirebaseAnalyticHelper; may be empty (a screen without a name).
    std::string ScreenName;
};

// "ad_click": a button that shows a rewarded advert was pressed.
struct FirebaseAnalyticEventData_AdClick : AnalyticEventData {
    // Which button ("NotEnoughCoinPopup", "NormalMode_WatchAd", ...).
    std::string Button;
    int Level = 0;
    int TotalCard = 0;
    int TotalGold = 0;
    int TotalGem = 0;
    int TotalCrown = 0;
    int MatchCount = 0;
    // Percent of the career matches won.
    float WinRatio = 0.0f;
};

// "FreeBox_Ad_Clicked": the advert of the free box's open-one-more offer was clicked.
struct FirebaseAnalyticEventData_FreeBoxAdClicked : AnalyticEventData {
    int Level = 0;
    int BalanceGold = 0;
    int BalanceGem = 0;
};

// "ad_impression": one paid impression of a rewarded or interstitial advert.
struct FirebaseAnalyticEventData_AdImpression : AnalyticEventData {
    std::string AdFormat;
    std::string AdPlatform;
    std::string AdUnitName;
    // The network that served the advert.
    std::string AdSource;
    std::string Currency;
    // The revenue, in Currency.
    double Value = 0.0;
    std::string Placement;
    std::string Precision;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
