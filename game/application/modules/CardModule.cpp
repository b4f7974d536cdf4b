#include "game/application/modules/CardModule.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "common/CardConfigData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "game/application/cards/CardProcessorFactory.h"
#include "game/application/cards/ICardProcessor.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::CardId;
using Common::UserType;

constexpr const char* OWNER = "CardModule";

}  // namespace

CardModule::CardModule() {
    InitFields();
}

CardModule::~CardModule() = default;

void CardModule::Init() {
    InitFields();
    InitHand();
}

void CardModule::InitFields() {
    _processorSubscriptions.clear();
    _usersCardDataListDictionary.clear();
    _usersCardDataListDictionary[UserType::Player] = {};
    _usersCardDataListDictionary[UserType::Enemy] = {};
    _activeCardProcessorsList.clear();
}

void CardModule::InitHand() {
    auto* decks = App::AppManagerContainer::Find<App::AppManagerSlot::Deck>();
    auto* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    if (decks == nullptr || cards == nullptr) {
        Core::Missing(OWNER, "InitHand",
                      decks == nullptr && cards == nullptr ? "DeckManager, CardManager"
                      : decks == nullptr                   ? "DeckManager"
                                                           : "CardManager");
        return;
    }
    for (const auto& [user, deck] : decks->DeckMap()) {
        Hand& hand = _usersCardDataListDictionary[user];
        for (const Data::CardData& card : deck) {
            const Data::CardConfigData* config = cards->GetCardConfigData(card.CardId);
            // A card the catalogue does not know could only make a processor without its
            // record, so it is never dealt.
            if (config == nullptr) {
                Platform::Log::Warning("[CardModule] - InitHand: no config for the {0} card {1}, not dealt",
                                       Platform::EnumName(user), Platform::EnumName(card.CardId));
                continue;
            }
            for (int i = 0; i < card.Count; ++i) hand.push_back(config);
        }
    }
}

const CardModule::Hand& CardModule::HandOf(UserType user) const {
    static const Hand none;
    auto it = _usersCardDataListDictionary.find(user);
    return it == _usersCardDataListDictionary.end() ? none : it->second;
}

bool CardModule::AllowUseCard(UserType user, CardId cardId) const {
    const Hand& hand = HandOf(user);
    return std::any_of(hand.begin(), hand.end(), [cardId](const Data::CardConfigData* entry) {
        return entry != nullptr && entry->Id == cardId;
    });
}

void CardModule::UseCard(UserType user, CardId cardId) {
    if (!AllowUseCard(user, cardId)) return;
    Hand& hand = _usersCardDataListDictionary[user];
    auto entryIt = std::find_if(hand.begin(), hand.end(), [cardId](const Data::CardConfigData* entry) {
        return entry != nullptr && entry->Id == cardId;
    });
    const Data::CardConfigData* entry = *entryIt;
    std::unique_ptr<ICardProcessor> created = CardProcessorFactory::CreateCardProcessor(entry, user);
    // Every card id has a processor; a broken record keeps its copy and changes nothing.
    if (created == nullptr) return;
    ICardProcessor& processor = *created;
    _activeCardProcessorsList.push_back(std::move(created));
    hand.erase(entryIt);

    // The effect starts before anybody is told.
    processor.Use();
    if (OnCardUsedEvent.HasHandlers()) {
        CardUsedEventArgs args;
        args.CardConfigData = entry;
        args.UserType = user;
        OnCardUsedEvent.Raise(this, args);
    }
    // A handler of the used event may already have ended this card.
    if (IsRunning(processor))
        _processorSubscriptions[&processor].Add(processor.OnTotalElapsedTimeUpdatedEvent(), this,
                                                &CardModule::OnProcessorTotalElapsedTimeUpdated);
}

void CardModule::Update(float deltaTime) {
    _retiredProcessors.clear();
    if (_activeCardProcessorsList.empty()) return;
    // Handlers may use cards (or end them) while the running ones tick: walk the ones running
    // now, each only while it still runs.
    std::vector<ICardProcessor*> running;
    running.reserve(_activeCardProcessorsList.size());
    for (auto& processor : _activeCardProcessorsList) running.push_back(processor.get());
    for (ICardProcessor* processor : running)
        if (IsRunning(*processor)) processor->Update(deltaTime);

    std::vector<ICardProcessor*> completed;
    for (auto& processor : _activeCardProcessorsList)
        if (processor->IsCompleted()) completed.push_back(processor.get());
    // CompleteCard leaves one that a handler has already completed alone.
    for (ICardProcessor* processor : completed) CompleteCard(*processor);
}

void CardModule::CompleteCard(ICardProcessor& processor) {
    auto it = std::find_if(_activeCardProcessorsList.begin(), _activeCardProcessorsList.end(),
                           [&processor](const auto& running) { return running.get() == &processor; });
    // Each processor completes once: one no longer running is left alone.
    if (it == _activeCardProcessorsList.end()) return;
    if (OnCardUseCompletedEvent.HasHandlers()) {
        CardUseCompletedEventArgs args;
        args.CardConfigData = processor.GetCardConfigData();
        args.UserType = processor.UserType();
        OnCardUseCompletedEvent.Raise(this, args);
    }
    _processorSubscriptions.erase(&processor);
    // A handler may have started another card, which moves the list: look again.
    it = std::find_if(_activeCardProcessorsList.begin(), _activeCardProcessorsList.end(),
                      [&processor](const auto& running) { return running.get() == &processor; });
    if (it == _activeCardProcessorsList.end()) return;
    // Kept until the next tick: the processor may be the one whose event is being raised.
    _retiredProcessors.push_back(std::move(*it));
    _activeCardProcessorsList.erase(it);
}

bool CardModule::IsRunning(const ICardProcessor& processor) const {
    return std::any_of(_activeCardProcessorsList.begin(), _activeCardProcessorsList.end(),
                       [&processor](const auto& running) { return running.get() == &processor; });
}

void CardModule::OnProcessorTotalElapsedTimeUpdated(Core::KEventSender,
                                                    const TotalElapsedTimeUpdatedEventArgs& e) {
    Extensions::KExtensions::Raise(OnCardTotalElapsedTimeUpdatedEvent, this, e);
}

}  // namespace Tessaly::Swishvale::Game
