#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/PlayFabServiceEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Subscriptions.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Swishvale::Backend {

class PlayFabService;

// The launch's last backend step: asks the backend service for the player's inventory and
// balances and applies them to the player repositories (balances, boxes, character cards,
// a bought no-ads product), then calls the launcher back with whether it could. Every
// inventory event while launched runs the whole handling and the callback again; a failed
// event applies nothing. Nothing is saved here except by the character repository.
// Main thread only.
class InventoryProcessor : public Platform::Trackable {
public:
    // The catalogue item class of the bought no-ads product.
    static constexpr const char* NO_ADS_ITEM_CLASS = "NoAdsStoreProductData";

    static InventoryProcessor& Instance();

    InventoryProcessor() = default;
    InventoryProcessor(const InventoryProcessor&) = delete;
    InventoryProcessor& operator=(const InventoryProcessor&) = delete;

    // Keeps the callback, listens to the backend service's inventory event and asks for
    // the inventory. Without a backend service the callback hears false at once.
    void Launch(std::function<void(bool)> onLaunchReady);
    // Asks the backend service for the inventory again (the no-server view's retry).
    void RequestInventory();
    // Stops listening to the inventory event.
    void DeInit();

    // The apply steps; none saves.
    void InitVirtualCurrencyInventory(const std::map<std::string, int>& virtualCurrency);
    void InitBoxInventory(const std::vector<Platform::PlayFab::ItemInstance>& inventory);
    void InitCharacterCardInventory(const std::vector<Platform::PlayFab::ItemInstance>& inventory);
    void InitNoAdsInventory(const std::vector<Platform::PlayFab::ItemInstance>& inventory);

private:
    void OnPlayFabInventoryGathered(Core::KEventSender, const PlayFabInventoryGatheredEventArgs& e);
    void Report(bool success);

    std::function<void(bool)> _onLaunchReady;
    // The service listened to, while it lives (a restart makes a new one).
    Platform::Subscriptions _subscriptions;

    static inline const Platform::ProcessReset::Registrar _processReset{
        "InventoryProcessor", [] {
            InventoryProcessor& processor = Instance();
            processor.DeInit();
            processor._onLaunchReady = nullptr;
        }};
};

}  // namespace Tessaly::Swishvale::Backend
