/*
 * Answers small questions about the current match by asking the managers and modules anew at each
 * call, keeping no state of its own. When a source is absent, each function returns a fixed
 * fallback instead of failing: a default side, false, an empty string, nullptr or no value.
 */
#include "game/presentation/gameplay/GameplayLookups.h"

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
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

CardSide CardSideOf(const char* owner, Common::UserType user) {
    if (GameplayModule* gameplay = App::Need<GameModuleSlot::Gameplay>(owner, "CardSideOf")) {
        auto it = gameplay->UserCardSideDictionary().find(user);
        if (it != gameplay->UserCardSideDictionary().end()) return it->second;
    }
    // Reached without the module and also when the module has no entry for the user. Enemy gives
    // Right, any other user Left.
    return user == Common::UserType::Enemy ? CardSide::Right : CardSide::Left;
}

bool StateIs(GameState state) {
    GameStateManager* manager = GameManagerContainer::Find<MatchManagerSlot::State>();
    // Without a state manager the answer is false for each state asked, so a negated test is true
    // outside a match.
    return manager != nullptr && manager->State() == state;
}

std::string CurrentCourtId() {
    App::AppStateManager* appState = App::AppManagerContainer::Find<App::AppManagerSlot::AppState>();
    // The manager can exist while no mode record is set; both cases give the empty string.
    if (appState == nullptr || !appState->CurrentGameplayModeConfigData()) return "";
    return appState->CurrentGameplayModeConfigData()->CourtId;
}

const Data::OpponentInfo* Opponent(const char* owner, const char* step) {
    auto* opponents = App::Need<App::AppManagerSlot::Opponent>(owner, step);
    if (opponents == nullptr) return nullptr;
    const Data::OpponentInfo* opponent = opponents->OpponentInfo();
    // Need deals with a missing manager above; this covers a manager that has no opponent yet. The
    // caller gets nullptr either way.
    if (opponent == nullptr) Core::Missing(owner, step, "OpponentInfo");
    return opponent;
}

std::optional<Data::BlockSide> PlayerBlockSide(const char* owner, const char* step) {
    Data::SettingsDataRepository* settings = App::NeedLoaded<App::RepositorySlot::Settings>(owner, step);
    // No value means the settings could not be read, which the caller can tell apart from a real
    // side.
    if (settings == nullptr) return std::nullopt;
    return settings->GetPlayerBlockSide();
}

}  // namespace Tessaly::Swishvale::Game::GameplayLookups
