#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "tutorial/application/scene/TutorialGameBallModuleEventArgs.h"

namespace Tessaly::Swishvale::Tutorial {

// A score and combo counter for the tutorial scene. The scene's flow does not drive it (the
// scene's rewards are counted by its screen); the combo bonus follows the match's rule: from
// the basket after the fifth in a row on, each basket earns one point more.
class TutorialGameScoreModule : public Core::Modules::KModule {
public:
    Core::KEventHandler<TutorialScoreChangedEventArgs> OnScoreChangedEvent;
    Core::KEventHandler<TutorialComboCountUpdatedEventArgs> OnComboCountUpdatedEvent;

    int PlayerScore() const { return _playerScore; }
    int ComboCount() const { return _comboCount; }

    // Adds `points` and the combo bonus of the combo before this basket, plays the soft
    // haptic, grows the combo; the score event carries `points` alone.
    void IncreaseScore(int points);
    void IncreaseCombo();
    void ResetCombo();
    // 0 below the combo threshold, the bonus from it on.
    int GetExtraComboScore() const;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    int _playerScore = 0;
    int _comboCount = 0;
};

}  // namespace Tessaly::Swishvale::Tutorial
