#pragma once

#include "framework/core/KEventArgs.h"

// The records of the match clock's events.
namespace Tessaly::Swishvale::Game {

struct RoundStartedEventArgs : Core::KEventArgs {};
struct TurnStartedEventArgs : Core::KEventArgs {};
struct RequestTurnFinishSequenceEventArgs : Core::KEventArgs {};
struct BuzzerBeaterActivatedEventArgs : Core::KEventArgs {};
struct BuzzerBeaterFinishedEventArgs : Core::KEventArgs {};
struct ExtraTimeGaveEventArgs : Core::KEventArgs {};

struct RoundTimerTickedEventArgs : Core::KEventArgs {
    // The period length minus TimeLeft: counts on across extra time.
    int CurrentTime = 0;
    // Whole seconds left on the clock, rounded up.
    int TimeLeft = 0;
};

struct TurnFinishedEventArgs : Core::KEventArgs {
    // The match ended right after a buzzer beater.
    bool DidBuzzerBeaterActived = false;
    // The opponent led (or the scores were level) when the last buzzer beater began, and the
    // player leads now.
    bool DidPlayerWonWithBuzzerBeater = false;
};

}  // namespace Tessaly::Swishvale::Game
