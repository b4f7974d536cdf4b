/*
 * Carries one match request from the launch option to the loaded match, as a small state machine
 * stepped by Update. It waits for a settled scene, sends a single request for a normal or a
 * Blacktop court, then compares game ids until the start shows or the entry has failed. A start
 * builds the decks and loads the match; a failed entry ends in Refuse. Managers are looked up
 * again in each step instead of being kept, so one that has gone away is noticed.
 */
#include "MatchEntry.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateManager.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/TutorialHelper.h"
#include "cards/application/DeckManager.h"
#include "cards/application/helpers/CardSelectionHelper.h"
#include "common/MatchType.h"
#include "common/TutorialPartId.h"
#include "events/application/BlacktopManager.h"
#include "lobby/application/data/CourtConfigDataRepository.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Main {

// Splits the target once: "blacktop:12" sets the flag and leaves "12", while "12" stays as it is.
// The rest is not checked here; an id that names no court is refused when the request looks it up.
MatchEntry::MatchEntry(std::string target) : _courtId(std::move(target)) {
    if (std::string_view(_courtId).starts_with(BLACKTOP_PREFIX)) {
        _blacktop = true;
        _courtId.erase(0, BLACKTOP_PREFIX.size());
    }
}

// The prefix is removed at most once, so "blacktop:7" passes, while "blacktop:" leaves an empty
// text and fails.
bool MatchEntry::IsMatchTarget(std::string_view text) {
    if (text.starts_with(BLACKTOP_PREFIX)) text.remove_prefix(BLACKTOP_PREFIX.size());
    return IsCourtId(text);
}

// The empty test comes first because text[0] needs a character. "7" and "999999999" pass; "0",
// "07", "+7" and a ten-digit number do not.
bool MatchEntry::IsCourtId(std::string_view text) {
    // Nine digits at most, so the number fits an int wherever the game reads it as one.
    return !text.empty() && text.size() <= 9 && text[0] != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An early return without a request just means trying again next frame; there is no time limit
// here.
void MatchEntry::Update() {
    if (_done) return;
    // After the request the scene checks below no longer apply; only the outcome counts.
    if (_requested) return WaitForStart();
    const App::AppSceneController* scenes = App::AppSceneController::Instance();
    if (scenes == nullptr || scenes->IsSceneChangePending()) return;
    const std::string& current = scenes->CurrentAppScene();
    if (current == App::AppSceneName::Init || current == App::AppSceneName::Reset) return;
    const Platform::Scene* active = Platform::Engine::Current().Scenes().ActiveScene();
    // The controller's scene and the engine's active one must agree before anything is asked.
    // Request also relies on this check, as it reads the active scene's name without testing for
    // null.
    if (active == nullptr || active->Name() != current) return;
    if (_blacktop) return RequestBlacktop();
    Request();
}

// Unlike Request, this may run on many frames before it sends anything, because _requested stays
// false while the initialize is unanswered.
void MatchEntry::RequestBlacktop() {
    const Application::Managers::BlacktopManager* blacktop =
        App::AppManagerContainer::Find<App::AppManagerSlot::Blacktop>();
    if (blacktop == nullptr) return Refuse("the Blacktop manager is not there");
    // The court's tournament is known once the launch's first initialize has answered.
    if (!blacktop->IsBlacktopInitialized()) {
        // Not initialized but requested means the answer is still due, so the next frame looks
        // again. With no request under way no answer will come, and waiting would never end.
        if (!blacktop->IsBlacktopInitializeRequested()) Refuse("Blacktop did not initialize");
        return;
    }
    if (blacktop->GetCourtConfigData(_courtId) == nullptr)
        return Refuse("there is no Blacktop court \"" + _courtId + "\"");
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    Application::Managers::MatchmakingManager* matchmaking =
        App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>();
    if (appState == nullptr || matchmaking == nullptr) return Refuse("the matchmaking manager is not there");
    Platform::Log::Info("[Main] - --match: asking for a Blacktop match on court \"{0}\"", _courtId);
    _requested = true;
    // The id must be saved before the call below: the start may happen inside it, and an id read
    // afterwards would already be the new one, so the start would go unnoticed.
    _gameIdBefore = appState->GameId();
    matchmaking->RequestMatchmaking(Common::MatchType::Blacktop, _courtId, false, false);
    WaitForStart();
}

// Sets both flags, so Done alone does not mean a match was started; Refused tells the two endings
// apart. The reason is written to be followed by ", no match started".
void MatchEntry::Refuse(const std::string& why) {
    _done = true;
    _refused = true;
    Platform::Log::Error("[Main] - --match: {0}, no match started", why);
}

void MatchEntry::Request() {
    Data::CourtConfigDataRepository* courts =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CourtConfig>();
    // A missing repository gives a null court too, and so ends with the same message as an unknown
    // id.
    const Data::CourtConfigInfoData* court = courts ? courts->GetCourtConfig(_courtId) : nullptr;
    if (court == nullptr) return Refuse("there is no court \"" + _courtId + "\"");
    if (!court->IsPlayable()) return Refuse("court \"" + _courtId + "\" is coming soon and cannot be played");
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr) return Refuse("the app-state manager is not there");
    Application::Managers::MatchmakingManager* matchmaking =
        App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>();
    if (matchmaking == nullptr) return Refuse("the matchmaking manager is not there");
    Platform::Log::Info("[Main] - --match: asking for a match on court \"{0}\" (from {1})", court->Id,
                        Platform::Engine::Current().Scenes().ActiveScene()->Name());
    _requested = true;
    // Saved ahead of the request for the same reason as in RequestBlacktop.
    _gameIdBefore = appState->GameId();
    matchmaking->RequestMatchmaking(Common::MatchType::NormalMode, court->Id, false, false);
    WaitForStart();
}

void MatchEntry::BuildDecks() {
    // Before the tutorial's first normal match is complete there is no card selection, so no
    // decks either.
    if (!Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::PlayNormalMode,
                                                               "MatchEntry"))
        return;
    Application::Helpers::CardSelectionHelper::BuildAutoDecks();
    auto* decks = App::AppManagerContainer::Find<App::AppManagerSlot::Deck>();
    // Without the deck manager only the log line is lost; the build call has already been made.
    if (decks == nullptr) return;
    // Both decks on one line, so a run's log tells what each side could play.
    auto names = [&](Common::UserType user) {
        std::string text;
        for (const Data::CardData& card : decks->GetDeck(user))
            text += (text.empty() ? "" : ", ") + std::string(Platform::EnumName(card.CardId));
        return text;
    };
    Platform::Log::Info("[Main] - --match: decks built, Player: [{0}], Enemy: [{1}]",
                        names(Common::UserType::Player), names(Common::UserType::Enemy));
}

// Ends in one of three ways: the match starts, the entry is refused, or nothing is set and Update
// calls again next frame.
void MatchEntry::WaitForStart() {
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    Application::Managers::MatchmakingManager* matchmaking =
        App::AppManagerContainer::Find<App::AppManagerSlot::Matchmaking>();
    if (appState == nullptr || matchmaking == nullptr) return Refuse("the app went away during the entry");
    // Both conditions are needed: mode data may be left from an earlier game, and only an id that
    // differs from the saved one shows that this request made the start.
    if (appState->CurrentGameplayModeConfigData() && appState->GameId() != _gameIdBefore) {
        // Set before the decks and the scene load, so a later Update cannot start the match a
        // second time.
        _done = true;
        Platform::Log::Info("[Main] - --match: starting a match on court \"{0}\"",
                            appState->CurrentGameplayModeConfigData()->CourtId);
        BuildDecks();
        appState->StartGame();
        return;
    }
    // A Blacktop start is decided on the device, at once.
    if (_blacktop) {
        // The module's checks, in its order, so the script's author sees which one failed.
        const auto* blacktop = App::AppManagerContainer::Find<App::AppManagerSlot::Blacktop>();
        // Stays as plain "refused" when neither check below explains the failure, or when the
        // manager is gone.
        std::string why = "refused";
        if (blacktop != nullptr && !blacktop->IsBlacktopUnlocked())
            why = "refused: Blacktop is still locked";
        else if (blacktop != nullptr && !blacktop->IsTournamentActive(_courtId))
            why = "refused: its tournament is not running";
        // No further frame is waited for: if the new id is not there right after the request, the
        // answer was no.
        return Refuse("the entry to Blacktop court \"" + _courtId + "\" was " + why);
    }
    const Application::Modules::NormalModeMatchmakingModule& normal =
        matchmaking->NormalModeMatchmakingModule();
    // While either backend call is pending the outcome is open. With neither pending and no new
    // game id, the entry has failed. This also runs directly after the request, so it counts on a
    // pending flag being up by the time RequestMatchmaking returns.
    if (!normal.IsAllowEnterMatchPending() && !normal.IsEnterMatchPending())
        Refuse("the entry to court \"" + _courtId + "\" was refused or failed");
}

}  // namespace Tessaly::Swishvale::Main
