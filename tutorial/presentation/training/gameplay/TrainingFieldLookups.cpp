/*
 * Walks from the training screen or the app's managers to a single value, checking each link for
 * null and answering with null, nullopt or a default when one is absent. Nothing is cached, so
 * each call sees the screen and the profile as they are at that moment.
 */
#include "tutorial/presentation/training/gameplay/TrainingFieldLookups.h"

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "characters/application/CharacterManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/training/TrainingController.h"
#include "tutorial/presentation/training/TrainingView.h"
#include "tutorial/presentation/training/gameplay/TrainingBallSpawnAreaController.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayController.h"
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"
#include "tutorial/presentation/training/gameplay/TrainingHoopController.h"

namespace Tessaly::Swishvale::Tutorial::TrainingFieldLookups {
namespace {

// Goes through the view, whereas PlayerCleanShotPoint goes through the gameplay controller, so one
// can find its target while the other does not.
const TrainingBallSpawnAreaController* SpawnAreas() {
    const TrainingController* controller = TrainingController::Instance();
    const TrainingView* view = controller != nullptr ? controller->View() : nullptr;
    const TrainingGameplayView* field = view != nullptr ? view->GameplayView() : nullptr;
    return field != nullptr ? field->BallSpawnAreaController() : nullptr;
}

}  // namespace

// Points into the spawn area controller's own vector, so use it at once and do not keep it beyond
// the screen. An existing but empty list comes back as a non-null pointer, so callers must check
// for both.
const std::vector<Game::HorizontalSpawnAreaData>* HorizontalUserBallSpawnAreas() {
    const TrainingBallSpawnAreaController* areas = SpawnAreas();
    return areas != nullptr ? &areas->HorizontalUserBallSpawnAreas() : nullptr;
}

const Game::VerticalSpawnAreaData* VerticalBallSpawnArea() {
    const TrainingBallSpawnAreaController* areas = SpawnAreas();
    return areas != nullptr ? &areas->VerticalBallSpawnArea() : nullptr;
}

// Returns a copy of the position, which stays valid after the hoop is gone but does not follow it
// if it moves.
std::optional<Platform::Vec3> PlayerCleanShotPoint() {
    const TrainingController* controller = TrainingController::Instance();
    const TrainingGameplayController* gameplay =
        controller != nullptr ? controller->GameplayController() : nullptr;
    const TrainingGameplayView* field = gameplay != nullptr ? gameplay->View() : nullptr;
    const TrainingGameplayHoopControllerModule* hoops =
        field != nullptr ? field->GameplayHoopControllerModule() : nullptr;
    const TrainingHoopController* hoop = hoops != nullptr ? hoops->PlayerHoopController() : nullptr;
    const Platform::SceneObject* point = hoop != nullptr ? hoop->CleanShotPoint() : nullptr;
    if (point == nullptr) return std::nullopt;
    return point->GetTransform().Position();
}

// The default name covers three cases alike: no character manager, nobody equipped, and an
// equipped character without config data.
std::string EquippedCharacterName() {
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    const Data::CharacterData* equipped =
        characters != nullptr ? characters->EquippedCharacterData() : nullptr;
    const Data::CharacterConfigData* config = equipped != nullptr ? equipped->ConfigData() : nullptr;
    return config != nullptr ? config->Name : App::Config::DefaultCharacterName;
}

// TrainingBallPoolBehaviour uses this id as the key for both sprite and band colour, so the
// fallback is looked up there like a chosen ball.
std::string PlayerBallId() {
    auto* profile = App::AppManagerContainer::Find<App::AppManagerSlot::PlayerProfile>();
    return profile != nullptr ? profile->PlayerProfileData().BallId : "0";
}

}  // namespace Tessaly::Swishvale::Tutorial::TrainingFieldLookups
