/*
 * Finds a match module by walking from the container through the game manager to the slot on every
 * call, keeping no pointer between calls. A missing link, or a module of another type in the slot,
 * gives nullptr.
 */
#include "game/presentation/cards/CardLookups.h"

#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameAIModule.h"

namespace Tessaly::Swishvale::Game::CardLookups {
namespace {

template <typename T>
T* ModuleOf(GameModuleSlot slot) {
    GameManagerContainer* container = GameManagerContainer::Instance();
    GameManager* game = container ? container->Game() : nullptr;
    return game ? dynamic_cast<T*>(game->Module(slot)) : nullptr;
}

}  // namespace

CardModule* Card() {
    return ModuleOf<CardModule>(GameModuleSlot::Card);
}

GameAIModule* AI() {
    return ModuleOf<GameAIModule>(GameModuleSlot::AI);
}

}  // namespace Tessaly::Swishvale::Game::CardLookups
