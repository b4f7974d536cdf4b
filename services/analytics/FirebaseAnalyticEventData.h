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

// The records of the game's analytics events. Each adds to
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

// --- Launch, profile and cards ---

// "Loading_Time_Exceed": no feature sends it. No parameters of its own.
struct FirebaseAnalyticEventData_LoadingTimeExceed : AnalyticEventData {
    FirebaseAnalyticEventData_LoadingTimeExceed() {
        EventName = FirebaseAnalyticEventName::LoadingTimeExceed;
    }
};

// "Avatar_Icon_Click": the profile's selected avatar changed.
struct FirebaseAnalyticEventData_ScreenProfileAvatarIconClick : AnalyticEventData {
    FirebaseAnalyticEventData_ScreenProfileAvatarIconClick() {
        EventName = FirebaseAnalyticEventName::ProfileScreenAvatarIconClicked;
    }

    std::string AvatarId;
};

// "Balls_Icon_Click": no feature sends it.
struct FirebaseAnalyticEventData_ScreenProfileBallsIconClick : AnalyticEventData {
    FirebaseAnalyticEventData_ScreenProfileBallsIconClick() {
        EventName = FirebaseAnalyticEventName::ProfileScreenBallsIconClicked;
    }

    std::string Balls_Id;
};

// "Avatar_Name_Change_Click": the name input was selected. No parameters of its own.
struct FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeClick : AnalyticEventData {
    FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeClick() {
        EventName = FirebaseAnalyticEventName::ProfileScreenAvatarNameChangeClicked;
    }
};

// "Avatar_Name_Change_Complete": a profile name was saved.
struct FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeComplete : AnalyticEventData {
    FirebaseAnalyticEventData_ScreenProfileAvatarNameChangeComplete() {
        EventName = FirebaseAnalyticEventName::ProfileScreenAvatarNameChangeCompleted;
    }

    std::string AvatarName;
    std::string AvatarNameOld;
};

// "CardBurn_Burn": a card burn succeeded; how many cards of each rarity went, and the gems.
struct FirebaseAnalyticEventData_CardBurnBurn : AnalyticEventData {
    FirebaseAnalyticEventData_CardBurnBurn() { EventName = FirebaseAnalyticEventName::CardBurn_Burn; }

    int Common_Burn = 0;
    int Rare_Burn = 0;
    int Epic_Burn = 0;
    int Earn_Gem = 0;
};

// "DezaZevor_Enter": the player entered the card-reveal game.
struct FirebaseAnalyticEventData_DezaZevorEnter : AnalyticEventData {
    FirebaseAnalyticEventData_DezaZevorEnter() { EventName = FirebaseAnalyticEventName::DezaZevorEnter; }

    int Level = 0;
    int MatchCount = 0;
    // Percent of the career matches won; sent as a double.
    float WinRatio = 0.0f;
    // Whole days since registration; a 64-bit integer here, unlike the match events' double.
    std::int64_t RegistrationDay = 0;
    int SoftCurrency = 0;
    // A FirebaseAnalyticDezaZevorEnterState value.
    std::string EnterState;
};

// "DezaZevor_Reward": a card-reveal game finished.
struct FirebaseAnalyticEventData_DezaZevorReward : AnalyticEventData {
    FirebaseAnalyticEventData_DezaZevorReward() { EventName = FirebaseAnalyticEventName::DezaZevorReward; }

    int DerodRound = 0;
    int DerodRare = 0;
    int DerodEpic = 0;
    int DerodGemSpent = 0;
    int DerodFoulCount = 0;
};

// --- Records without an event: no operation and no sender ---

struct FirebaseAnalyticEventData_Tutorial : AnalyticEventData {};

struct FirebaseAnalyticEventData_TutorialScored : AnalyticEventData {
    bool Skip = false;
    bool CleanShot = false;
    int ShotCount = 0;
};

struct FirebaseAnalyticEventData_TutorialSkippable : AnalyticEventData {
    bool Skip = false;
};

// --- Free box advert and store ---

// "FreeBox_Ad_Clicked": a rewarded advert of the free box's open-one-more placement was
// clicked.
struct FirebaseAnalyticEventData_FreeBoxAdClicked : AnalyticEventData {
    FirebaseAnalyticEventData_FreeBoxAdClicked() { EventName = FirebaseAnalyticEventName::FreeBoxAdClicked; }

    int Level = 0;
    int BalanceGold = 0;
    int BalanceGem = 0;
};

// "Gold_Purchase": a gold product of the store was bought.
struct FirebaseAnalyticEventData_GoldPurchase : AnalyticEventData {
    FirebaseAnalyticEventData_GoldPurchase() { EventName = FirebaseAnalyticEventName::GoldPurchase; }

    // The store product id.
    std::string ProductName;
    int PriceGem = 0;
    int AmountGold = 0;
    int BalanceGold = 0;
    int BalanceGem = 0;
};

// "Box_OpenedStore": a box bought in the store was opened (sent before its "Box_Purchase").
struct FirebaseAnalyticEventData_BoxOpenedStore : AnalyticEventData {
    FirebaseAnalyticEventData_BoxOpenedStore() { EventName = FirebaseAnalyticEventName::BoxOpenedStore; }

    // The store product id.
    std::string BoxName;
    int PriceGem = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    // Sent with the prefix "Earn_".
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
};

// "Box_Purchase": the same purchase, with the balances after it.
struct FirebaseAnalyticEventData_BoxPurchase : AnalyticEventData {
    FirebaseAnalyticEventData_BoxPurchase() { EventName = FirebaseAnalyticEventName::BoxPurchase; }

    // The store product id.
    std::string BoxName;
    int PriceGem = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    int BalanceGold = 0;
    int BalanceGem = 0;
    // Sent with the prefix "Earn_".
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
};

// "SeasonPass_Purchased".
struct FirebaseAnalyticEventData_SeasonPassPurchased : AnalyticEventData {
    FirebaseAnalyticEventData_SeasonPassPurchased() {
        EventName = FirebaseAnalyticEventName::SeasonPassPurchased;
    }

    int Level = 0;
    double WinRatio = 0.0;
    int MatchCount = 0;
    int SPTier = 0;
    int Seniority = 0;
};

// --- Account linking ---

// What every linking event sends.
struct FirebaseAnalyticEventData_LoginConnect : AnalyticEventData {
    int Level = 0;
    // "Profile".
    std::string FromScreen;
    // The login platform's name, "Facebook" or "Apple".
    std::string Method;
};

// "Connect_Started": the player started linking an account.
struct FirebaseAnalyticEventData_LoginConnectStarted : FirebaseAnalyticEventData_LoginConnect {
    FirebaseAnalyticEventData_LoginConnectStarted() {
        EventName = FirebaseAnalyticEventName::LoginConnectStarted;
    }
};

// "Connect_Failed": linking failed.
struct FirebaseAnalyticEventData_LoginConnectFailed : FirebaseAnalyticEventData_LoginConnect {
    FirebaseAnalyticEventData_LoginConnectFailed() {
        EventName = FirebaseAnalyticEventName::LoginConnectFailed;
    }
};

// "Connect_Tried": no feature sends it.
struct FirebaseAnalyticEventData_LoginConnectTried : FirebaseAnalyticEventData_LoginConnect {
    FirebaseAnalyticEventData_LoginConnectTried() {
        EventName = FirebaseAnalyticEventName::LoginConnectTried;
    }
};

// "Connect_Completed": linking succeeded.
struct FirebaseAnalyticEventData_LoginConnectCompleted : FirebaseAnalyticEventData_LoginConnect {
    static constexpr const char* TypeSignUp = "SignUp";
    static constexpr const char* TypeNewProfile = "NewProfile";
    static constexpr const char* TypeOldProfile = "OldProfile";

    FirebaseAnalyticEventData_LoginConnectCompleted() {
        EventName = FirebaseAnalyticEventName::LoginConnectCompleted;
    }

    // TypeSignUp, TypeNewProfile or TypeOldProfile.
    std::string Type;
    // The restored account's level; only an "OldProfile" link sends it, every other type 0.
    int OldLevel = 0;
};

// --- The Free TV reward ladder ---
// "Leverage" is the ladder's rung as an ordinal text ("1st", "2nd", ...), "Card_Type" a
// CardRarity name, "Currency_Type" "Gold" or "Gem".

// "CurrencyReward_Ad_Clicked".
struct FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClicked : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClicked() {
        EventName = FirebaseAnalyticEventName::FreeTVCurrencyRewardClicked;
    }

    int Level = 0;
    std::string CurrencyType;
    int TotalGold = 0;
    int TotalGem = 0;
    std::string Leverage;
    double GainRatio = 0.0;
    double Countdown = 0.0;
};

// "CurrencyReward_Ad_Claimed".
struct FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClaimed : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVCurrencyRewardAdClaimed() {
        EventName = FirebaseAnalyticEventName::FreeTVCurrencyRewardClaimed;
    }

    int Level = 0;
    std::string CurrencyType;
    int EarnCurrency = 0;
    std::string Leverage;
    double GainRatio = 0.0;
    double Countdown = 0.0;
};

// "CardReward_Ad_Clicked".
struct FirebaseAnalyticEventData_FreeTVCardRewardAdClicked : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVCardRewardAdClicked() {
        EventName = FirebaseAnalyticEventName::FreeTVCardRewardClicked;
    }

    int Level = 0;
    int TotalCommonCard = 0;
    int TotalRareCard = 0;
    int TotalEpicCard = 0;
    std::string Leverage;
    double GainRatio = 0.0;
    std::string CardType;
};

// "CardReward_Ad_Claimed".
struct FirebaseAnalyticEventData_FreeTVCardRewardAdClaimed : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVCardRewardAdClaimed() {
        EventName = FirebaseAnalyticEventName::FreeTVCardRewardClaimed;
    }

    int Level = 0;
    std::string Leverage;
    double GainRatio = 0.0;
    std::string CardType;
    // The cards granted, sent with the prefix "Earn_".
    FirebaseAnalyticEventData_CardCountInfo CardCountInfo;
};

// "BoxReward_Ad_Clicked"; also sent from the watch-and-win popup.
struct FirebaseAnalyticEventData_FreeTVBoxRewardAdClicked : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVBoxRewardAdClicked() {
        EventName = FirebaseAnalyticEventName::FreeTVBoxRewardClicked;
    }

    int Level = 0;
    int TotalGold = 0;
    int TotalGem = 0;
};

// "BoxReward_Ad_Claimed".
struct FirebaseAnalyticEventData_FreeTVBoxRewardAdClaimed : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVBoxRewardAdClaimed() {
        EventName = FirebaseAnalyticEventName::FreeTVBoxRewardClaimed;
    }

    int Level = 0;
    int EarnGem = 0;
    int EarnGold = 0;
    std::string BoxName;
    std::string Leverage;
    // None: no card parameters (the event is still sent).
    std::optional<FirebaseAnalyticEventData_CardCountInfo> CardCountInfo;
};

// "CharacterCardPackReward_Ad_Clicked".
struct FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClicked : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClicked() {
        EventName = FirebaseAnalyticEventName::FreeTVCharacterCardPackRewardClicked;
    }

    int Level = 0;
    int TotalGold = 0;
    int TotalGem = 0;
};

// "CharacterCardPackReward_Ad_Claimed": the character card pack was granted.
struct FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClaimed : AnalyticEventData {
    FirebaseAnalyticEventData_FreeTVCharacterCardPackRewardAdClaimed() {
        EventName = FirebaseAnalyticEventName::FreeTVCharacterCardPackRewardClaimed;
    }

    int Level = 0;
    // Its sender leaves it unset (empty), and then it is not sent.
    std::string Leverage;
};

// --- Adverts ---

// "ad_impression": one advert impression the advert service reported.
struct FirebaseAnalyticEventData_AdImpression : AnalyticEventData {
    FirebaseAnalyticEventData_AdImpression() { EventName = FirebaseAnalyticEventName::AdImpression; }

    std::string AdFormat;
    std::string AdPlatform;
    std::string AdUnitName;
    std::string AdSource;
    std::string Currency;
    // The impression's revenue in Currency.
    double Value = 0.0;
    std::string Placement;
    std::string Precision;
};

// --- Passes and daily rewards ---

// "SeasonPass_Reward_Claimed".
struct FirebaseAnalyticEventData_SeasonPassRewardClaimed : AnalyticEventData {
    FirebaseAnalyticEventData_SeasonPassRewardClaimed() {
        EventName = FirebaseAnalyticEventName::SeasonPassRewardClaimed;
    }

    int RewardClaimedTier = 0;
    // "Premium" or "Free".
    std::string RewardType;
    int CurrentTier = 0;
};

// "DailyPass_Reward_Claimed": one claimed tier.
struct FirebaseAnalyticEventData_DailyPassRewardClaimed : AnalyticEventData {
    FirebaseAnalyticEventData_DailyPassRewardClaimed() {
        EventName = FirebaseAnalyticEventName::DailyPassRewardClaimed;
    }

    // The daily pass type's name.
    std::string PassType;
    int Level = 0;
    int CurrentTier = 0;
    int RewardClaimedTier = 0;
};

// "Login_Reward_Claimed": a day's login reward was granted.
struct FirebaseAnalyticEventData_DailyRewardsClaimed : AnalyticEventData {
    FirebaseAnalyticEventData_DailyRewardsClaimed() {
        EventName = FirebaseAnalyticEventName::DailyRewardsClaimed;
    }

    int Level = 0;
    // The claimed day's id.
    std::string Tier;
    // Whole days left.
    int RemainingDay = 0;
};

// --- Blacktop ---

// "Blacktop_Enter": the tournament was activated.
struct FirebaseAnalyticEventData_BlacktopEnter : AnalyticEventData {
    FirebaseAnalyticEventData_BlacktopEnter() { EventName = FirebaseAnalyticEventName::BlacktopEnter; }

    int Level = 0;
    std::string CourtId;
    int MatchCount = 0;
    double WinRatio = 0.0;
    double RegistrationDay = 0.0;
    double SoftCurrency = 0.0;
};

// One court's line of the last tournament's rewards.
struct FirebaseAnalyticEventData_BlacktopCourtRewardInfo {
    std::string CourtId;
    int RewardAmount = 0;
    int Crown = 0;
};

// "Blacktop_Reward": the rewards of the last tournament were shown.
struct FirebaseAnalyticEventData_BlacktopReward : AnalyticEventData {
    FirebaseAnalyticEventData_BlacktopReward() { EventName = FirebaseAnalyticEventName::BlacktopReward; }

    int Level = 0;
    int BalanceGem = 0;
    // Sent after the fixed parameters, in list order, as "Blacktop_Court_<id>_Reward" then
    // "Blacktop_Court_<id>_Crown" per court; an empty list adds nothing.
    std::vector<FirebaseAnalyticEventData_BlacktopCourtRewardInfo> CourtRewardInfoList;
};

// --- Characters, timed events, prediction ---

// "Character_Selected": equipping a character succeeded.
struct FirebaseAnalyticEventData_CharacterSelected : AnalyticEventData {
    FirebaseAnalyticEventData_CharacterSelected() {
        EventName = FirebaseAnalyticEventName::CharacterSelected;
    }

    // The character's configured name.
    std::string Name;
    int CharLevel = 0;
    // The player's level.
    int Level = 0;
    int MatchCount = 0;
    double WinRatio = 0.0;
    int SoftCurrency = 0;
};

// "Character_Unlocked": a default character was bought, sent by the character manager.
struct FirebaseAnalyticEventData_CharacterUnlocked : AnalyticEventData {
    FirebaseAnalyticEventData_CharacterUnlocked() {
        EventName = FirebaseAnalyticEventName::CharacterUnlocked;
    }

    // The character's configured name.
    std::string Name;
    // The player's level.
    int Level = 0;
    int MatchCount = 0;
    double WinRatio = 0.0;
    // The coin balance after the purchase.
    int SoftCurrency = 0;
};

// "Character_Upgraded": a character (a default one included) levelled up, sent by the
// character manager.
struct FirebaseAnalyticEventData_CharacterUpgrade : AnalyticEventData {
    FirebaseAnalyticEventData_CharacterUpgrade() { EventName = FirebaseAnalyticEventName::CharacterUpgrade; }

    // The character's configured name.
    std::string Name;
    // The character's TotalLevel after the level-up.
    int CharLevel = 0;
    // The player's level.
    int Level = 0;
    int MatchCount = 0;
    double WinRatio = 0.0;
    // The coin balance after the level-up.
    int SoftCurrency = 0;
};

// "Event_With_Leaderboard_Finished": a timed leaderboard event was deactivated.
struct FirebaseAnalyticEventData_EventWithLeaderboardFinished : AnalyticEventData {
    FirebaseAnalyticEventData_EventWithLeaderboardFinished() {
        EventName = FirebaseAnalyticEventName::EventWithLeaderboardFinished;
    }

    // "KingsCup" or "GOAT"; sent as "Event_Name".
    std::string EventFeatureName;
    int Level = 0;
    int MatchCountDuringEvent = 0;
    double WinRatioDuringEvent = 0.0;
    int UserEndStat = 0;
    int UserEndPosition = 0;
    int AnchorAIEndStat = 0;
    int AnchorAIEndPosition = 0;
};

// "Prediction": the prediction service answered.
struct FirebaseAnalyticEventData_AppNavaPredictionResponse : AnalyticEventData {
    FirebaseAnalyticEventData_AppNavaPredictionResponse() {
        EventName = FirebaseAnalyticEventName::AppNavaPredictionResponse;
    }

    // "ltv2" for the lifetime-value tag, "cv" for the conversion value.
    std::string ModelName;
    // The returned value, sent as "Model_Value".
    std::string Value;
    std::int64_t RequestTime = 0;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
