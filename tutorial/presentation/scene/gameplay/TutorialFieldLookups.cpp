/*
 * Answers which hoop side the player has set and falls back to Left when the settings repository
 * or its data is missing, so callers need no check of their own.
 */
#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"

#include "app/RepositoryContainer.h"
#include "lobby/application/data/SettingsDataRepository.h"

namespace Tessaly::Swishvale::Tutorial::TutorialFieldLookups {

Common::HoopSide PlayerHoopSide() {
    Data::SettingsDataRepository* settings = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Settings>();
    if (settings == nullptr || settings->DataCollection() == nullptr) return Common::HoopSide::Left;
    return settings->GetPlayerHoopSide();
}

}  // namespace Tessaly::Swishvale::Tutorial::TutorialFieldLookups
