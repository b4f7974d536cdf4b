#include "cards/application/DeckManager.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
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

MatchFields ReadMatch(const char* step) {
    MatchFields match;
    match.Level = Helpers::PlayerLevel::Current();
    const App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr) {
        Core::Missing("DeckManager", step, "AppStateManager");
        return match;
    }
    match.GameId = appState->GameId();
    // No mode record outside a match: the event goes out without a court.
    if (appState->CurrentGameplayModeConfigData())
        match.CourtId = appState->CurrentGameplayModeConfigData()->CourtId;
    return match;
}

Analytics::FirebaseAnalyticModule* AnalyticModule() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    Analytics::AnalyticService* analytic = services ? services->Get<App::ServiceSlot::Analytic>() : nullptr;
    return analytic != nullptr ? analytic->FirebaseAnalyticModule() : nullptr;
}

}  // namespace

void DeckManager::OnBuild() {
    _deckMap[UserType::Player].clear();
    _deckMap[UserType::Enemy].clear();
}

void DeckManager::CreateDeckFromCardIdList(UserType userType, const std::vector<CardId>& cardIdList) {
    for (CardId cardId : cardIdList) AddCard(userType, CreateCardData(cardId));
    if (userType != UserType::Player) return;

    const MatchFields match = ReadMatch("CreateDeckFromCardIdList");
    Analytics::FirebaseAnalyticEventData_AmountCardChoose record;
    record.EventName = Analytics::FirebaseAnalyticEventName::AmountCardChoose;
    record.GameId = match.GameId;
    record.Level = match.Level;
    record.CourtId = match.CourtId;
    record.Total = static_cast<int>(cardIdList.size());
    if (Analytics::FirebaseAnalyticModule* module = AnalyticModule())
        module->AmountCardChoose(record);
    else
        Core::Missing("DeckManager", "CreateDeckFromCardIdList", "AnalyticService");
}

CardData DeckManager::CreateCardData(CardId cardId) const {
    return CardData{cardId, 1};
}

void DeckManager::AddCard(UserType userType, const CardData& cardData) {
    _deckMap[userType].push_back(cardData);
    if (userType != UserType::Player) return;

    if (CardManager* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>())
        cards->RemoveCardFromPlayer(cardData.CardId, 1);
    else
        Core::Missing("DeckManager", "AddCard", "CardManager");

    // TasksManager.IncreaseTaskProgress(IncreaseTaskProgressData{UsePowerUpCard, 1}), then
    // (IncreaseSpecificUsePowerUpCardTaskProgressData{UseSpecificPowerUpCard, 1, the card})
    Core::Missing("DeckManager", "AddCard", "TasksManager");

    const MatchFields match = ReadMatch("AddCard");
    Analytics::FirebaseAnalyticEventData_CardChoose record;
    record.EventName = Analytics::FirebaseAnalyticEventName::CardChoose(cardData.CardId);
    record.GameId = match.GameId;
    record.Level = match.Level;
    record.CourtId = match.CourtId;
    // Without a generated opponent the card is still spent and the event still goes out, its
    // opponent fields 0 and empty.
    if (auto* opponent = App::AppManagerContainer::Find<App::AppManagerSlot::Opponent>()) {
        if (const Data::OpponentInfo* info = opponent->OpponentInfo()) {
            record.OpponentLevel = info->Level;
            record.OpponentPlayerId = info->ProfileData.Name.value_or("");
            record.OpponentRatio1Pt = static_cast<int>(info->ShotCount1PointRatio);
            record.OpponentRatio2Pt = static_cast<int>(info->ShotCount2PointRatio);
            record.OpponentRatio3Pt = static_cast<int>(info->ShotCount3PointRatio);
        }
    } else {
        Core::Missing("DeckManager", "AddCard", "OpponentManager");
    }
    if (Analytics::FirebaseAnalyticModule* module = AnalyticModule())
        module->CardChoose(record);
    else
        Core::Missing("DeckManager", "AddCard", "AnalyticService");
}

void DeckManager::Clear() {
    Clear(UserType::Player);
    Clear(UserType::Enemy);
}

void DeckManager::Clear(UserType userType) {
    _deckMap[userType].clear();
}

}  // namespace Tessaly::Swishvale::Application::Managers
