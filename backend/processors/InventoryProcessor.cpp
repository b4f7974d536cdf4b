/*
 * Turns an inventory event of the backend service into repository updates and a yes or no for the
 * launcher. Launch keeps the callback, subscribes and sends the request; the answer comes back
 * through OnPlayFabInventoryGathered, which runs the four apply steps in turn and ends in Report.
 * Each step looks its repository up at the moment of use and passes over one that is not there, so
 * the final true speaks for the event, not for each repository.
 */
#include "backend/processors/InventoryProcessor.h"

#include <algorithm>
#include <utility>

#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/core/Log.h"
#include "services/application/data/NoAdsDataRepository.h"

namespace Tessaly::Swishvale::Backend {
namespace {

constexpr const char* OWNER = "InventoryProcessor";

}  // namespace

// Built on the first call and kept until the process ends, so callback and subscriptions outlast a
// launch. The reset registered in the class empties both instead of making a new object.
InventoryProcessor& InventoryProcessor::Instance() {
    static InventoryProcessor instance;
    return instance;
}

void InventoryProcessor::Launch(std::function<void(bool)> onLaunchReady) {
    _onLaunchReady = std::move(onLaunchReady);
    // Drops the subscription of an earlier Launch; without this a relaunch would handle one event
    // twice. The new callback is already stored by now, so a missing service is reported to the
    // new launcher.
    DeInit();
    PlayFabService* service = App::Need<App::ServiceSlot::PlayFab>(OWNER, "Launch");
    if (service == nullptr) return Report(false);
    // Subscribed before the request goes out, so that an answer raised within the request call
    // itself would still be heard.
    _subscriptions.Add(service->OnPlayFabInventoryGatheredEvent, this,
                       &InventoryProcessor::OnPlayFabInventoryGathered);
    RequestInventory();
}

// Subscribes to nothing: the answer is handled here only while the subscription made by Launch
// stands.
void InventoryProcessor::RequestInventory() {
    PlayFabService* service = App::Need<App::ServiceSlot::PlayFab>(OWNER, "RequestInventory");
    if (service == nullptr) return Report(false);
    Platform::Log::Info("{0}: RequestInventory", OWNER);
    service->RequestUserInventory();
}

// Leaves the callback in place, so a later RequestInventory that finds no service still reports
// false to it.
void InventoryProcessor::DeInit() {
    _subscriptions.Clear();
}

void InventoryProcessor::OnPlayFabInventoryGathered(Core::KEventSender,
                                                    const PlayFabInventoryGatheredEventArgs& e) {
    Platform::Log::Info("{0}: OnPlayFabInventoryGathered: IsSuccess: {1}", OWNER, e.IsSuccess);
    if (!e.IsSuccess) return Report(false);
    InitVirtualCurrencyInventory(e.VirtualCurrency);
    InitBoxInventory(e.Inventory);
    InitCharacterCardInventory(e.Inventory);
    InitNoAdsInventory(e.Inventory);
    Report(true);
}

void InventoryProcessor::Report(bool success) {
    // A copy: the launcher's handling may launch the processor again.
    std::function<void(bool)> callback = _onLaunchReady;
    // Empty after the process reset, or when Launch was given an empty function; calling an empty
    // std::function throws std::bad_function_call.
    if (callback) callback(success);
}

// --- apply steps ---

void InventoryProcessor::InitVirtualCurrencyInventory(const std::map<std::string, int>& virtualCurrency) {
    if (Data::CurrencyDataRepository* currency =
            App::Need<App::RepositorySlot::Currency>(OWNER, "InitVirtualCurrencyInventory"))
        currency->UpdateVirtualCurrencies(virtualCurrency);
}

void InventoryProcessor::InitBoxInventory(const std::vector<Platform::PlayFab::ItemInstance>& inventory) {
    // The box manager begins after the launch and puts a counting box on the clock then.
    if (Data::BoxDataRepository* boxes = App::Need<App::RepositorySlot::Box>(OWNER, "InitBoxInventory"))
        boxes->CreateInventoryBoxItems(inventory);
}

void InventoryProcessor::InitCharacterCardInventory(
    const std::vector<Platform::PlayFab::ItemInstance>& inventory) {
    if (Data::CharacterDataRepository* characters =
            App::Need<App::RepositorySlot::Character>(OWNER, "InitCharacterCardInventory"))
        characters->UpdateCharactersWithInventoryCharacterCards(inventory);
}

void InventoryProcessor::InitNoAdsInventory(const std::vector<Platform::PlayFab::ItemInstance>& inventory) {
    const bool bought = std::ranges::any_of(inventory, [](const Platform::PlayFab::ItemInstance& item) {
        return item.ItemClass == NO_ADS_ITEM_CLASS;
    });
    // One matching item is enough. An empty inventory matches nothing and leaves both repositories
    // as they were.
    if (!bought) return;
    // Set only, never cleared here.
    if (Data::PlayerProfileDataRepository* profile =
            App::Need<App::RepositorySlot::PlayerProfile>(OWNER, "InitNoAdsInventory"))
        profile->SetPlayerValuableState(true);
    // Looked up apart from the profile, so either one is still updated when the other is missing.
    if (Data::NoAdsDataRepository* noAds = App::Need<App::RepositorySlot::NoAds>(OWNER, "InitNoAdsInventory"))
        noAds->SetNoAdsPurchasedState(true);
}

}  // namespace Tessaly::Swishvale::Backend
