#pragma once

#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "game/application/modules/CardModuleEventArgs.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

// One running card effect of one user. The card module creates it for a card taken out of a
// hand, starts it with Use and ticks it with the scaled frame time until it reports that it
// is completed; by then it has restored whatever it changed.
class ICardProcessor {
public:
    virtual ~ICardProcessor() = default;

    // Raised every tick while the card runs (not in the tick in which it completes).
    virtual Core::KEventHandler<TotalElapsedTimeUpdatedEventArgs>& OnTotalElapsedTimeUpdatedEvent() = 0;
    virtual Common::UserType UserType() const = 0;
    virtual bool IsCompleted() const = 0;
    // Starts the effect now: elapsed time back to 0.
    virtual void Use() = 0;
    virtual void Update(float deltaTime) = 0;
    // The card catalogue's record the processor was made for (nullptr for one made without).
    virtual const Data::CardConfigData* GetCardConfigData() const = 0;
};

}  // namespace Tessaly::Swishvale::Game
