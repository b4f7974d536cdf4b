/*
 * Writes one player statistic into a text control on show, and again after each successful
 * statistics fetch that the PlayFab service reports while the bar is shown. The handler takes no
 * value from the event but reads the data store again, so the store must hold the new reply before
 * the event fires.
 */
#include "lobby/presentation/profilebar/StatisticBarUI.h"

#include <optional>

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KMissing.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Lobby {

int StatisticBarUI::StatisticValue(const std::string& statisticName) {
    const std::optional<Platform::PlayFab::StatisticValue> statistic =
        Backend::PlayFabDataStore::GetStatistic(statisticName);
    return statistic ? statistic->Value : 0;
}

void StatisticBarUI::OnShow() {
    InitTexts();
    AddEvents();
}

void StatisticBarUI::InitTexts() {
    if (_text != nullptr) _text->SetText(std::to_string(StatisticValue(_statisticName)));
}

void StatisticBarUI::AddEvents() {
    Backend::PlayFabService* playFab = App::Need<App::ServiceSlot::PlayFab>(_owner, "AddEvents");
    if (playFab == nullptr) return;
    // Clearing first keeps a second show without a hide between from leaving two subscriptions.
    _subscriptions.Clear();
    _subscriptions.Add(playFab->OnPlayFabGetPlayerStatisticsSuccessEvent, this,
                       &StatisticBarUI::OnPlayFabGetPlayerStatisticsSuccess);
}

void StatisticBarUI::RemoveEvents() {
    _subscriptions.Clear();
}

void StatisticBarUI::OnPlayFabGetPlayerStatisticsSuccess(
    Core::KEventSender, const Backend::PlayFabGetPlayerStatisticsSuccessEventArgs&) {
    InitTexts();
}

}  // namespace Tessaly::Swishvale::Lobby
