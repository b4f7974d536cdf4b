#pragma once

#include <string>

#include "common/CardId.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The analytics event names the game sends (those of the launch, session, loading, backend
// retry, asset download, match start, menu clicks, lobby screens and advert buttons).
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
    static constexpr const char* FreeBoxAdClicked = "FreeBox_Ad_Clicked";
    static constexpr const char* AdImpression = "ad_impression";

    // The card-choice event of one card: "Card_Choose_" and the card's name
    // (Card_Choose_SlowMo); each card has its own event name.
    static std::string CardChoose(Common::CardId card);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
