/*
 * Reads and sets one flag in the player's menu states. Both calls find the entry through the same
 * search, which gives null when the repository, its data or the entry is absent.
 */
#include "passes/presentation/SeasonPassButtonMenuState.h"

#include "app/RepositoryContainer.h"
#include "lobby/application/data/MenuStateDataRepository.h"
#include "lobby/application/data/MenuStateInfoData.h"

namespace Tessaly::Swishvale::Passes {
namespace {

Data::MenuStateUnlockInfoData* Entry(Data::MenuStateDataRepository** repositoryOut = nullptr) {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::MenuState>();
    if (repository == nullptr || repository->DataCollection() == nullptr) return nullptr;
    // Handed out before the search, so a caller may get a repository and still no entry.
    if (repositoryOut != nullptr) *repositoryOut = repository;
    for (const auto& entry : repository->DataCollection()->MenuStateInfoDataList)
        if (entry && entry->Id == Data::MenuStateId::SeasonPassButton)
            return dynamic_cast<Data::MenuStateUnlockInfoData*>(entry.get());
    return nullptr;
}

}  // namespace

bool SeasonPassButtonMenuState::DidUnlockAnimationPlay() {
    const Data::MenuStateUnlockInfoData* entry = Entry();
    return entry == nullptr || entry->DidUnlockAnimationPlay;
}

void SeasonPassButtonMenuState::MarkUnlockAnimationPlayed() {
    Data::MenuStateDataRepository* repository = nullptr;
    Data::MenuStateUnlockInfoData* entry = Entry(&repository);
    if (entry == nullptr || repository == nullptr) return;
    entry->DidUnlockAnimationPlay = true;
    repository->Save();
}

}  // namespace Tessaly::Swishvale::Passes
