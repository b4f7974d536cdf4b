/*
 * Reads and updates the stored menu entries that tell whether an unlock animation has played and
 * whether a "new" indicator may show. Every query and update finds its entry by id and then checks
 * its concrete type by dynamic_cast, so a missing entry and one of another kind are treated alike.
 * Updates change the entry in place, then save the repository. Between OnRegister and
 * OnUnRegister, level increases switch on the indicators of the cards and characters menus.
 */
#include "lobby/application/MenuStateManager.h"

#include "app/AppManagerContainer.h"
#include "app/ICards.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/ICharacters.h"
#include "lobby/application/ILobbyCardBurn.h"
#include "lobby/application/ILobbyDezaZevor.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/application/data/MenuStateInfoData.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* OWNER = "MenuStateManager";

// Gives the repository only when its data collection exists, so callers may use DataCollection()
// without checking it again.
Data::MenuStateDataRepository* Repository() {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::MenuState>();
    return repository != nullptr && repository->DataCollection() != nullptr ? repository : nullptr;
}

void Save(const char* step) {
    if (auto* repository = App::NeedLoaded<App::RepositorySlot::MenuState>(OWNER, step)) repository->Save();
}

}  // namespace

void MenuStateManager::OnRegister() {
    if (LevelManager* level = App::Need<App::AppManagerSlot::Level>(OWNER, "OnRegister"))
        _subscriptions.Add(level->OnLevelIncreasedEvent, this, &MenuStateManager::OnLevelIncreased);
}

void MenuStateManager::OnUnRegister() {
    _subscriptions.Clear();
}

Data::MenuStateInfoData* MenuStateManager::GetMenuStateInfoData(const std::string& id) const {
    Data::MenuStateDataRepository* repository = Repository();
    if (repository == nullptr) return nullptr;
    // Linear search that skips null entries; with duplicate ids the first in the list wins. The
    // pointer returned is owned by the list, so don't keep it.
    for (const auto& entry : repository->DataCollection()->MenuStateInfoDataList)
        if (entry && entry->Id == id) return entry.get();
    return nullptr;
}

// An entry that is missing or not an unlock entry counts as played, so no animation starts for it.
// AllowShowNewIndicator likewise answers with the quiet value, false.
bool MenuStateManager::DidUnlockAnimationPlayed(const std::string& id) const {
    const auto* unlock = dynamic_cast<const Data::MenuStateUnlockInfoData*>(GetMenuStateInfoData(id));
    return unlock == nullptr || unlock->DidUnlockAnimationPlay;
}

void MenuStateManager::MenuStateUnlockAnimationPlayed(const std::string& id) {
    auto* unlock = dynamic_cast<Data::MenuStateUnlockInfoData*>(GetMenuStateInfoData(id));
    // Both the class and the stored StateType must say Unlock; otherwise nothing is changed or
    // saved.
    if (unlock == nullptr || unlock->StateType != Data::MenuStateType::Unlock) return;
    unlock->DidUnlockAnimationPlay = true;
    Save("MenuStateUnlockAnimationPlayed");
}

bool MenuStateManager::AllowShowNewIndicator(const std::string& id) const {
    const auto* fresh = dynamic_cast<const Data::MenuStateNewInfoData*>(GetMenuStateInfoData(id));
    return fresh != nullptr && fresh->AllowShowNewIndicator;
}

void MenuStateManager::MenuStateUpdateNewIndicator(const std::string& id, bool allowShow) {
    auto* fresh = dynamic_cast<Data::MenuStateNewInfoData*>(GetMenuStateInfoData(id));
    if (fresh == nullptr || fresh->StateType != Data::MenuStateType::New) return;
    fresh->AllowShowNewIndicator = allowShow;
    Save("MenuStateUpdateNewIndicator");
    // Raised after the change and the save, so listeners that query again get the new value. It is
    // also raised when allowShow equals the old value.
    Extensions::KExtensions::Raise(OnNewIndicatorUpdatedEvent, this);
}

void MenuStateManager::OnLevelIncreased(Core::KEventSender, const LevelIncreasedEventArgs& e) {
    constexpr const char* STEP = "OnLevelIncreased";
    const int level = e.Value;
    const auto* burn = App::NeedAs<App::AppManagerSlot::CardBurn, ILobbyCardBurn>(OWNER, STEP);
    const auto* dezaZevor = App::NeedAs<App::AppManagerSlot::DezaZevor, ILobbyDezaZevor>(OWNER, STEP);
    const auto* cards = App::NeedAs<App::AppManagerSlot::Card, ICards>(OWNER, STEP);
    // The unlock levels must equal the new level: with an UnlockLevel of 5, a value of 5 matches
    // and 6 does not. The three conditions share one call, so a level that meets several still
    // saves and raises once for the cards menu. A manager that isn't there just drops its
    // condition.
    if ((burn != nullptr && burn->UnlockLevel() == level) ||
        (dezaZevor != nullptr && dezaZevor->UnlockLevel() == level) ||
        (cards != nullptr && !cards->GetListOfCardsEqualToPlayerLevel().empty()))
        MenuStateUpdateNewIndicator(Data::MenuStateId::CardsMenu, true);
    const auto* characters = App::NeedAs<App::AppManagerSlot::Character, ICharacters>(OWNER, STEP);
    // Independent of the cards check, so one level increase can update both menus, with a save and
    // an event for each.
    if (characters != nullptr && !characters->GetListOfCharactersEqualToPlayerLevel().empty())
        MenuStateUpdateNewIndicator(Data::MenuStateId::CharactersMenu, true);
}

}  // namespace Tessaly::Swishvale::Application::Managers
