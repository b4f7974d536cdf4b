#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/Engine.h"
#include "ui/views/AnimationCurrencyType.h"
#include "ui/views/ViewsNeighbours.h"

namespace Tessaly::UI::Views::Testing {

// The managers and the store the views ask, as the test sets them: balances, the level,
// the store flag and (when set) the box tutorial's first step; change events the test
// raises; flip requests written down with the frame time they came at. What the test does
// not set is answered by the game's neighbours (the box steps from the Tutorial repository).
class FakeNeighbours : public ViewsNeighbours::Game {
public:
    struct Request {
        AnimationCurrencyType currency;
        double time;
    };

    std::map<AnimationCurrencyType, int> balances;
    std::optional<int> level;
    bool storeInitialized = false;
    std::optional<bool> boxStepCompleted;
    std::vector<Request> requests;
    // Runs at each flip request, after it was written down.
    std::function<void()> onRequest;

    std::optional<int> Balance(AnimationCurrencyType currency) override {
        auto it = balances.find(currency);
        return it != balances.end() ? std::optional<int>(it->second) : std::nullopt;
    }
    void RequestBarFlipAnimation(AnimationCurrencyType currency) override {
        requests.push_back({currency, Platform::Engine::Current().Time()});
        if (onRequest) onRequest();
    }
    void AddBalanceChanged(AnimationCurrencyType currency, Platform::Subscriptions& subscriptions,
                           const Platform::Trackable* owner, Handler handler) override {
        subscriptions.Add(_balanceChanged[currency], owner, std::move(handler));
    }
    void AddTutorialBoxInitialRewardsGiven(Platform::Subscriptions& subscriptions,
                                           const Platform::Trackable* owner, Handler handler) override {
        subscriptions.Add(_rewardsGiven, owner, std::move(handler));
    }
    std::optional<int> PlayerLevel() override { return level; }
    bool IsBoxStepCompleted(int stepId) override {
        return boxStepCompleted ? *boxStepCompleted : Game::IsBoxStepCompleted(stepId);
    }
    bool IsStoreInitialized() override { return storeInitialized; }

    // The currency manager changes a balance and raises its event.
    void ChangeBalance(AnimationCurrencyType currency, int value) {
        balances[currency] = value;
        _balanceChanged[currency].Raise();
    }
    void RaiseRewardsGiven() { _rewardsGiven.Raise(); }
    std::size_t Subscribers(AnimationCurrencyType currency) { return _balanceChanged[currency].Count(); }
    std::size_t RewardSubscribers() const { return _rewardsGiven.Count(); }
    int RequestCount(AnimationCurrencyType currency) const {
        int count = 0;
        for (const Request& request : requests) count += request.currency == currency ? 1 : 0;
        return count;
    }

private:
    std::map<AnimationCurrencyType, Platform::Event<>> _balanceChanged;
    Platform::Event<> _rewardsGiven;
};

// Puts a FakeNeighbours in for the test's life, and the game's back afterwards.
class ScopedFakeNeighbours {
public:
    ScopedFakeNeighbours() {
        auto fake = std::make_unique<FakeNeighbours>();
        _fake = fake.get();
        ViewsNeighbours::Set(std::move(fake));
    }
    ~ScopedFakeNeighbours() { ViewsNeighbours::Set(nullptr); }
    ScopedFakeNeighbours(const ScopedFakeNeighbours&) = delete;
    ScopedFakeNeighbours& operator=(const ScopedFakeNeighbours&) = delete;

    FakeNeighbours* operator->() const { return _fake; }
    FakeNeighbours& operator*() const { return *_fake; }

private:
    FakeNeighbours* _fake;
};

}  // namespace Tessaly::UI::Views::Testing
