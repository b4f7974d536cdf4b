#pragma once

#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Application::Managers {

// When the game may ask the player to rate it, `Review` of the app manager container. Holds
// no state of its own: the rules read the "Review" player repository, the "ConfigRate"
// config, the app state, the lobby's start menu, the tutorial and the card and court
// managers at each call, and every change is saved at once.
//
// Asking ends for good with the first submit of "RatePopup", whatever the rating. While the
// Review repository is not loaded nothing is offered and nothing is stored (one skip line).
// Main thread only.
class ReviewManager : public Core::Managers::KManager {
public:
    // The win counter's ceiling, and the count the Home screen waits for.
    static constexpr int WIN_COUNT_TO_SHOW_HOME_SCREEN = 10;

    // The lowest level at which the match end may offer the popup (0 without the config).
    int MinLevelToShowGameEndRatePopup() const;
    // Not submitted, the app in its Lobby state, the lobby opened on Home, and exactly
    // WIN_COUNT_TO_SHOW_HOME_SCREEN counted wins.
    bool AllowShowReviewPopupHomeScreen() const;
    // The PlayNormalMode tutorial part complete, not submitted, and the new level unlocks a
    // card or a playable court.
    bool AllowShowReviewPopupGameEndScreen() const;
    // A card's unlock level is the player's level.
    bool AllowNewCardUnlocked() const;
    // The last unlocked court is playable (not coming soon) and opens at the player's level.
    bool AllowNewCourtUnlocked() const;
    // True until the popup has been submitted: the settings menu's rate button.
    bool AllowShowReviewButton() const;

    // The popup was submitted: stored and saved; no place offers it again.
    void RatePopupSubmitBtnSuccess();
    // One more win while the last unlocked court is a coming-soon court; stops at
    // WIN_COUNT_TO_SHOW_HOME_SCREEN. Saved.
    void IncreaseWinCountAfterLastUnlockableCourt();
    // The popup showed: the count starts again from 0. Saved.
    void ResetWinCountAfterLastUnlockableCourt();
    // Stores IsReviewPopupShow; kept for the file's sake, nothing calls it.
    void ShowReviewPopupSuccess();

protected:
    // Joins the lobby start-up and the match end with the rate popup.
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}
};

}  // namespace Tessaly::Swishvale::Application::Managers
