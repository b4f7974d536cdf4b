#include "game/presentation/gameplay/GameplayLookups.h"

#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "game/application/input/InputManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameAIModule.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "services/infrastructure/AudioService.h"

namespace Tessaly::Swishvale::Game::GameplayLookups {

GameStateManager* StateManager() {
    return GameManagerContainer::FindState();
}

InputManager* Input() {
    return GameManagerContainer::FindInput();
}

GameplayModule* Gameplay() {
    return GameManagerContainer::FindModule<GameplayModule>(GameModuleSlot::Gameplay);
}

GameBallModule* Ball() {
    return GameManagerContainer::FindModule<GameBallModule>(GameModuleSlot::Ball);
}

GameScoreModule* Score() {
    return GameManagerContainer::FindModule<GameScoreModule>(GameModuleSlot::Score);
}

GameStatsModule* Stats() {
    return GameManagerContainer::FindModule<GameStatsModule>(GameModuleSlot::GameStats);
}

CardModule* Card() {
    return GameManagerContainer::FindModule<CardModule>(GameModuleSlot::Card);
}

GameAIModule* AI() {
    return GameManagerContainer::FindModule<GameAIModule>(GameModuleSlot::AI);
}

GameHoopBlockModule* HoopBlock() {
    return GameManagerContainer::FindModule<GameHoopBlockModule>(GameModuleSlot::HoopBlock);
}

CardSide CardSideOf(const char* owner, Common::UserType user) {
    if (GameplayModule* gameplay = Gameplay()) {
        auto it = gameplay->UserCardSideDictionary().find(user);
        if (it != gameplay->UserCardSideDictionary().end()) return it->second;
    } else {
        Core::Missing(owner, "CardSideOf", "GameplayModule");
    }
    return user == Common::UserType::Enemy ? CardSide::Right : CardSide::Left;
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
