#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "app/StoreTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/views/AnimationCurrencyType.h"

namespace Tessaly::UI::Views::Testing {

// The repository's collection, loaded from the player's data on first use.
template <typename TRepository>
auto* LoadedData(TRepository* repository) {
    if (repository->DataCollection() == nullptr) repository->Load();
    return repository->DataCollection();
}

// The managers the views ask, the game's own in the slots of an app manager container of the
// test's: the currency manager (balances from the player's currency data, its change events,
// the bars' flip requests, written down with the frame time they came at), the level manager
// and the tutorial manager (its box-reward event, raised by the test). The balances, the level
// and the box tutorial's first step are set in the player's data, which the test provides
// (a data folder and an initialised repository container) before it sets any of them; the
// store's initialised flag goes through the service container's Store slot.
class ViewsTestManagers {
public:
    using Slot = Swishvale::App::AppManagerSlot;

    struct Request {
        AnimationCurrencyType currency;
        double time;
    };

    std::vector<Request> requests;
    // Runs at each flip request, after it was written down.
    std::function<void()> onRequest;

    ViewsTestManagers()
        : _managers(Platform::SceneObject::Create("AppManagerContainer")
                        ->AddBehaviour<Swishvale::App::AppManagerContainer>()) {
        auto currency = std::make_unique<Swishvale::Application::Managers::CurrencyManager>();
        currency->OnRequestPlayCoinBarUIFlipAnimationEvent.Add(
            &_owner,
            [this](Core::KEventSender, const Core::KEventArgs&) { Write(AnimationCurrencyType::Coin); });
        currency->OnRequestPlayGemBarUIFlipAnimationEvent.Add(
            &_owner,
            [this](Core::KEventSender, const Core::KEventArgs&) { Write(AnimationCurrencyType::Gem); });
        _managers->Set<Slot::Currency>(std::move(currency));
        _managers->Set<Slot::Level>(std::make_unique<Swishvale::Application::Managers::LevelManager>());
        _managers->Set<Slot::Tutorial>(std::make_unique<Swishvale::Application::Managers::TutorialManager>());
    }
    ViewsTestManagers(const ViewsTestManagers&) = delete;
    ViewsTestManagers& operator=(const ViewsTestManagers&) = delete;

    Swishvale::Application::Managers::CurrencyManager& Currency() const {
        return *_managers->Get<Slot::Currency>();
    }
    Swishvale::Application::Managers::TutorialManager& Tutorial() const {
        return *_managers->Get<Slot::Tutorial>();
    }

    // The balance in the player's currency data; nothing is raised.
    void SetBalance(AnimationCurrencyType currency, int value) {
        auto* data = LoadedData(Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Currency>());
        (currency == AnimationCurrencyType::Coin ? data->CoinData.Value : data->GemData.Value) = value;
    }
    // The currency manager takes a new balance and raises its change event.
    void ChangeBalance(AnimationCurrencyType currency, int value) {
        LoadedData(Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Currency>());
        if (currency == AnimationCurrencyType::Coin)
            Currency().UpdateCoin(value);
        else
            Currency().UpdateGem(value);
    }
    // The player's level; none empties the level manager's slot.
    void SetLevel(std::optional<int> level) {
        if (!level) {
            _managers->Set<Slot::Level>(nullptr);
            return;
        }
        if (_managers->Get<Slot::Level>() == nullptr)
            _managers->Set<Slot::Level>(std::make_unique<Swishvale::Application::Managers::LevelManager>());
        LoadedData(Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Level>())->PlayerLevelData.Level = *level;
    }
    // The box tutorial's first step as the player's saved progress has it (in memory only).
    void SetBoxStepCompleted(bool completed) {
        auto& steps = LoadedData(Swishvale::App::RepositoryContainer::Instance().Get<Swishvale::App::RepositorySlot::Tutorial>())
                          ->TutorialData.BoxPartData->StepDataList;
        for (auto& step : steps)
            if (step.Id == 1)
                step.State = completed ? Swishvale::Data::TutorialStepState::Complete
                                       : Swishvale::Data::TutorialStepState::InProgress;
    }
    void SetStoreInitialized(bool initialized) { _store.SetInitialized(initialized); }
    void RaiseRewardsGiven() {
        Tutorial().OnTutorialBoxInitialRewardsGivenEvent.Raise(nullptr, Core::KEventArgs{});
    }
    // Empties the three slots: the views find no manager.
    void RemoveManagers() {
        _managers->Set<Slot::Currency>(nullptr);
        _managers->Set<Slot::Level>(nullptr);
        _managers->Set<Slot::Tutorial>(nullptr);
    }

    std::size_t Subscribers(AnimationCurrencyType currency) const {
        return currency == AnimationCurrencyType::Coin ? Currency().OnCoinValueChangedEvent.Count()
                                                       : Currency().OnGemValueChangedEvent.Count();
    }
    std::size_t RewardSubscribers() const { return Tutorial().OnTutorialBoxInitialRewardsGivenEvent.Count(); }
    int RequestCount(AnimationCurrencyType currency) const {
        int count = 0;
        for (const Request& request : requests) count += request.currency == currency ? 1 : 0;
        return count;
    }

private:
    void Write(AnimationCurrencyType currency) {
        requests.push_back({currency, Platform::Engine::Current().Time()});
        if (onRequest) onRequest();
    }

    Platform::Trackable _owner;
    Swishvale::App::AppManagerContainer* _managers;
    Swishvale::App::Testing::StoreSwitch _store;
};

}  // namespace Tessaly::UI::Views::Testing
