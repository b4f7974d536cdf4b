#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/CardId.h"
#include "common/UserType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModule.h"
#include "game/application/modules/CardModuleEventArgs.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

class ICardProcessor;

// Both users' power-up cards in the running match. The hands are built once, at begin, from
// the match decks (one entry per copy, in deck order); a use takes the first copy of the
// card out of the hand and starts its processor, which changes the per-user effect tables
// (or the clock) at once. The game manager ticks the running processors every frame with
// the scaled frame time; a processor whose time is up restores what it changed and leaves.
// There is no cool-down and no limit on how many cards run at once.
class CardModule : public Core::Modules::KModule {
public:
    using Hand = std::vector<const Data::CardConfigData*>;

    CardModule();
    ~CardModule() override;

    Core::KEventHandler<CardUsedEventArgs> OnCardUsedEvent;
    Core::KEventHandler<CardUseCompletedEventArgs> OnCardUseCompletedEvent;
    Core::KEventHandler<TotalElapsedTimeUpdatedEventArgs> OnCardTotalElapsedTimeUpdatedEvent;

    // InitFields, then InitHand (what begin does).
    void Init();
    // Both hands empty, no card running.
    void InitFields();
    // Fills the hands from the deck manager's decks; without it the hands stay empty.
    void InitHand();

    // The user's hand holds a copy of the card.
    bool AllowUseCard(Common::UserType user, Common::CardId cardId) const;
    // Uses one copy; a refused request changes nothing and raises nothing.
    void UseCard(Common::UserType user, Common::CardId cardId);
    // Advances every running card by `deltaTime` seconds and completes the finished ones, in
    // the order they were used.
    void Update(float deltaTime);
    void CompleteCard(ICardProcessor& processor);

    const std::map<Common::UserType, Hand>& UsersCardDataListDictionary() const {
        return _usersCardDataListDictionary;
    }
    const Hand& HandOf(Common::UserType user) const;
    const std::vector<std::unique_ptr<ICardProcessor>>& ActiveCardProcessors() const {
        return _activeCardProcessorsList;
    }

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void OnProcessorTotalElapsedTimeUpdated(Core::KEventSender sender,
                                            const TotalElapsedTimeUpdatedEventArgs& e);
    bool IsRunning(const ICardProcessor& processor) const;

    std::map<Common::UserType, Hand> _usersCardDataListDictionary;
    std::vector<std::unique_ptr<ICardProcessor>> _activeCardProcessorsList;
    // Completed processors, freed at the next tick: one may be completed from inside a handler
    // of its own event.
    std::vector<std::unique_ptr<ICardProcessor>> _retiredProcessors;
    // One per running card, so a card that completes stops being heard while the rest run on.
    std::map<const ICardProcessor*, Platform::Subscriptions> _processorSubscriptions;
};

}  // namespace Tessaly::Swishvale::Game
