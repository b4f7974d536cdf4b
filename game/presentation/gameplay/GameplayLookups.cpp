#include "game/presentation/gameplay/GameplayLookups.h"

#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "game/application/input/InputManager.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::Game::GameplayLookups {
namespace {

template <typename T>
T* ModuleOf(GameModuleSlot slot) {
    GameManagerContainer* container = GameManagerContainer::Instance();
    GameManager* game = container ? container->Game() : nullptr;
    return game ? dynamic_cast<T*>(game->Module(slot)) : nullptr;
}

}  // namespace

GameStateManager* StateManager() {
    GameManagerContainer* container = GameManagerContainer::Instance();
    return container ? container->State() : nullptr;
}

InputManager* Input() {
    GameManagerContainer* container = GameManagerContainer::Instance();
    return container ? container->Input() : nullptr;
}

GameplayModule* Gameplay() {
    return ModuleOf<GameplayModule>(GameModuleSlot::Gameplay);
}

GameBallModule* Ball() {
    return ModuleOf<GameBallModule>(GameModuleSlot::Ball);
}

GameScoreModule* Score() {
    return ModuleOf<GameScoreModule>(GameModuleSlot::Score);
}

GameStatsModule* Stats() {
    return ModuleOf<GameStatsModule>(GameModuleSlot::GameStats);
}

bool StateIs(GameState state) {
    GameStateManager* manager = StateManager();
    return manager != nullptr && manager->State() == state;
}

void PlayClip(const char* owner, const char* clip) {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* audio = services ? services->Get<App::ServiceSlot::Audio>() : nullptr)
        audio->PlayAudioClip(clip);
    else
        Core::Missing(owner, "PlayAudioClip", "AudioService");
}

}  // namespace Tessaly::Swishvale::Game::GameplayLookups
