#pragma once

#include <array>
#include <string>

#include "common/CardId.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The analytics event names of the game: one constant per event, plus the card-choice names
// made per card. "tutorial_end" and the tutorial-step names are kept but never sent.
class FirebaseAnalyticEventName {
public:
    FirebaseAnalyticEventName() = delete;

    static constexpr const char* SessionStart = "Session_Start";
    static constexpr const char* SessionPause = "Session_Pause";
    static constexpr const char* SessionResume = "Session_Resume";
    static constexpr const char* SessionClosed = "Session_Closed";
    static constexpr const char* LoginBalance = "Login_Balance";
    static constexpr const char* CardBalance = "Card_Balance";
    // The dot is part of the name and is logged as it stands.
    static constexpr const char* LoadingStart = "KAnalyticEventName.LoadingStart";
    static constexpr const char* LoadingComplete = "Loading_Complete";
    static constexpr const char* PlayFabServiceRetry = "PlayFabService_Retry";
    static constexpr const char* AssetDownloadStarted = "AssetDownload_Start";
    static constexpr const char* AssetDownloadFinished = "AssetDownload_Finish";
    static constexpr const char* AssetDownloadShown = "AssetDownload_Shown";
    static constexpr const char* GamePlayStart = "Game_Play_Start";
    static constexpr const char* GamePlayEndPlayerStats = "Player_Stats";
    static constexpr const char* GamePlayEndPtShot = "Game_Play_End_Pt_Shot";
    static constexpr const char* GamePlayEnd = "Game_Play_End";
    static constexpr const char* BoxGained = "Box_Gained";
    static constexpr const char* BoxUnlockStarted = "Box_UnlockStarted";
    static constexpr const char* BoxOpenedOnlyTime = "Box_OpenedOnlyTime";
    static constexpr const char* BoxOpenedTimeSkip = "Box_OpenedTimeSkip";
    static constexpr const char* BoxOpenedLocked = "Box_OpenedLocked";
    static constexpr const char* BoxOpenedFullSlot = "Box_OpenFullSlot";
    static constexpr const char* FreeBoxRewardClaimed = "FreeBox_Reward_Claimed";
    static constexpr const char* FreeBoxAdClaimed = "FreeBox_Ad_Claimed";
    static constexpr const char* CardUsed = "Card_Used";
    static constexpr const char* MenuButtonClick = "Menu_Button_Click";
    static constexpr const char* CourtUnlock = "Court_Unlocked";
    static constexpr const char* AmountCardChoose = "Amount_Card_Choose";
    static constexpr const char* TutorialBegin = "tutorial_begin";
    static constexpr const char* TutorialStep = "tutorial_step";
    static constexpr const char* TutorialComplete = "tutorial_complete";
    static constexpr const char* ScreenOpen = "Screen_Open";
    static constexpr const char* AdClick = "ad_click";

    // Launch, profile and cards.
    static constexpr const char* LoadingTimeExceed = "Loading_Time_Exceed";
    static constexpr const char* ProfileScreenAvatarIconClicked = "Avatar_Icon_Click";
    static constexpr const char* ProfileScreenBallsIconClicked = "Balls_Icon_Click";
    static constexpr const char* ProfileScreenAvatarNameChangeClicked = "Avatar_Name_Change_Click";
    static constexpr const char* ProfileScreenAvatarNameChangeCompleted = "Avatar_Name_Change_Complete";
    static constexpr const char* CardBurn_Burn = "CardBurn_Burn";
    static constexpr const char* DezaZevorEnter = "DezaZevor_Enter";
    static constexpr const char* DezaZevorReward = "DezaZevor_Reward";

    // Free box advert, store and account linking.
    static constexpr const char* FreeBoxAdClicked = "FreeBox_Ad_Clicked";
    static constexpr const char* GoldPurchase = "Gold_Purchase";
    static constexpr const char* BoxOpenedStore = "Box_OpenedStore";
    static constexpr const char* BoxPurchase = "Box_Purchase";
    static constexpr const char* SeasonPassPurchased = "SeasonPass_Purchased";
    static constexpr const char* LoginConnectStarted = "Connect_Started";
    static constexpr const char* LoginConnectFailed = "Connect_Failed";
    static constexpr const char* LoginConnectTried = "Connect_Tried";
    static constexpr const char* LoginConnectCompleted = "Connect_Completed";

    // The Free TV reward ladder and the advert impressions.
    static constexpr const char* FreeTVCurrencyRewardClicked = "CurrencyReward_Ad_Clicked";
    static constexpr const char* FreeTVCurrencyRewardClaimed = "CurrencyReward_Ad_Claimed";
    static constexpr const char* FreeTVCardRewardClicked = "CardReward_Ad_Clicked";
    static constexpr const char* FreeTVCardRewardClaimed = "CardReward_Ad_Claimed";
    static constexpr const char* FreeTVBoxRewardClicked = "BoxReward_Ad_Clicked";
    static constexpr const char* FreeTVBoxRewardClaimed = "BoxReward_Ad_Claimed";
    static constexpr const char* FreeTVCharacterCardPackRewardClicked = "CharacterCardPackReward_Ad_Clicked";
    static constexpr const char* FreeTVCharacterCardPackRewardClaimed = "CharacterCardPackReward_Ad_Claimed";
    static constexpr const char* AdImpression = "ad_impression";

    // Passes, daily rewards, Blacktop, characters, timed events and the prediction.
    static constexpr const char* SeasonPassRewardClaimed = "SeasonPass_Reward_Claimed";
    static constexpr const char* DailyPassRewardClaimed = "DailyPass_Reward_Claimed";
    static constexpr const char* DailyRewardsClaimed = "Login_Reward_Claimed";
    static constexpr const char* BlacktopEnter = "Blacktop_Enter";
    static constexpr const char* BlacktopReward = "Blacktop_Reward";
    static constexpr const char* CharacterUnlocked = "Character_Unlocked";
    static constexpr const char* CharacterSelected = "Character_Selected";
    static constexpr const char* CharacterUpgrade = "Character_Upgraded";
    static constexpr const char* EventWithLeaderboardFinished = "Event_With_Leaderboard_Finished";
    static constexpr const char* AppNavaPredictionResponse = "Prediction";

    // Never sent: the tutorial's end and its old step names (each the constant's own name with
    // a lower-case first letter).
    static constexpr const char* TutorialEnd = "tutorial_end";
    static constexpr const char* Tut0WelcomePopupAppear = "tut0WelcomePopupAppear";
    static constexpr const char* Tut1PopupAppear = "tut1PopupAppear";
    static constexpr const char* Tut1ScreenTouch = "tut1ScreenTouch";
    static constexpr const char* Tut2PopupAppear = "tut2PopupAppear";
    static constexpr const char* Tut2ScoredPt1 = "tut2ScoredPt1";
    static constexpr const char* Tut3PopupAppear = "tut3PopupAppear";
    static constexpr const char* Tut3ScreenTouch = "tut3ScreenTouch";
    static constexpr const char* Tut3ScoredPt2 = "tut3ScoredPt2";
    static constexpr const char* Tut4PopupAppear = "tut4PopupAppear";
    static constexpr const char* Tut5BallAppear = "tut5BallAppear";
    static constexpr const char* Tut5PopupAppear = "tut5PopupAppear";
    static constexpr const char* Tut5ScreenTouch = "tut5ScreenTouch";
    static constexpr const char* Tut5ScoredPt3 = "tut5ScoredPt3";
    static constexpr const char* Tut6PopupAppear = "tut6PopupAppear";
    static constexpr const char* Tut7ProfileScreen = "tut7ProfileScreen";
    static constexpr const char* Tut7PopupAppear = "tut7PopupAppear";
    static constexpr const char* Tut7DoneButton = "tut7DoneButton";
    static constexpr const char* Tut8HomeScreen = "tut8HomeScreen";
    static constexpr const char* Tut8RewardsClaimed = "tut8RewardsClaimed";
    static constexpr const char* Tut8BoxSlotUnlock = "tut8BoxSlotUnlock";
    static constexpr const char* Tut8BoxUnlockStarted = "tut8BoxUnlockStarted";
    static constexpr const char* Tut8BoxUnlockWithGem = "tut8BoxUnlockWithGem";
    static constexpr const char* Tut8BoxUnlockWithTime = "tut8BoxUnlockWithTime";
    static constexpr const char* Tut8BoxSlotOpenNow = "tut8BoxSlotOpenNow";
    static constexpr const char* Tut8BoxOpened = "tut8BoxOpened";
    static constexpr const char* Tut9HomeScreen = "tut9HomeScreen";
    static constexpr const char* Tut9PlayButton = "tut9PlayButton";
    static constexpr const char* Tut91vs1Button = "tut91vs1Button";
    static constexpr const char* Tut9NormalModeMenuScroll = "tut9NormalModeMenuScroll";
    static constexpr const char* Tut9NormalModeMenuCourtPlay = "tut9NormalModeMenuCourtPlay";

    // Every constant above, once, in declaration order (for tools that check a logged name
    // against the catalogue). The card-choice names are made per card and are not in it.
    static const std::array<const char*, 100>& All();

    // The card-choice event of one card: "Card_Choose_" and the card's name
    // (Card_Choose_SlowMo); each card has its own event name.
    static std::string CardChoose(Common::CardId card);
};

// How the player entered the card-reveal game, sent as "Enter_State" of "DezaZevor_Enter".
class FirebaseAnalyticDezaZevorEnterState {
public:
    FirebaseAnalyticDezaZevorEnterState() = delete;

    static constexpr const char* Gem = "gem_spent";
    static constexpr const char* Ad = "watch_ad";
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
