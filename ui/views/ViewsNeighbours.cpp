/*
 * Gives views a single, replaceable way to reach balances, the player's level, tutorial state and
 * related events. Current returns the object held in a static slot, Set swaps it, and the default
 * Game forwards to the managers. Where Game finds no manager, it reports that and returns no value
 * or does nothing. Event handlers are stored in the Subscriptions object the caller passes in, so
 * the caller decides how long they stay.
 */
#include "ui/views/ViewsNeighbours.h"

#include <algorithm>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "tutorial/application/TutorialHelper.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::UI::Views {
namespace {

// A function-local static is built on first use, so the slot is ready even when it is reached
// during static initialisation of another source file. It starts out holding a Game, never empty.
std::unique_ptr<ViewsNeighbours>& Slot() {
    static std::unique_ptr<ViewsNeighbours> neighbours = std::make_unique<ViewsNeighbours::Game>();
    return neighbours;
}

// Passing null puts a new Game in the slot, so a replacement set earlier does not outlast a reset.
const Platform::ProcessReset::Registrar resetSlot{"ViewsNeighbours", [] { ViewsNeighbours::Set(nullptr); }};

bool IsCoin(AnimationCurrencyType currency) {
    return currency == AnimationCurrencyType::Coin;
}

using Swishvale::Application::Managers::CurrencyManager;

// Reached at each call: the container and its managers may be made again on a restart.
CurrencyManager* Currency() {
    return Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Currency>();
}

}  // namespace

// The reference is good only until the next Set, which destroys the object it refers to; call this
// again instead of keeping the result.
ViewsNeighbours& ViewsNeighbours::Current() {
    return *Slot();
}

void ViewsNeighbours::Set(std::unique_ptr<ViewsNeighbours> neighbours) {
    // Null is turned into a new Game here, which keeps the slot filled and lets Current
    // dereference it without a check.
    Slot() = neighbours ? std::move(neighbours) : std::make_unique<Game>();
}

// The currency and level calls go to their managers in the app manager container; the
// tutorial manager and the store service are not built yet.

std::optional<int> ViewsNeighbours::Game::Balance(AnimationCurrencyType currency) {
    CurrencyManager* manager = Currency();
    if (manager == nullptr) {
        Core::Missing("ViewsNeighbours", "Balance",
                      IsCoin(currency) ? "CurrencyManager (Coin)" : "CurrencyManager (Gem)");
        return std::nullopt;
    }
    return IsCoin(currency) ? manager->Coin().Value : manager->Gem().Value;
}

// Without the manager the request is dropped, not kept for later.
void ViewsNeighbours::Game::RequestBarFlipAnimation(AnimationCurrencyType currency) {
    CurrencyManager* manager = Currency();
    if (manager == nullptr) {
        Core::Missing("ViewsNeighbours", "RequestBarFlipAnimation",
                      IsCoin(currency) ? "CurrencyManager (OnRequestCoinBarFlipAnimation)"
                                       : "CurrencyManager (OnRequestGemBarFlipAnimation)");
        return;
    }
    if (IsCoin(currency))
        manager->OnRequestCoinBarFlipAnimation();
    else
        manager->OnRequestGemBarFlipAnimation();
}

// Without the manager the handler is dropped and nothing is subscribed, so the caller has to call
// again once the manager exists. The handler is moved into the lambda of the one branch that runs,
// so it is never used after the move.
void ViewsNeighbours::Game::AddBalanceChanged(AnimationCurrencyType currency,
                                              Platform::Subscriptions& subscriptions,
                                              const Platform::Trackable* owner, Handler handler) {
    CurrencyManager* manager = Currency();
    if (manager == nullptr) {
        Core::Missing("ViewsNeighbours", "AddBalanceChanged",
                      IsCoin(currency) ? "CurrencyManager (OnCoinValueChangedEvent)"
                                       : "CurrencyManager (OnGemValueChangedEvent)");
        return;
    }
    // The views read the balance again themselves; the arguments are not passed on.
    if (IsCoin(currency))
        subscriptions.Add(manager->OnCoinValueChangedEvent, owner,
                          [handler = std::move(handler)](Core::KEventSender, const auto&) { handler(); });
    else
        subscriptions.Add(manager->OnGemValueChangedEvent, owner,
                          [handler = std::move(handler)](Core::KEventSender, const auto&) { handler(); });
}

void ViewsNeighbours::Game::AddTutorialBoxInitialRewardsGiven(Platform::Subscriptions& subscriptions,
                                                              const Platform::Trackable* owner,
                                                              Handler handler) {
    auto* tutorial = Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Tutorial>();
    if (tutorial == nullptr) {
        Core::Missing("ViewsNeighbours", "AddTutorialBoxInitialRewardsGiven",
                      "TutorialManager (OnTutorialBoxInitialRewardsGivenEvent)");
        return;
    }
    // The lambda takes the event's sender and arguments only to match its signature; the handler
    // is called with neither.
    subscriptions.Add(tutorial->OnTutorialBoxInitialRewardsGivenEvent, owner,
                      [handler = std::move(handler)](Core::KEventSender, const auto&) { handler(); });
}

// An unknown level comes back as no value and not as 0, so that a caller does not mistake it for a
// low level.
std::optional<int> ViewsNeighbours::Game::PlayerLevel() {
    Swishvale::Application::Managers::LevelManager* level =
        Swishvale::App::AppManagerContainer::Find<Swishvale::App::AppManagerSlot::Level>();
    if (level == nullptr) {
        Core::Missing("ViewsNeighbours", "PlayerLevel", "LevelManager (Level)");
        return std::nullopt;
    }
    return level->Level();
}

bool ViewsNeighbours::Game::IsBoxStepCompleted(int stepId) {
    return Swishvale::Application::Helpers::TutorialHelper::IsBoxStepCompleted(stepId, "ViewsNeighbours");
}

bool ViewsNeighbours::Game::IsStoreInitialized() {
    Core::Missing("ViewsNeighbours", "IsStoreInitialized", "StoreService (STORE_INITIALIZED)");
    return false;
}

}  // namespace Tessaly::UI::Views
