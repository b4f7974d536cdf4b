/*
 * Fills the panel with both players on the Blacktop end screen. On show it fades the loser, writes
 * the names and sets the crown count from the statistics already stored locally. It then listens
 * for the backend's statistics and sets the count again when they arrive, until hide drops the
 * subscription.
 */
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopPlayersContainerUI.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

constexpr const char* OWNER = "GameEndScreenBlacktopPlayersContainerUI";

// A missing profile and a profile without a name both give an empty text.
std::string NameOf(const Data::PlayerProfileData* profile) {
    return profile != nullptr ? profile->Name.value_or("") : std::string();
}

}  // namespace

// Built anew on each call from the current mode record, so it follows the court in play. A court
// id of "7" gives the prefix followed by 7; without a mode record the prefix stands alone.
std::string GameEndScreenBlacktopPlayersContainerUI::CrownStatisticName() {
    const auto* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    const std::string courtId = appState != nullptr && appState->CurrentGameplayModeConfigData()
                                    ? appState->CurrentGameplayModeConfigData()->CourtId
                                    : std::string();
    return App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + courtId;
}

void GameEndScreenBlacktopPlayersContainerUI::SetCrownText() {
    if (_references.TxtPlayerCrown == nullptr) return;
    const auto value = Backend::PlayFabDataStore::GetStatistic(CrownStatisticName());
    _references.TxtPlayerCrown->SetText(std::to_string(value ? value->Value : 0));
}

void GameEndScreenBlacktopPlayersContainerUI::OnShow() {
    const auto& data = Data();
    // Takes the winner stored in the statistics record. Without data or record this is false, so
    // the player's panel gets LOSER_ALPHA (0.5) and the opponent's 1.0.
    const bool playerWon =
        data && data->GameStatsData != nullptr && data->GameStatsData->Winner == Common::UserType::Player;
    if (_references.CanvasGroupPlayer != nullptr)
        _references.CanvasGroupPlayer->SetAlpha(playerWon ? 1.0f : LOSER_ALPHA);
    if (_references.CanvasGroupOpponent != nullptr)
        _references.CanvasGroupOpponent->SetAlpha(playerWon ? LOSER_ALPHA : 1.0f);
    if (_references.TxtPlayerName != nullptr)
        _references.TxtPlayerName->SetText(NameOf(data ? data->PlayerProfileData : nullptr));
    if (_references.TxtOpponentName != nullptr)
        _references.TxtOpponentName->SetText(NameOf(data ? data->OpponentProfileData : nullptr));
    SetCrownText();
    // Show may come again without a hide in between; clearing keeps a single subscription.
    _subscriptions.Clear();
    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnShow"))
        _subscriptions.Add(playFab->OnPlayFabGetPlayerStatisticsSuccessEvent, this,
                           [this](Core::KEventSender, const auto&) { SetCrownText(); });
}

}  // namespace Tessaly::Swishvale::Matchmaking
