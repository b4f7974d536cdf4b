#include "game/presentation/gameplay/GameplayLookups.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "game/application/input/InputManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameAIModule.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/application/modules/GameScoreModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/application/modules/GameplayModule.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "matchmaking/application/managers/OpponentManager.h"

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

std::string CurrentCourtId() {
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) return "";
    return appState->CurrentGameplayModeConfigData()->CourtId;
}

const Data::OpponentInfo* Opponent(const char* owner, const char* step) {
    auto* opponents = App::AppManagerContainer::Find<App::AppManagerSlot::Opponent>();
    const Data::OpponentInfo* opponent = opponents != nullptr ? opponents->OpponentInfo() : nullptr;
    if (opponent == nullptr)
        Core::Missing(owner, step, opponents == nullptr ? "OpponentManager" : "OpponentInfo");
    return opponent;
}

std::optional<Data::BlockSide> PlayerBlockSide(const char* owner, const char* step) {
    Data::SettingsDataRepository* settings = App::RepositoryContainer::Instance().Settings();
    if (settings == nullptr || settings->DataCollection() == nullptr) {
        Core::Missing(owner, step, "SettingsDataRepository");
        return std::nullopt;
    }
    return settings->GetPlayerBlockSide();
}

}  // namespace Tessaly::Swishvale::Game::GameplayLookups
