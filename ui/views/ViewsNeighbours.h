#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/views/AnimationCurrencyType.h"

namespace Tessaly::UI::Views {

// What the currency bars, the flying currency items and the shooting hand ask of other
// subsystems: the currency manager (balances, their change events, the bars' flip
// requests), the level manager, the tutorial's box steps and manager event, and the store
// service's initialised flag. The game's own (ViewsNeighbours::Game) reaches each through
// its container; tests put their own in with Set.
//
// One set is shared by every view of this folder, because pooled items are made from a
// template and cannot be handed one each.
class ViewsNeighbours {
public:
    using Handler = std::function<void()>;

    virtual ~ViewsNeighbours() = default;

    // `Value` of the currency manager's `Coin` or `Gem`; none without the manager.
    virtual std::optional<int> Balance(AnimationCurrencyType currency) = 0;
    // The currency manager's OnRequestCoinBarFlipAnimation or OnRequestGemBarFlipAnimation.
    virtual void RequestBarFlipAnimation(AnimationCurrencyType currency) = 0;
    // Adds `handler`, owned by `owner`, through the owner's `subscriptions` to the currency
    // manager's OnCoinValueChangedEvent or OnGemValueChangedEvent; its Clear takes it off again.
    virtual void AddBalanceChanged(AnimationCurrencyType currency, Platform::Subscriptions& subscriptions,
                                   const Platform::Trackable* owner, Handler handler) = 0;
    // The tutorial manager's OnTutorialBoxInitialRewardsGivenEvent, likewise.
    virtual void AddTutorialBoxInitialRewardsGiven(Platform::Subscriptions& subscriptions,
                                                   const Platform::Trackable* owner, Handler handler) = 0;

    // `Level` of the level manager; none without the manager.
    virtual std::optional<int> PlayerLevel() = 0;
    // Whether the step with this id of the box tutorial part is Complete; false when the
    // step is missing or not complete.
    virtual bool IsBoxStepCompleted(int stepId) = 0;
    // The store service's initialised flag.
    virtual bool IsStoreInitialized() = 0;

    // The set in use (the game's until Set).
    static ViewsNeighbours& Current();
    // Replaces the set in use; nullptr puts the game's back.
    static void Set(std::unique_ptr<ViewsNeighbours> neighbours);

    // The game's neighbours.
    class Game;
};

// The game's neighbours. The currency calls go to the currency manager of the app manager
// container. The level and tutorial managers and the store service are not built yet: each
// call that needs one (or the currency manager, while its slot is empty) logs one info line
// naming what is missing and answers as if it were absent (no balance, no level, no
// subscription, no flip, the store not initialised). The box tutorial's steps are read
// from the player's saved tutorial progress (the "Tutorial" repository of the player
// repository container); a set not loaded counts every step as not complete.
//
// The methods are virtual so a test can replace only the parts it stands in for.
class ViewsNeighbours::Game : public ViewsNeighbours {
public:
    std::optional<int> Balance(AnimationCurrencyType currency) override;
    void RequestBarFlipAnimation(AnimationCurrencyType currency) override;
    void AddBalanceChanged(AnimationCurrencyType currency, Platform::Subscriptions& subscriptions,
                           const Platform::Trackable* owner, Handler handler) override;
    void AddTutorialBoxInitialRewardsGiven(Platform::Subscriptions& subscriptions,
                                           const Platform::Trackable* owner, Handler handler) override;
    std::optional<int> PlayerLevel() override;
    bool IsBoxStepCompleted(int stepId) override;
    bool IsStoreInitialized() override;
};

}  // namespace Tessaly::UI::Views
