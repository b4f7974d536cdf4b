/*
 * Starts the GameAnalytics SDK as soon as a backend id is stored, whether that is at Init, at the
 * login success or at an answer to the tracking prompt. These routes all end in InitIfAllowed,
 * which asks AllowInit and then calls InitGameAnalytics. The _isInitialized flag turns later
 * attempts away, so the routes may come in any order.
 */
#include "services/analytics/GameAnalyticsAnalyticModule.h"

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

void GameAnalyticsAnalyticModule::Init() {
    if (Backend::PlayFabService* playFab =
            App::Need<App::ServiceSlot::PlayFab>("GameAnalyticsAnalyticModule", "Init"))
        _subscriptions.Add(playFab->OnPlayFabLoginSuccessEvent, this,
                           &GameAnalyticsAnalyticModule::OnPlayFabLoginSuccess);
    InitIfAllowed();
}

bool GameAnalyticsAnalyticModule::AllowInit() const {
    if (!_enabled) {
        Platform::Log::Info("[GameAnalyticsAnalyticModule] AllowInit[False] - GameAnalytics is not enabled!");
        return false;
    }
    if (_isInitialized) {
        Platform::Log::Info("[GameAnalyticsAnalyticModule] AllowInit[False] - Already Initialized!");
        return false;
    }
    if (Backend::PlayFabLoginDataStore::PlayFabId().empty()) {
        Platform::Log::Info("[GameAnalyticsAnalyticModule] AllowInit[False] - PlayFab Id is null or empty!");
        return false;
    }
    Platform::Log::Info("[GameAnalyticsAnalyticModule] AllowInit[True]");
    return true;
}

void GameAnalyticsAnalyticModule::InitGameAnalytics() {
    // The build text and the custom id have to be set before Initialize, because the SDK takes
    // them as configuration for its start.
    Platform::GameAnalytics::SetBuildAllPlatforms(Platform::Device::AppVersion());
    Platform::GameAnalytics::SetCustomId(Backend::PlayFabLoginDataStore::PlayFabId());
    // Set before the start, so an attempt that arrives while Initialize runs is already refused by
    // AllowInit.
    _isInitialized = true;
    Platform::GameAnalytics::Initialize();
    Platform::Log::Info("[GameAnalyticsAnalyticModule] InitGameAnalytics - GameAnalytics Initialized!");
}

void GameAnalyticsAnalyticModule::OnPlayFabLoginSuccess(Core::KEventSender, const Core::KEventArgs&) {
    // One login success is enough: by then the id can be read, and a second login could not start
    // the SDK again.
    _subscriptions.Clear();
    InitIfAllowed();
}

void GameAnalyticsAnalyticModule::GameAnalyticsATTListenerNotDetermined() {
    InitIfAllowed();
}

void GameAnalyticsAnalyticModule::GameAnalyticsATTListenerRestricted() {
    InitIfAllowed();
}

void GameAnalyticsAnalyticModule::GameAnalyticsATTListenerDenied() {
    InitIfAllowed();
}

void GameAnalyticsAnalyticModule::GameAnalyticsATTListenerAuthorized() {
    InitIfAllowed();
}

void GameAnalyticsAnalyticModule::InitIfAllowed() {
    if (AllowInit()) InitGameAnalytics();
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
