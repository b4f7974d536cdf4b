/*
 * Keeps a running score and a count of baskets in a row, and raises an event when either changes.
 * The combo count feeds back into the score through the bonus.
 */
#include "tutorial/application/scene/TutorialGameScoreModule.h"

#include "app/Config.h"
#include "app/Feedback.h"
#include "framework/core/KExtensions.h"

namespace Tessaly::Swishvale::Tutorial {

using Extensions::KExtensions;

void TutorialGameScoreModule::IncreaseScore(int points) {
    _playerScore += points;
    // Must run before IncreaseCombo, because the bonus depends on the combo before this basket.
    // With a threshold of 5, the fifth basket reads 4 and earns no bonus, while the sixth reads 5
    // and does.
    _playerScore += GetExtraComboScore();
    App::Feedback::PlayHaptic("TutorialGameScoreModule", "IncreaseScore");
    IncreaseCombo();
    TutorialScoreChangedEventArgs args;
    args.Point = points;
    KExtensions::Raise(OnScoreChangedEvent, this, args);
}

int TutorialGameScoreModule::GetExtraComboScore() const {
    return _comboCount < App::Config::EXTRA_SCORE_THRESHOLD_FOR_COMBO
               ? 0
               : App::Config::EXTRA_SCORE_INCREASE_FOR_COMBO;
}

void TutorialGameScoreModule::IncreaseCombo() {
    ++_comboCount;
    TutorialComboCountUpdatedEventArgs args;
    args.ComboCount = _comboCount;
    KExtensions::Raise(OnComboCountUpdatedEvent, this, args);
}

void TutorialGameScoreModule::ResetCombo() {
    _comboCount = 0;
    TutorialComboCountUpdatedEventArgs args;
    args.ComboCount = _comboCount;
    KExtensions::Raise(OnComboCountUpdatedEvent, this, args);
}

}  // namespace Tessaly::Swishvale::Tutorial
