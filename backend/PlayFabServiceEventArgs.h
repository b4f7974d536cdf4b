/*
 * Carries the outcome of backend requests to event listeners as plain records with no behaviour.
 * Inventory and leaderboard results use one record with a success flag, while statistics, name,
 * avatar and storage results use separate success and failure types, so there the event itself
 * tells the outcome.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/GetLeaderboardResultData.h"
#include "backend/UpdateTitleDisplayNameFailReason.h"
#include "framework/core/KEventArgs.h"
#include "platform/playfab/InventoryModels.h"

// The records of the backend service's events.
namespace Tessaly::Swishvale::Backend {

struct PlayFabServiceReadyEventArgs : Core::KEventArgs {};

struct PlayFabInventoryGatheredEventArgs : Core::KEventArgs {
    std::vector<Platform::PlayFab::ItemInstance> Inventory;
    // Currency code to balance.
    std::map<std::string, int> VirtualCurrency;
    // Starts false, so an unfilled record reads as a failure; an empty Inventory alone cannot tell
    // a failed request from a player who owns nothing.
    bool IsSuccess = false;
};

struct PlayFabLeaderboardGatheredEventArgs : Core::KEventArgs {
    GetLeaderboardResultData Data;
    bool IsSuccess = false;
};

// Same fields as the plain leaderboard record, but a distinct type, so handlers of the two events
// cannot be mixed up.
struct PlayFabLeaderboardAroundPlayerGatheredEventArgs : Core::KEventArgs {
    GetLeaderboardResultData Data;
    bool IsSuccess = false;
};

// The values are in PlayFabDataStore::Statistics.
struct PlayFabGetPlayerStatisticsSuccessEventArgs : Core::KEventArgs {};
struct PlayFabGetPlayerStatisticsFailEventArgs : Core::KEventArgs {};

struct PlayFabUpdateTitleDisplayNameSuccessEventArgs : Core::KEventArgs {};
struct PlayFabUpdateTitleDisplayNameFailEventArgs : Core::KEventArgs {
    // The default is a real reason, not a neutral one: left unset, it tells listeners the name is
    // taken.
    UpdateTitleDisplayNameFailReason FailReason = UpdateTitleDisplayNameFailReason::AlreadyInUse;
};

struct PlayFabUpdateAvatarNameSuccessEventArgs : Core::KEventArgs {};
struct PlayFabUpdateAvatarNameFailEventArgs : Core::KEventArgs {};

// The storage records carry no payload, so a listener learns only whether a read or a write ended
// well.
struct PlayFabReadStorageObjectsSuccessEventArgs : Core::KEventArgs {};
struct PlayFabReadStorageObjectsFailedEventArgs : Core::KEventArgs {};
struct PlayFabWriteStorageObjectsSuccessEventArgs : Core::KEventArgs {};
struct PlayFabWriteStorageObjectsFailedEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Backend
