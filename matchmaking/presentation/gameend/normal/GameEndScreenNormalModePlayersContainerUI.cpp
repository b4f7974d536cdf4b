/*
 * Fills the players panel from the record pointers handed over with SetData, which the view calls
 * just before Show. OnShow draws everything once and then starts listening for the PlayFab
 * statistics event, whose handler redraws the two counts through SetLeaderboardTexts; names,
 * dimming and layout stay as OnShow left them. The counts come from the PlayFab data store and not
 * from the panel's data, so the panel can be shown before fresh statistics arrive.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"

#include <string>

#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

constexpr const char* OWNER = "GameEndScreenNormalModePlayersContainerUI";

// A statistic the backend has not reported counts as 0.
int Statistic(const std::string& name) {
    const auto value = Backend::PlayFabDataStore::GetStatistic(name);
    return value ? value->Value : 0;
}

// A null profile and a profile without a name both give an empty text, so the label is cleared
// instead of keeping whatever it showed before.
std::string NameOf(const Data::PlayerProfileData* profile) {
    return profile != nullptr ? profile->Name.value_or("") : std::string();
}

}  // namespace

void GameEndScreenNormalModePlayersContainerUI::OnShow() {
    const auto& data = Data();
    // Missing data or statistics count as a loss: the player's side goes to 0.5 and the opponent's
    // stays at 1.0.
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
    SetLeaderboardTexts();

    // Only the count the court's board adds to is shown; an unknown board leaves the layout.
    const std::string board = data && data->GameStatsData != nullptr
                                  ? Application::Helpers::MatchmakingHelper::GetCourtFirstLeaderboardName(
                                        data->GameStatsData->CourtId)
                                  : std::string();
    const bool crown = board == App::Config::LEADERBOARD_STATISTICS_CROWN;
    const bool ring = board == App::Config::LEADERBOARD_STATISTICS_RING;
    if (crown || ring) {
        // Both containers are set, not just the one wanted, so showing the panel again for a court
        // with the other board swaps them.
        if (_references.GoPlayerCrownContainer != nullptr)
            _references.GoPlayerCrownContainer->SetActive(crown);
        if (_references.GoPlayerRingContainer != nullptr) _references.GoPlayerRingContainer->SetActive(ring);
    }

    if (auto* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, "OnShow")) {
        // Cleared before adding, so two shows without a hide between them still leave one handler.
        _subscriptions.Clear();
        _subscriptions.Add(playFab->OnPlayFabGetPlayerStatisticsSuccessEvent, this,
                           &GameEndScreenNormalModePlayersContainerUI::OnPlayFabGetPlayerStatisticsSuccess);
    }
}

void GameEndScreenNormalModePlayersContainerUI::OnHide() {
    _subscriptions.Clear();
}

// Writes both counts, whichever container is visible, so it needs neither the court nor the
// panel's data.
void GameEndScreenNormalModePlayersContainerUI::SetLeaderboardTexts() {
    if (_references.TxtPlayerCrown != nullptr)
        _references.TxtPlayerCrown->SetText(
            std::to_string(Statistic(App::Config::LEADERBOARD_STATISTICS_CROWN)));
    if (_references.TxtPlayerRing != nullptr)
        _references.TxtPlayerRing->SetText(
            std::to_string(Statistic(App::Config::LEADERBOARD_STATISTICS_RING)));
}

void GameEndScreenNormalModePlayersContainerUI::OnPlayFabGetPlayerStatisticsSuccess(
    Core::KEventSender, const Backend::PlayFabGetPlayerStatisticsSuccessEventArgs&) {
    SetLeaderboardTexts();
}

}  // namespace Tessaly::Swishvale::Matchmaking
