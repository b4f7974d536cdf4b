#include "ui/views/ViewsNeighbours.h"

#include <algorithm>
#include <utility>

#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::UI::Views {
namespace {

std::unique_ptr<ViewsNeighbours>& Slot() {
    static std::unique_ptr<ViewsNeighbours> neighbours = std::make_unique<ViewsNeighbours::Game>();
    return neighbours;
}

const Platform::ProcessReset::Registrar resetSlot{"ViewsNeighbours", [] { ViewsNeighbours::Set(nullptr); }};

bool IsCoin(AnimationCurrencyType currency) {
    return currency == AnimationCurrencyType::Coin;
}

}  // namespace

ViewsNeighbours& ViewsNeighbours::Current() {
    return *Slot();
}

void ViewsNeighbours::Set(std::unique_ptr<ViewsNeighbours> neighbours) {
    Slot() = neighbours ? std::move(neighbours) : std::make_unique<Game>();
}

// The app manager container has no slot filled for the currency, level and tutorial
// managers (they are not built), and the service container makes no store service: the
// calls below go to them once they exist.

std::optional<int> ViewsNeighbours::Game::Balance(AnimationCurrencyType currency) {
    Core::Missing("ViewsNeighbours", "Balance",
                  IsCoin(currency) ? "CurrencyManager (Coin)" : "CurrencyManager (Gem)");
    return std::nullopt;
}

void ViewsNeighbours::Game::RequestBarFlipAnimation(AnimationCurrencyType currency) {
    Core::Missing("ViewsNeighbours", "RequestBarFlipAnimation",
                  IsCoin(currency) ? "CurrencyManager (OnRequestCoinBarFlipAnimation)"
                                   : "CurrencyManager (OnRequestGemBarFlipAnimation)");
}

void ViewsNeighbours::Game::AddBalanceChanged(AnimationCurrencyType currency, const Platform::Trackable*,
                                              Handler) {
    Core::Missing("ViewsNeighbours", "AddBalanceChanged",
                  IsCoin(currency) ? "CurrencyManager (OnCoinValueChangedEvent)"
                                   : "CurrencyManager (OnGemValueChangedEvent)");
}

void ViewsNeighbours::Game::RemoveBalanceChanged(AnimationCurrencyType currency, const Platform::Trackable*) {
    Core::Missing("ViewsNeighbours", "RemoveBalanceChanged",
                  IsCoin(currency) ? "CurrencyManager (OnCoinValueChangedEvent)"
                                   : "CurrencyManager (OnGemValueChangedEvent)");
}

void ViewsNeighbours::Game::AddTutorialBoxInitialRewardsGiven(const Platform::Trackable*, Handler) {
    Core::Missing("ViewsNeighbours", "AddTutorialBoxInitialRewardsGiven",
                  "TutorialManager (OnTutorialBoxInitialRewardsGivenEvent)");
}

void ViewsNeighbours::Game::RemoveTutorialBoxInitialRewardsGiven(const Platform::Trackable*) {
    Core::Missing("ViewsNeighbours", "RemoveTutorialBoxInitialRewardsGiven",
                  "TutorialManager (OnTutorialBoxInitialRewardsGivenEvent)");
}

std::optional<int> ViewsNeighbours::Game::PlayerLevel() {
    Core::Missing("ViewsNeighbours", "PlayerLevel", "LevelManager (Level)");
    return std::nullopt;
}

bool ViewsNeighbours::Game::IsBoxStepCompleted(int stepId) {
    Swishvale::Data::TutorialDataRepository* repository =
        Swishvale::App::RepositoryContainer::Instance().Tutorial();
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    if (collection == nullptr) {
        Platform::Log::Info(
            "[ViewsNeighbours] - IsBoxStepCompleted: the Tutorial repository is not loaded, step {0} counts "
            "as "
            "not complete",
            stepId);
        return false;
    }
    const auto& steps = collection->TutorialData.BoxPartData.StepDataList;
    auto step = std::find_if(steps.begin(), steps.end(), [stepId](const auto& s) { return s.Id == stepId; });
    return step != steps.end() && step->State == Swishvale::Data::TutorialStepState::Complete;
}

bool ViewsNeighbours::Game::IsStoreInitialized() {
    Core::Missing("ViewsNeighbours", "IsStoreInitialized", "StoreService (STORE_INITIALIZED)");
    return false;
}

}  // namespace Tessaly::UI::Views
