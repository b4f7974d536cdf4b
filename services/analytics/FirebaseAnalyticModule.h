#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/sdk/Analytics.h"
#include "services/analytics/FirebaseAnalyticEventData.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// The one gate through which every named game event reaches the analytics SDK. Owned by
// AnalyticService, made and initialised when the service begins, kept for the whole run.
//
// Init fixes this launch's player id and session id and starts the SDK's dependency check,
// which answers on a later frame. Until it answers Available, every event is dropped with
// the warning "Firebase dependencies not available now": there is no queue and no retry.
// Every event carries "Player_Id" and then "Session_Id" after its own parameters.
//
// Trackable: the SDK's answers are skipped once the module is gone. Main thread only.
class FirebaseAnalyticModule : public Platform::Trackable {
public:
    // Settings-store key of a player id made on this device when no backend id is stored.
    static constexpr const char* Pref_PlayerId = "PlayerId";

    // InitPlayerId, a new session id, then InitFirebase. Called once, by the service.
    void Init();
    // The backend id stored by the login ("PLAYFAB_ID"), else the one stored under
    // "PlayerId", else a new GUID stored under "PlayerId". Not changed again this run.
    void InitPlayerId();
    // A new GUID for this launch; not renewed on pause or resume. Drawn from the per-launch
    // generator, so two launches of one data folder differ also under one fixed seed.
    void InitSessionId();
    // Logs the start and asks the SDK to check and fix its dependencies. When the answer is
    // Available: OnInitializeFirebaseSuccess, then the events "Login", "Online_Login" or
    // "Offline_Login" (by the device's reachability) and "Splash_Screen_Shown". Any other
    // answer is logged once with its name and never retried.
    void InitFirebase();
    // Collection on, the sign-up method "Google", then asks for the instance id, which
    // becomes UserPseudoId and the SDK's user id when it arrives.
    void OnInitializeFirebaseSuccess();

    const std::string& PlayerId() const { return _playerId; }
    void SetPlayerId(const std::string& playerId) { _playerId = playerId; }
    // "" until the SDK's instance id has arrived.
    const std::string& UserPseudoId() const { return _userPseudoId; }
    const std::string& SessionId() const { return _sessionId; }
    // UnavailableOther until the dependency check answers.
    Platform::AnalyticsDependencyStatus DependencyStatus() const { return _dependencyStatus; }

    // Appends "Player_Id" and "Session_Id" and logs the event at once; dropped with a
    // warning while the dependencies are not Available.
    void SendEventData(const std::string& eventName, ParameterList parameters);

    // --- one operation per event; each sends under the record's EventName ---
    void SessionStart(const FirebaseAnalyticEventData_Session& data);
    void SessionResume(const FirebaseAnalyticEventData_Session& data);
    void SessionPause(const FirebaseAnalyticEventData_Session& data);
    void SessionClosed(const FirebaseAnalyticEventData_Session& data);
    // "Total_Gem", "Total_Gold", "Level".
    void LoginBalance(const FirebaseAnalyticEventData_LoginBalance& data);
    // "Level", then the owned cards with the empty prefix ("Card_SlowMo").
    void CardBalance(const FirebaseAnalyticEventData_CardBalance& data);
    void LoadingStart(const FirebaseAnalyticEventData_LoadingStart& data);
    // "Elapsed_Time", then one double per start-up step, in the record's order.
    void LoadingComplete(const FirebaseAnalyticEventData_LoadingComplete& data);
    // One double named by Service_Name, valued with Elapsed_Time.
    void PlayFabServiceRetry(const FirebaseAnalyticEventData_PlayFabServiceRetry& data);
    // "Start_Time" / "End_Time".
    void AssetDownloadStarted(const FirebaseAnalyticEventData_AssetDownloadStarted& data);
    void AssetDownloadFinished(const FirebaseAnalyticEventData_AssetDownloadFinished& data);
    void AssetDownloadShown(const FirebaseAnalyticEventData_AssetDownloadShown& data);
    void GameplayStart(const FirebaseAnalyticEventData_GameplayStart& data);
    // "Game_Id", then the career figures; counts as 64-bit integers, ratios and the
    // registration day as doubles.
    void GameplayEndPlayerStats(const FirebaseAnalyticEventData_PlayerStats& data);
    // Counts as 64-bit integers, ratios as doubles; the mode by its name.
    void GameplayEndPtShot(const FirebaseAnalyticEventData_GameplayEndPtShot& data);
    // The end status by its name ("Win", "Lose").
    void GameplayEnd(const FirebaseAnalyticEventData_GameplayEnd& data);
    // "Slot_Full" as the text "True" or "False".
    void BoxGained(const FirebaseAnalyticEventData_BoxGained& data);
    // "Box_Name", "Price_Gem", "Open_Time".
    void BoxUnlockStarted(const FirebaseAnalyticEventData_BoxUnlockStarted& data);
    // "Box_Name", "Price_Gem", "Open_Time", "Earn_Gem", "Earn_Gold", then the rolled cards
    // ("Earn_Card_SlowMo").
    void BoxOpenedOnlyTime(const FirebaseAnalyticEventData_BoxOpenedOnlyTime& data);
    // "Box_Name", "Price_Gem", "Spent_Gem", "Open_Time", "Remaining_Time", "Earn_Gem",
    // "Earn_Gold", then the rolled cards.
    void BoxOpenedTimeSkip(const FirebaseAnalyticEventData_BoxOpenedTimeSkip& data);
    // "Box_Name", "Price_Gem", "Other_Remaining_Time", "Earn_Gem", "Earn_Gold", then the cards.
    void BoxOpenedLocked(const FirebaseAnalyticEventData_BoxOpenedLocked& data);
    // "Box_Name", "Price_Gem", "Earn_Gem", "Earn_Gold", then the cards.
    void BoxOpenedFullSlot(const FirebaseAnalyticEventData_BoxOpenedFullSlot& data);
    // "Level", "Earn_Gem", "Earn_Gold", "Balance_Gold", "Balance_Gem", then the cards.
    void FreeBoxRewardClaimed(const FirebaseAnalyticEventData_FreeBoxRewardClaimed& data);
    void FreeBoxAdClaimed(const FirebaseAnalyticEventData_FreeBoxAdClaimed& data);
    void CardUsed(const FirebaseAnalyticEventData_CardUsed& data);
    void TutorialBegin(const FirebaseAnalyticEventData_TutorialBegin& data);
    void TutorialStep(const FirebaseAnalyticEventData_TutorialStep& data);
    void TutorialComplete(const FirebaseAnalyticEventData_TutorialComplete& data);
    void MenuButtonClick(const FirebaseAnalyticEventData_MenuButtonClick& data);
    void CourtUnlocked(const FirebaseAnalyticEventData_CourtUnlock& data);
    void CardChoose(const FirebaseAnalyticEventData_CardChoose& data);
    void AmountCardChoose(const FirebaseAnalyticEventData_AmountCardChoose& data);
    // "Screen_Name".
    void ScreenOpen(const FirebaseAnalyticEventData_ScreenOpen& data);
    // "Button", then the level, card count and balances as 64-bit integers.
    void AdClick(const FirebaseAnalyticEventData_AdClick& data);
    // "Level", "Balance_Gold", "Balance_Gem".
    void FreeBoxAdClicked(const FirebaseAnalyticEventData_FreeBoxAdClicked& data);
    // The revenue as the double "value", the rest as texts.
    void AdImpression(const FirebaseAnalyticEventData_AdImpression& data);

private:
    void SendFreeBoxClaimed(const FirebaseAnalyticEventData_FreeBoxClaimed& data);
    void OnDependencyCheck(Platform::AnalyticsDependencyStatus status);
    void OnInstanceId(const std::string& instanceId);

    std::string _userPseudoId;
    std::string _playerId;
    std::string _sessionId;
    Platform::AnalyticsDependencyStatus _dependencyStatus =
        Platform::AnalyticsDependencyStatus::UnavailableOther;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
