/*
 * Decides when the player may be asked to rate the game, and keeps the record those decisions rest
 * on. At build it registers one entry in the lobby start-up table and one in the match-end table,
 * each pairing a condition with an action that shows the popup. The conditions look the manager up
 * again when they run and ask its rules, which read the review record through Review(). The
 * methods that change something alter that same record and then call Save(). The actions touch
 * neither the win count nor the submitted flag, so those change only through the manager's own
 * methods.
 */
#include "services/application/review/ReviewManager.h"

#include <algorithm>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/TutorialHelper.h"
#include "cards/application/CardManager.h"
#include "common/CourtConfigData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
#include "services/application/data/RateConfigDataRepository.h"
#include "services/application/data/ReviewDataRepository.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* OWNER = "ReviewManager";

// The player's review record, or nullptr after the skip line.
Data::ReviewData* Review(const char* step) {
    // The result is the address of the member inside the repository's data, not of a copy, so a
    // caller's change is already in place when Save() runs.
    auto* review = App::NeedData<App::RepositorySlot::Review>(OWNER, step);
    return review != nullptr ? &review->ReviewData : nullptr;
}

// Looks the repository up by itself; callers change the record first and pass the same step name
// they gave Review().
void Save(const char* step) {
    if (Data::ReviewDataRepository* repository = App::NeedLoaded<App::RepositorySlot::Review>(OWNER, step))
        repository->Save();
}

}  // namespace

namespace {

constexpr const char* RATE_POPUP = "RatePopup";

// The manager when a step runs: a manager put in the slot later answers, an empty slot writes
// the step's skip line.
ReviewManager* Self(const char* owner, const char* step) {
    auto* review = App::Need<App::AppManagerSlot::Review>(owner, step);
    return review;
}

// At home: "RatePopup" without data or history, shown or queued.
void JoinLobbyStartUp() {
    using Steps = Lobby::LobbyStartUpSteps;
    // Neither lambda captures the manager, so the table holds no pointer to it. The second lambda
    // checks nothing itself and relies on the first having said yes.
    Steps::Table().Register(
        Steps::RATE_POPUP,
        [] {
            auto* review = Self(Steps::OWNER, "AllowShowReviewPopupHomeScreen");
            return review != nullptr && review->AllowShowReviewPopupHomeScreen();
        },
        [] {
            Helpers::PopupHelper::ShowOrAddToQueue(
                PopupManager::CreatePopupConfigData(RATE_POPUP, {}, false));
        });
}

// At a match end that took the player into a level at or above the config's minimum.
void JoinGameEnd() {
    using Steps = Matchmaking::GameEndPopupSteps;
    using View = Matchmaking::GameEndView;
    Steps::Table().Register(
        Steps::RATE_POPUP,
        [](View& view) {
            auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
            // Reaching the minimum is not enough: without a level-up in this match the answer is
            // no, whatever the level.
            if (level == nullptr || !view.PlayerLevelledUp()) return false;
            auto* review = Self(Steps::OWNER, "MinLevelToShowGameEndRatePopup");
            // With a minimum of 5, level 4 stops here and level 5 goes on. Without a manager the
            // minimum counts as 0, and the lookup below then gives the final no.
            if (level->Level() < (review != nullptr ? review->MinLevelToShowGameEndRatePopup() : 0))
                return false;
            // Looked up again under another step name, so that a skip line names the rule that
            // could not be asked.
            review = Self(Steps::OWNER, "AllowShowReviewPopupGameEndScreen");
            return review != nullptr && review->AllowShowReviewPopupGameEndScreen();
        },
        [](View& view) {
            // The view's count goes up only when the popup was really shown or queued.
            if (view.ShowOrQueuePopup(RATE_POPUP, {}, false)) view.CountShownPopup();
        });
}

}  // namespace

void ReviewManager::OnBuild() {
    JoinLobbyStartUp();
    JoinGameEnd();
}

int ReviewManager::MinLevelToShowGameEndRatePopup() const {
    const auto* config =
        App::NeedData<App::ConfigRepositorySlot::RateConfig>(OWNER, "MinLevelToShowGameEndRatePopup");
    // A missing config lifts the level limit instead of blocking the popup; the other match-end
    // rules still apply.
    return config != nullptr ? config->MinLevelToShowGameEndRatePopup : 0;
}

bool ReviewManager::AllowShowReviewPopupHomeScreen() const {
    const Data::ReviewData* review = Review("AllowShowReviewPopupHomeScreen");
    if (review == nullptr || review->IsRatePopupSubmitBtnClicked) return false;
    const App::AppController* app = App::AppController::Instance();
    if (app == nullptr) {
        Core::Missing(OWNER, "AllowShowReviewPopupHomeScreen", "AppController");
        return false;
    }
    // Testing for equality is enough because the counter stops at this value: 9 wins say no, the
    // tenth says yes, and it stays yes until a reset or a submit.
    return app->ActiveAppState() == App::AppState::Lobby &&
           Lobby::LobbySceneDataStore::InitialLobbyMenu == Lobby::LobbyMenu::Home &&
           review->WinCountAfterLastUnlockableCourt == WIN_COUNT_TO_SHOW_HOME_SCREEN;
}

bool ReviewManager::AllowShowReviewPopupGameEndScreen() const {
    if (!Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::PlayNormalMode, OWNER))
        return false;
    const Data::ReviewData* review = Review("AllowShowReviewPopupGameEndScreen");
    if (review == nullptr || review->IsRatePopupSubmitBtnClicked) return false;
    // The court manager is asked only when no card matches the player's level.
    return AllowNewCardUnlocked() || AllowNewCourtUnlocked();
}

bool ReviewManager::AllowNewCardUnlocked() const {
    const CardManager* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "AllowNewCardUnlocked");
    if (cards == nullptr) return false;
    return !cards->GetListOfCardsEqualToPlayerLevel().empty();
}

bool ReviewManager::AllowNewCourtUnlocked() const {
    const CourtManager* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "AllowNewCourtUnlocked");
    if (courts == nullptr) return false;
    const Data::CourtConfigInfoData* last = courts->GetLastUnlockedCourtConfigInfoData();
    // Equality ties the offer to the level that opened the court: one that requires level 7 counts
    // at level 7 and no longer at level 8.
    return last != nullptr &&
           last->CourtEntryRequirementsConfig.RequiredLevel == Helpers::PlayerLevel::Current() &&
           last->IsPlayable();
}

// Looks at the submitted flag alone; tutorial, level and win count play no part.
bool ReviewManager::AllowShowReviewButton() const {
    const Data::ReviewData* review = Review("AllowShowReviewButton");
    return review != nullptr && !review->IsRatePopupSubmitBtnClicked;
}

void ReviewManager::RatePopupSubmitBtnSuccess() {
    Data::ReviewData* review = Review("RatePopupSubmitBtnSuccess");
    if (review == nullptr) return;
    // This one flag turns off the home popup, the match-end popup and the rate button together.
    review->IsRatePopupSubmitBtnClicked = true;
    Save("RatePopupSubmitBtnSuccess");
}

void ReviewManager::IncreaseWinCountAfterLastUnlockableCourt() {
    Data::ReviewData* review = Review("IncreaseWinCountAfterLastUnlockableCourt");
    // At the ceiling it returns before saving, so further wins cost no write: 9 becomes 10 and is
    // saved, the next win changes nothing.
    if (review == nullptr || review->WinCountAfterLastUnlockableCourt >= WIN_COUNT_TO_SHOW_HOME_SCREEN)
        return;
    ++review->WinCountAfterLastUnlockableCourt;
    Save("IncreaseWinCountAfterLastUnlockableCourt");
}

void ReviewManager::ResetWinCountAfterLastUnlockableCourt() {
    Data::ReviewData* review = Review("ResetWinCountAfterLastUnlockableCourt");
    if (review == nullptr) return;
    // From here the home rule needs ten newly counted wins before it can say yes again.
    review->WinCountAfterLastUnlockableCourt = 0;
    Save("ResetWinCountAfterLastUnlockableCourt");
}

void ReviewManager::ShowReviewPopupSuccess() {
    Data::ReviewData* review = Review("ShowReviewPopupSuccess");
    if (review == nullptr) return;
    review->IsReviewPopupShow = true;
    Save("ShowReviewPopupSuccess");
}

}  // namespace Tessaly::Swishvale::Application::Managers
