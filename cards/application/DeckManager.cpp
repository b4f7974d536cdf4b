/*
 * Keeps the chosen cards of each side in _deckMap and turns every addition to the player's deck
 * into a spent card, task progress and an analytics event. CreateDeckFromCardIdList passes each id
 * through CreateCardData and AddCard, then sends one summary event for the player. ReadMatch fills
 * the match fields of both events. AddCard looks up each manager separately, so an absent one
 * skips its own step and the rest still run. For the enemy only the list changes.
 */
#include "cards/application/DeckManager.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "common/TaskProgress.h"
#include "framework/core/KMissing.h"
#include "lobby/application/PlayerLevel.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Common::CardId;
using Common::UserType;
using Data::CardData;
namespace Analytics = Infrastructure::Services::Analytics;

// What both card-choice events say of the match being prepared.
struct MatchFields {
    std::string GameId;
    int Level = 0;
    std::string CourtId;
};

// The level is read before the app state is looked up, so it is filled in even when the match
// fields stay empty.
MatchFields ReadMatch(const char* step) {
    MatchFields match;
    match.Level = Helpers::PlayerLevel::Current();
    const App::AppStateManager* appState = App::Need<App::AppManagerSlot::AppState>("DeckManager", step);
    if (appState == nullptr) return match;
    match.GameId = appState->GameId();
    // No mode record outside a match: the event goes out without a court.
    if (appState->CurrentGameplayModeConfigData())
        match.CourtId = appState->CurrentGameplayModeConfigData()->CourtId;
    return match;
}

}  // namespace

void DeckManager::OnBuild() {
    // Indexing creates the key as well, so after the build DeckMap() holds an entry for both sides
    // even before a card is chosen.
    _deckMap[UserType::Player].clear();
    _deckMap[UserType::Enemy].clear();
}

void DeckManager::CreateDeckFromCardIdList(UserType userType, const std::vector<CardId>& cardIdList) {
    // Duplicates are kept: an id listed twice gives two entries and, for the player, spends two
    // copies.
    for (CardId cardId : cardIdList) AddCard(userType, CreateCardData(cardId));
    if (userType != UserType::Player) return;

    const MatchFields match = ReadMatch("CreateDeckFromCardIdList");
    Analytics::FirebaseAnalyticEventData_AmountCardChoose record;
    record.EventName = Analytics::FirebaseAnalyticEventName::AmountCardChoose;
    record.GameId = match.GameId;
    record.Level = match.Level;
    record.CourtId = match.CourtId;
    // Counts the ids of this call, not the deck's size: adding 3 cards to a deck of 2 reports 3.
    // An empty list still sends the event, with 0.
    record.Total = static_cast<int>(cardIdList.size());
    if (Analytics::FirebaseAnalyticModule* module =
            Analytics::AnalyticService::Firebase("DeckManager", "CreateDeckFromCardIdList"))
        module->AmountCardChoose(record);
}

CardData DeckManager::CreateCardData(CardId cardId) const {
    return CardData{cardId, 1};
}

void DeckManager::AddCard(UserType userType, const CardData& cardData) {
    _deckMap[userType].push_back(cardData);
    // Everything below belongs to the player; an enemy card ends here, already in its list.
    if (userType != UserType::Player) return;

    if (CardManager* cards = App::Need<App::AppManagerSlot::Card>("DeckManager", "AddCard"))
        cards->RemoveCardFromPlayer(cardData.CardId, 1);

    // The plain report, then the card's own.
    if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>("DeckManager", "AddCard")) {
        tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::UsePowerUpCard, 1));
        auto specific = Data::TaskProgress<Data::IncreaseSpecificUsePowerUpCardTaskProgressData>(
            Data::TaskSubType::UseSpecificPowerUpCard, 1);
        // The id is set after construction because the constructor call above takes only the
        // subtype and the amount.
        specific.CardId = cardData.CardId;
        tasks->IncreaseTaskProgress(specific);
    }

    const MatchFields match = ReadMatch("AddCard");
    Analytics::FirebaseAnalyticEventData_CardChoose record;
    record.EventName = Analytics::FirebaseAnalyticEventName::CardChoose(cardData.CardId);
    record.GameId = match.GameId;
    record.Level = match.Level;
    record.CourtId = match.CourtId;
    // Without a generated opponent the card is still spent and the event still goes out, its
    // opponent fields 0 and empty.
    if (auto* opponent = App::Need<App::AppManagerSlot::Opponent>("DeckManager", "AddCard")) {
        if (const Data::OpponentInfo* info = opponent->OpponentInfo()) {
            record.OpponentLevel = info->Level;
            record.OpponentPlayerId = info->ProfileData.Name.value_or("");
            // The casts keep whole numbers only; a fractional part would be cut, not rounded.
            record.OpponentRatio1Pt = static_cast<int>(info->ShotCount1PointRatio);
            record.OpponentRatio2Pt = static_cast<int>(info->ShotCount2PointRatio);
            record.OpponentRatio3Pt = static_cast<int>(info->ShotCount3PointRatio);
        }
    }
    if (Analytics::FirebaseAnalyticModule* module =
            Analytics::AnalyticService::Firebase("DeckManager", "AddCard"))
        module->CardChoose(record);
}

void DeckManager::Clear() {
    Clear(UserType::Player);
    Clear(UserType::Enemy);
}

void DeckManager::Clear(UserType userType) {
    // Emptying in place keeps references from GetDeck valid, but not iterators or pointers to the
    // entries.
    _deckMap[userType].clear();
}

}  // namespace Tessaly::Swishvale::Application::Managers
