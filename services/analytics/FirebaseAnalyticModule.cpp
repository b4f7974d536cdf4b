/*
 * Turns typed game event records into flat lists of named values and passes them to the analytics
 * SDK. Init settles the player and session ids first, then starts an asynchronous dependency check
 * whose answer is kept in _dependencyStatus. That status is the gate: each event operation builds
 * its list and ends in SendEventData, which drops the event or adds the two ids and logs it. The
 * operations compute no figures of their own, so totals, ratios and differences arrive ready in
 * the record. Parameter names are part of the reported data, so renaming one splits its history in
 * the reports.
 */
#include "services/analytics/FirebaseAnalyticModule.h"

#include <utility>

#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/EnumNames.h"
#include "platform/random/Random.h"
#include "platform/storage/SettingsStore.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Platform::Analytics;
using Platform::AnalyticsDependencyStatus;

// Converts explicitly to std::string, so the parameter gets a text value rather than the enum's
// number. GameplayStart uses it; the other enum fields do the same conversion inline.
std::string NameOf(PlayStartStateId state) {
    return std::string(Platform::EnumName(state));
}

}  // namespace

// The ids come first because the dependency answer sends events at once, and those events must
// already carry both. The two id steps don't depend on each other, but InitFirebase has to stay
// last.
void FirebaseAnalyticModule::Init() {
    InitPlayerId();
    InitSessionId();
    InitFirebase();
}

// Tries three sources in falling priority and stops at the first that gives an id. For example, a
// first launch without a backend id makes G1 and stores it, and the next such launch reads G1
// back. Once the login data holds P1, P1 is used instead, while G1 stays in the settings
// untouched.
void FirebaseAnalyticModule::InitPlayerId() {
    std::string playerId = Backend::PlayFabLoginDataStore::PlayFabId();
    Platform::SettingsStore& settings = Platform::SettingsStore::Shared();
    // Read only when the login data gave no id, so a locally made id can't override the backend's.
    if (playerId.empty()) playerId = settings.GetString(Pref_PlayerId, "");
    if (playerId.empty()) {
        // Made once per install, so from the shared stream: a fresh data folder under the
        // same seed makes the same id again.
        playerId = Platform::Random::Shared().NewGuid();
        // Written only for a newly made id. A backend id isn't copied here, so this key holds
        // nothing but ids made on the device, and without this write the next launch would count
        // as another player.
        settings.SetString(Pref_PlayerId, playerId);
    }
    // Events read this field when they are sent, so a later SetPlayerId changes the events that
    // follow and not those already logged.
    _playerId = playerId;
}

// Kept in memory only; unlike the player id, it isn't written to the settings, so a restart can't
// pick up the old session.
void FirebaseAnalyticModule::InitSessionId() {
    // The shared stream restarts at every launch under a fixed seed, so its first GUID would
    // be the same each launch, and the player id the first launch stored.
    _sessionId = Platform::Random::PerLaunch().NewGuid();
}

void FirebaseAnalyticModule::InitFirebase() {
    Platform::Log::Info("OnInit: FirebaseAnalyticModule: Started");
    // The first argument ties the request to this module's lifetime, and the lambda captures the
    // same raw pointer. The capture relies on that tie: without it, an answer arriving after
    // destruction would call into a dead object.
    Analytics::CheckAndFixDependenciesAsync(
        this, [this](AnalyticsDependencyStatus status) { OnDependencyCheck(status); });
}

// Stores the answer before acting on it, because SendEventData reads the field. If the events
// below were sent first, the status would still be UnavailableOther and "Login" would be dropped
// with a warning.
void FirebaseAnalyticModule::OnDependencyCheck(AnalyticsDependencyStatus status) {
    _dependencyStatus = status;
    // The failing status stays stored, so returning here also keeps the gate shut for later
    // events. The SDK setup is skipped as well: collection isn't switched on and no instance id is
    // requested.
    if (status != AnalyticsDependencyStatus::Available) {
        Platform::Log::Error(
            "OnInit: FirebaseAnalyticModule: Error: Could not resolve all Firebase dependencies: {0}",
            Platform::EnumName(status));
        return;
    }
    // Collection is switched on before the first event goes out. The instance id is only requested
    // in this call, so the events below don't wait for it and may be logged before SetUserId has
    // run.
    OnInitializeFirebaseSuccess();
    SendEventData("Login", {});
    // Reachability is read when the dependency answer arrives, not when the login took place.
    // Exactly one of the two names is sent, so a reachable device logs "Login", "Online_Login",
    // "Splash_Screen_Shown", in that order.
    SendEventData(Platform::Device::IsInternetReachable() ? "Online_Login" : "Offline_Login", {});
    SendEventData("Splash_Screen_Shown", {});
    Platform::Log::Info("OnInit: FirebaseAnalyticModule: Login");
}

// Called from OnDependencyCheck once the status is Available, so these SDK calls come after the
// dependencies are resolved. The instance id request is bound to the module's lifetime in the same
// way as the dependency check.
void FirebaseAnalyticModule::OnInitializeFirebaseSuccess() {
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::SetUserProperty(Analytics::USER_PROPERTY_SIGN_UP_METHOD, "Google");
    Analytics::GetAnalyticsInstanceIdAsync(this,
                                           [this](std::string instanceId) { OnInstanceId(instanceId); });
}

// The SDK's user id is its own instance id, not _playerId. The player id travels separately as the
// "Player_Id" parameter, so the two identify a player in different ways and shouldn't be compared.
void FirebaseAnalyticModule::OnInstanceId(const std::string& instanceId) {
    _userPseudoId = instanceId;
    Platform::Log::Info("FIREBASE USER PSUEDO ID - {0}", _userPseudoId);
    Analytics::SetUserId(_userPseudoId);
}

// Takes the list by value because it appends to it. Callers that built a local list move it in and
// must not use it afterwards; the others pass a braced list made on the spot. Either way the
// caller's record stays unchanged.
void FirebaseAnalyticModule::SendEventData(const std::string& eventName, ParameterList parameters) {
    // Tested for each event, so events sent before the answer are lost while those sent after an
    // Available answer pass. Callers get no return value and can't tell which happened.
    if (_dependencyStatus != AnalyticsDependencyStatus::Available) {
        Platform::Log::Warning("Firebase dependencies not available now");
        return;
    }
    // Appended without looking for an existing entry of that name, so event operations should not
    // add these two names themselves. Firebase Analytics accepts at most 25 parameters per event
    // and these take two, which leaves 23 for the event's own.
    parameters.emplace_back("Player_Id", _playerId);
    parameters.emplace_back("Session_Id", _sessionId);
    Analytics::LogEvent(eventName, parameters);
}

// The four session operations share one record type and one body, so only the record's EventName
// tells start, resume, pause and close apart. The compiler won't notice if a record with another
// session event's name is passed.
void FirebaseAnalyticModule::SessionStart(const FirebaseAnalyticEventData_Session& data) {
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::SessionResume(const FirebaseAnalyticEventData_Session& data) {
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::SessionPause(const FirebaseAnalyticEventData_Session& data) {
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::SessionClosed(const FirebaseAnalyticEventData_Session& data) {
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::LoginBalance(const FirebaseAnalyticEventData_LoginBalance& data) {
    SendEventData(data.EventName,
                  {{"Total_Gem", data.TotalGem}, {"Total_Gold", data.TotalGold}, {"Level", data.Level}});
}

void FirebaseAnalyticModule::CardBalance(const FirebaseAnalyticEventData_CardBalance& data) {
    ParameterList parameters{{"Level", data.Level}};
    // The card counts are optional here. Without them the event is still sent, with "Level" and
    // the two ids.
    if (data.CardCountInfo) {
        // Held in a local so that begin and end come from the same list. Calling
        // CreateParameterList once for each iterator would give a range across two separate
        // temporaries.
        ParameterList cards = data.CardCountInfo->CreateParameterList("");
        parameters.insert(parameters.end(), cards.begin(), cards.end());
    }
    SendEventData(data.EventName, std::move(parameters));
}

void FirebaseAnalyticModule::LoadingStart(const FirebaseAnalyticEventData_LoadingStart& data) {
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::LoadingComplete(const FirebaseAnalyticEventData_LoadingComplete& data) {
    ParameterList parameters{{"Elapsed_Time", data.ElapsedTime}};
    // Step names become parameter names, so renaming a start-up step also changes the reported
    // key. Steps A = 0.5 and B = 1.25 yield "Elapsed_Time", "A", "B", "Player_Id", "Session_Id".
    // Each step uses one parameter, so at most 22 fit beside the total and the ids within the
    // limit of 25.
    for (const auto& [stepName, seconds] : data.InitializersElapsedTime)
        parameters.emplace_back(stepName, seconds);
    SendEventData(data.EventName, std::move(parameters));
}

// The parameter name is data, not a fixed text: a Service_Name of "Store" with 2.5 sends "Store" =
// 2.5. Each service therefore shows up under its own key, and no separate parameter says which
// service it was.
void FirebaseAnalyticModule::PlayFabServiceRetry(const FirebaseAnalyticEventData_PlayFabServiceRetry& data) {
    SendEventData(data.EventName, {{data.Service_Name, data.Elapsed_Time}});
}

// Start and end go out as two separate events and no duration is computed. A report has to pair
// them itself, for instance through "Session_Id".
void FirebaseAnalyticModule::AssetDownloadStarted(
    const FirebaseAnalyticEventData_AssetDownloadStarted& data) {
    SendEventData(data.EventName, {{"Start_Time", data.StartTime}});
}

void FirebaseAnalyticModule::AssetDownloadFinished(
    const FirebaseAnalyticEventData_AssetDownloadFinished& data) {
    SendEventData(data.EventName, {{"End_Time", data.EndTime}});
}

void FirebaseAnalyticModule::AssetDownloadShown(const FirebaseAnalyticEventData_AssetDownloadShown& data) {
    SendEventData(data.EventName, {});
}

// "Game_Id" is the link between this event and the later ones of the same match, such as
// GameplayEnd and CardUsed. The mode is passed as the record holds it, whereas GameplayEnd and
// GameplayEndPtShot turn an enum into its name under the same "Game_Mode" key, so the texts must
// agree for reports to group them. With the ids it sends 17 parameters.
void FirebaseAnalyticModule::GameplayStart(const FirebaseAnalyticEventData_GameplayStart& data) {
    SendEventData(data.EventName, {
                                      {"Game_Id", data.GameId},
                                      {"Game_Mode", data.GameMode},
                                      {"Total_Xp", data.TotalXp},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Count", data.WinCount},
                                      {"Lose_Count", data.LoseCount},
                                      {"Win_Streak", data.WinStreak},
                                      {"Total_Unique_Win_Streak", data.TotalUniqueWinStreakCount},
                                      {"Registration_Day", data.RegistrationDay},
                                      {"Court_Id", data.Court_Id},
                                      {"Best_Score", data.BestScore},
                                      {"Soft_Currency", data.SoftCurrency},
                                      {"Player_Start_State", NameOf(data.PlayStartState)},
                                      {"Level", data.Level},
                                      {"Character", data.CharacterName},
                                  });
}

// Sends 17 values of its own, 19 with the ids, which leaves room for six more under the limit of
// 25. The three "RatioOf" keys are also used by GameplayEndPtShot, so only the event name
// separates the two sets of figures.
void FirebaseAnalyticModule::GameplayEndPlayerStats(const FirebaseAnalyticEventData_PlayerStats& data) {
    SendEventData(data.EventName, {
                                      {"Game_Id", data.GameId},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", data.WinRatio},
                                      {"Win_Count", data.WinCount},
                                      {"Lose_Count", data.LoseCount},
                                      {"Best_Lose_Streak", data.BestLoseStreak},
                                      {"Best_Win_Streak", data.BestWinStreak},
                                      {"Total_Unique_Win_Streak", data.TotalUniqueWinStreakCount},
                                      {"Best_Combo_Shot_Count", data.BestComboShot},
                                      {"Best_Clean_Shot_Count", data.BestCleanShotCount},
                                      {"Best_Clean_Shot_Score", data.BestCleanShotScore},
                                      {"Best_Combo_Shot_Score", data.BestComboShotScore},
                                      {"Best_Score", data.BestScore},
                                      {"Registration_Day", data.RegistrationDay},
                                      {"RatioOf1Pt", data.RatioOf1Pt},
                                      {"RatioOf2Pt", data.RatioOf2Pt},
                                      {"RatioOf3Pt", data.RatioOf3Pt},
                                  });
}

// The keys say "CountOf" while the record's fields say CountsOf; the key is what reports see. The
// mode is sent by name, so renaming an enumerator changes the reported value, but reordering the
// enum doesn't.
void FirebaseAnalyticModule::GameplayEndPtShot(const FirebaseAnalyticEventData_GameplayEndPtShot& data) {
    SendEventData(data.EventName, {
                                      {"Game_Id", data.GameId},
                                      {"Game_Mode", std::string(Platform::EnumName(data.GameMode))},
                                      {"CountOf1Pt", data.CountsOf1Pt},
                                      {"CountOf2Pt", data.CountsOf2Pt},
                                      {"CountOf3Pt", data.CountsOf3Pt},
                                      {"RatioOf1Pt", data.RatioOf1Pt},
                                      {"RatioOf2Pt", data.RatioOf2Pt},
                                      {"RatioOf3Pt", data.RatioOf3Pt},
                                  });
}

// "Score_Diff" is sent as given, so its sign is decided where the record is filled. "Xp" and
// "Total_Xp" are likewise independent values, and neither is added to the other here. Like
// GameplayEndPlayerStats, this sends 19 parameters with the ids.
void FirebaseAnalyticModule::GameplayEnd(const FirebaseAnalyticEventData_GameplayEnd& data) {
    SendEventData(data.EventName,
                  {
                      {"Game_Id", data.GameId},
                      {"Game_Mode", std::string(Platform::EnumName(data.GameMode))},
                      {"Soft_Currency", data.SoftCurrency},
                      {"Clean_Shot_Score", data.CleanShotScore},
                      {"Combo_Shot_Score", data.ComboShotScore},
                      {"Score", data.Score},
                      {"Combo_Shot_Count", data.ComboShotCount},
                      {"Score_Diff", data.ScoreDiff},
                      {"Clean_Shot_Count", data.CleanShotCount},
                      {"Game_End_Status", std::string(Platform::EnumName(data.GameEndStatus))},
                      {"Total_Xp", data.TotalXp},
                      {"Xp", data.Xp},
                      {"Win_Streak", data.WinStreak},
                      {"Court_Id", data.Court_Id},
                      {"Opponent_Player_Id", data.OpponentPlayerId},
                      {"Level", data.Level},
                      {"Character", data.CharacterName},
                  });
}

// The court is read from CourtId here but from Court_Id in the gameplay records. Both are reported
// as "Court_Id", which lets box and match events be grouped by court.
void FirebaseAnalyticModule::BoxGained(const FirebaseAnalyticEventData_BoxGained& data) {
    SendEventData(data.EventName, {
                                      {"Game_Id", data.GameId},
                                      {"Court_Id", data.CourtId},
                                      {"Level", data.Level},
                                      {"Box_Name", data.BoxName},
                                      {"Price_Gem", data.PriceGem},
                                      {"Open_Time", data.OpenTime},
                                      {"Slot_Full", data.SlotFull ? "True" : "False"},
                                  });
}

// Has no "Game_Id", "Court_Id" or "Level", so it can be matched to the BoxGained event only
// through "Box_Name" and the two ids.
void FirebaseAnalyticModule::BoxUnlockStarted(const FirebaseAnalyticEventData_BoxUnlockStarted& data) {
    SendEventData(data.EventName, {
                                      {"Box_Name", data.BoxName},
                                      {"Price_Gem", data.PriceGem},
                                      {"Open_Time", data.OpenTime},
                                  });
}

// The four BoxOpened operations share a pattern: name and price first, then the values particular
// to that way of opening, then the earned currencies and the cards. Keep the shared keys the same
// in all four so that openings can be compared across events.
void FirebaseAnalyticModule::BoxOpenedOnlyTime(const FirebaseAnalyticEventData_BoxOpenedOnlyTime& data) {
    ParameterList parameters{
        {"Box_Name", data.BoxName}, {"Price_Gem", data.PriceGem}, {"Open_Time", data.OpenTime},
        {"Earn_Gem", data.EarnGem}, {"Earn_Gold", data.EarnGold},
    };
    // The prefix separates cards gained from cards owned: the same card is "Earn_Card_SlowMo" here
    // and "Card_SlowMo" in CardBalance. Here the card counts are a direct member of the record, so
    // there is no absent case to test.
    ParameterList cards = data.CardCountInfo.CreateParameterList("Earn_");
    parameters.insert(parameters.end(), cards.begin(), cards.end());
    SendEventData(data.EventName, std::move(parameters));
}

// Adds the gems spent and the time left to what BoxOpenedOnlyTime sends. "Price_Gem" and
// "Spent_Gem" are reported side by side as two record values; neither is worked out from the
// other.
void FirebaseAnalyticModule::BoxOpenedTimeSkip(const FirebaseAnalyticEventData_BoxOpenedTimeSkip& data) {
    ParameterList parameters{
        {"Box_Name", data.BoxName},   {"Price_Gem", data.PriceGem},           {"Spent_Gem", data.SpentGem},
        {"Open_Time", data.OpenTime}, {"Remaining_Time", data.RemainingTime}, {"Earn_Gem", data.EarnGem},
        {"Earn_Gold", data.EarnGold},
    };
    ParameterList cards = data.CardCountInfo.CreateParameterList("Earn_");
    parameters.insert(parameters.end(), cards.begin(), cards.end());
    SendEventData(data.EventName, std::move(parameters));
}

// Sends "Other_Remaining_Time" under its own key and has no "Open_Time", so reports on
// "Remaining_Time" don't pick up this event.
void FirebaseAnalyticModule::BoxOpenedLocked(const FirebaseAnalyticEventData_BoxOpenedLocked& data) {
    ParameterList parameters{
        {"Box_Name", data.BoxName},
        {"Price_Gem", data.PriceGem},
        {"Other_Remaining_Time", data.OtherRemainingTime},
        {"Earn_Gem", data.EarnGem},
        {"Earn_Gold", data.EarnGold},
    };
    ParameterList cards = data.CardCountInfo.CreateParameterList("Earn_");
    parameters.insert(parameters.end(), cards.begin(), cards.end());
    SendEventData(data.EventName, std::move(parameters));
}

// The only one of the four openings without a time value, so time-based box reports get nothing
// from it.
void FirebaseAnalyticModule::BoxOpenedFullSlot(const FirebaseAnalyticEventData_BoxOpenedFullSlot& data) {
    ParameterList parameters{
        {"Box_Name", data.BoxName},
        {"Price_Gem", data.PriceGem},
        {"Earn_Gem", data.EarnGem},
        {"Earn_Gold", data.EarnGold},
    };
    ParameterList cards = data.CardCountInfo.CreateParameterList("Earn_");
    parameters.insert(parameters.end(), cards.begin(), cards.end());
    SendEventData(data.EventName, std::move(parameters));
}

// Forwards to the shared sender, as FreeBoxAdClaimed does. The record's EventName is what keeps
// the two kinds of claim apart in the reports.
void FirebaseAnalyticModule::FreeBoxRewardClaimed(
    const FirebaseAnalyticEventData_FreeBoxRewardClaimed& data) {
    SendFreeBoxClaimed(data);
}

void FirebaseAnalyticModule::FreeBoxAdClaimed(const FirebaseAnalyticEventData_FreeBoxAdClaimed& data) {
    SendFreeBoxClaimed(data);
}

// Sees the record only as the common claim type, so a field added to just one of the two claim
// records won't be sent from here. Balances and gains go out as given: EarnGold 50 with
// BalanceGold 200 is reported as 50 and 200, not as 250.
void FirebaseAnalyticModule::SendFreeBoxClaimed(const FirebaseAnalyticEventData_FreeBoxClaimed& data) {
    ParameterList parameters{
        {"Level", data.Level},
        {"Earn_Gem", data.EarnGem},
        {"Earn_Gold", data.EarnGold},
        {"Balance_Gold", data.BalanceGold},
        {"Balance_Gem", data.BalanceGem},
    };
    ParameterList cards = data.CardCountInfo.CreateParameterList("Earn_");
    parameters.insert(parameters.end(), cards.begin(), cards.end());
    SendEventData(data.EventName, std::move(parameters));
}

// Describes one card per event, so several cards used in a match give several events with the same
// "Game_Id".
void FirebaseAnalyticModule::CardUsed(const FirebaseAnalyticEventData_CardUsed& data) {
    SendEventData(data.EventName, {
                                      {"Game_Id", data.GameId},
                                      {"Card_Name", data.CardName},
                                      {"Used_Sec", data.UsedSec},
                                      {"Level", data.Level},
                                      {"Court_Id", data.CourtId},
                                      {"Remaining_Amount", data.RemainingAmount},
                                  });
}

void FirebaseAnalyticModule::TutorialBegin(const FirebaseAnalyticEventData_TutorialBegin& data) {
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::TutorialComplete(const FirebaseAnalyticEventData_TutorialComplete& data) {
    SendEventData(data.EventName, {});
}

void FirebaseAnalyticModule::TutorialStep(const FirebaseAnalyticEventData_TutorialStep& data) {
    // Logged before the gate in SendEventData, so this line shows that a step was reported, not
    // that its event reached the SDK.
    Platform::Log::Info("FirebaseAnalyticModule: TutorialStep: {0}", data.EventName);
    ParameterList parameters{{"Step_Name", data.StepName}, {"Step_Id", data.StepId}};
    // A blank Skip leaves the parameter out instead of sending an empty text, so reports can test
    // for its presence. With the ids, a step sends four parameters without Skip and five with it.
    if (!data.Skip.empty()) parameters.push_back({"Skip", data.Skip});
    SendEventData(data.EventName, std::move(parameters));
}

// Carries a snapshot of the player's balances and results with each click, so clicks can be broken
// down by progress without joining other events. It sends 15 parameters with the ids.
void FirebaseAnalyticModule::MenuButtonClick(const FirebaseAnalyticEventData_MenuButtonClick& data) {
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Menu_Button_Name", data.MenuButtonName},
                                      {"From", data.From},
                                      {"Total_Gold", data.TotalGold},
                                      {"Total_Gem", data.TotalGem},
                                      {"Total_Crown", data.TotalCrown},
                                      {"Registration_Day", data.RegistrationDay},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", data.WinRatio},
                                      {"Total_Used_Card", data.TotalUsedCard},
                                      {"Total_Card", data.TotalCard},
                                      {"Best_Score", data.BestScore},
                                      {"Average_Score", data.AverageScore},
                                  });
}

// Its ten keys are all used by GameplayStart too, so the figures line up across both events. There
// is no "Game_Id", so an unlock isn't tied to a particular match.
void FirebaseAnalyticModule::CourtUnlocked(const FirebaseAnalyticEventData_CourtUnlock& data) {
    SendEventData(data.EventName, {
                                      {"Total_Xp", data.TotalXp},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Count", data.WinCount},
                                      {"Lose_Count", data.LoseCount},
                                      {"Win_Streak", data.WinStreak},
                                      {"Total_Unique_Win_Streak", data.TotalUniqueWinStreakCount},
                                      {"Registration_Day", data.RegistrationDay},
                                      {"Court_Id", data.Court_Id},
                                      {"Best_Score", data.BestScore},
                                      {"Soft_Currency", data.SoftCurrency},
                                  });
}

// "Level" is the player's own and "Opponent_Level" the other side's. The opponent's ratios have
// their own key style, "Opponent_Ratio_1_Pt" against "RatioOf1Pt" elsewhere, so a report comparing
// both sides must use both spellings.
void FirebaseAnalyticModule::CardChoose(const FirebaseAnalyticEventData_CardChoose& data) {
    SendEventData(data.EventName, {
                                      {"Game_Id", data.GameId},
                                      {"Level", data.Level},
                                      {"Court_Id", data.CourtId},
                                      {"Opponent_Level", data.OpponentLevel},
                                      {"Opponent_Player_Id", data.OpponentPlayerId},
                                      {"Opponent_Ratio_1_Pt", data.OpponentRatio1Pt},
                                      {"Opponent_Ratio_2_Pt", data.OpponentRatio2Pt},
                                      {"Opponent_Ratio_3_Pt", data.OpponentRatio3Pt},
                                  });
}

// Shares "Game_Id", "Level" and "Court_Id" with CardChoose, so the total can be joined to the
// choices of the same match.
void FirebaseAnalyticModule::AmountCardChoose(const FirebaseAnalyticEventData_AmountCardChoose& data) {
    SendEventData(data.EventName, {
                                      {"Game_Id", data.GameId},
                                      {"Level", data.Level},
                                      {"Court_Id", data.CourtId},
                                      {"Total", data.Total},
                                  });
}

void FirebaseAnalyticModule::ScreenOpen(const FirebaseAnalyticEventData_ScreenOpen& data) {
    SendEventData(data.EventName, {{"Screen_Name", data.ScreenName}});
}

// The cast fixes "Win_Ratio" as a double parameter whatever arithmetic type the field has.
// Dropping it would let the field's type decide how the value is stored.
void FirebaseAnalyticModule::AdClick(const FirebaseAnalyticEventData_AdClick& data) {
    SendEventData(data.EventName, {
                                      {"Button", data.Button},
                                      {"Level", data.Level},
                                      {"Total_Card", data.TotalCard},
                                      {"Total_Gold", data.TotalGold},
                                      {"Total_Gem", data.TotalGem},
                                      {"Total_Crown", data.TotalCrown},
                                      {"Match_Count", data.MatchCount},
                                      {"Win_Ratio", static_cast<double>(data.WinRatio)},
                                  });
}

// Uses the same level and balance keys as the free box claim events but has no "Earn_" values,
// since nothing has been granted in this record.
void FirebaseAnalyticModule::FreeBoxAdClicked(const FirebaseAnalyticEventData_FreeBoxAdClicked& data) {
    SendEventData(data.EventName, {
                                      {"Level", data.Level},
                                      {"Balance_Gold", data.BalanceGold},
                                      {"Balance_Gem", data.BalanceGem},
                                  });
}

// Lower-case keys are deliberate exceptions to the style above: "ad_platform", "ad_source",
// "ad_format", "ad_unit_name", "currency" and "value" are Firebase's own names for ad impressions.
// Restyling them would turn them into custom parameters and cut them off from the built-in revenue
// reports. "value" needs "currency" beside it to count as revenue, so keep the two together.
void FirebaseAnalyticModule::AdImpression(const FirebaseAnalyticEventData_AdImpression& data) {
    SendEventData(data.EventName, {
                                      {"ad_format", data.AdFormat},
                                      {"ad_platform", data.AdPlatform},
                                      {"ad_unit_name", data.AdUnitName},
                                      {"ad_source", data.AdSource},
                                      {"currency", data.Currency},
                                      {"value", data.Value},
                                      {"placement", data.Placement},
                                      {"precision", data.Precision},
                                  });
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
