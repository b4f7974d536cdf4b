/*
 * Owns the match managers' life cycle and answers slot lookups for the running match. The expected
 * order is Init, Launch, then DeInit, and each walks the list from Managers(), which leaves out
 * what does not exist. OnUpdate drives the game manager each frame. The SlotContainer functions at
 * the end find the container through its static weak handle, so they return null when there is
 * none.
 */
#include "game/application/GameManagerContainer.h"

#include "app/NoConnectionView.h"
#include "framework/core/KMissing.h"
#include "game/application/input/InputManager.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::Game {

// Constructor and destructor are defined here because the unique_ptr members need the complete
// manager types, and the header only declares some of them.
GameManagerContainer::GameManagerContainer() = default;
GameManagerContainer::~GameManagerContainer() = default;

void GameManagerContainer::OnCreate() {
    // A destroyed container reads as null through the weak handle, so the next match scene's
    // container can take the place.
    if (GameManagerContainer* live = _instance.Get(); live != nullptr && live != this) {
        // One container per match scene: a second copy goes, and the first stays Instance.
        Platform::SceneObject::Destroy(&Object());
        return;
    }
    _instance = Platform::Weak<GameManagerContainer>(this);
}

void GameManagerContainer::SetSceneReferences(InputManager* input, App::NoConnectionView* noConnectionView) {
    _input = Platform::Weak<InputManager>(input);
    _noConnectionView = Platform::Weak<App::NoConnectionView>(noConnectionView);
}

std::unique_ptr<GameStateManager> GameManagerContainer::CreateStateManager() {
    return std::make_unique<GameStateManager>();
}

std::unique_ptr<GameManager> GameManagerContainer::CreateGameManager() {
    return std::make_unique<GameManager>();
}

std::unique_ptr<Application::Managers::GameEndMenuManager> GameManagerContainer::CreateGameEndMenuManager() {
    return std::make_unique<Application::Managers::GameEndMenuManager>();
}

// Returns borrowed pointers in a fresh list. A null input or a manager not yet made is left out,
// so the loops over the list need no null checks.
std::vector<Core::Managers::IKManager*> GameManagerContainer::Managers() const {
    std::vector<Core::Managers::IKManager*> managers;
    if (InputManager* input = _input.Get()) managers.push_back(input);
    if (_state) managers.push_back(_state.get());
    if (_game) managers.push_back(_game.get());
    if (_gameEndMenu) managers.push_back(_gameEndMenu.get());
    return managers;
}

// All three managers are made before the first Build, so a manager can already find the others
// while it builds. Each assignment destroys the manager of an earlier match, so DeInit has to come
// before a second Init.
void GameManagerContainer::Init() {
    _isAllManagersReady = false;
    if (_input.Get() == nullptr) Core::Missing("GameManagerContainer", "Init", "InputManager");
    _state = CreateStateManager();
    _game = CreateGameManager();
    _gameEndMenu = CreateGameEndMenuManager();
    for (Core::Managers::IKManager* manager : Managers()) manager->Build();
}

// Two passes, so every manager has begun before the first one registers. One list serves both
// passes, which keeps them on the same managers.
void GameManagerContainer::Launch() {
    const std::vector<Core::Managers::IKManager*> managers = Managers();
    for (Core::Managers::IKManager* manager : managers) manager->Begin();
    for (Core::Managers::IKManager* manager : managers) manager->Register();
    _isLaunched = true;
    _isAllManagersReady = true;
}

// Mirrors Launch in two passes: every manager is unregistered before the first one ends. The
// managers stay allocated until the next Init or the container's destruction.
void GameManagerContainer::DeInit() {
    if (!_isLaunched) return;
    // Cleared before the passes, so a nested or later call, such as the one from OnDestroy,
    // returns at once.
    _isLaunched = false;
    const std::vector<Core::Managers::IKManager*> managers = Managers();
    for (Core::Managers::IKManager* manager : managers) manager->UnRegister();
    for (Core::Managers::IKManager* manager : managers) manager->End();
}

void GameManagerContainer::ReBegin() {
    StartRoutine(ReBeginAtEndOfFrame(Platform::Weak<GameManagerContainer>(this)));
}

// Static, with a weak handle passed by value, because the container can be destroyed during the
// wait. The list is read after the wait, so it holds the managers that exist then.
Platform::Routine GameManagerContainer::ReBeginAtEndOfFrame(Platform::Weak<GameManagerContainer> self) {
    co_await Platform::EndOfFrame();
    if (GameManagerContainer* container = self.Get())
        for (Core::Managers::IKManager* manager : container->Managers()) manager->ReBegin();
}

void GameManagerContainer::OnUpdate() {
    // The check covers frames before Init has made the game manager.
    if (_game) _game->Update(Platform::Time::DeltaTime());
}

void GameManagerContainer::OnDestroy() {
    // A scene torn down without its scene-changed event still ends its managers, so the
    // clock is put away and time runs at normal speed again.
    DeInit();
}

}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::App {

// Find casts this result back to the slot's declared type with static_cast, so each case must
// return the manager that TESSALY_SLOT names for it. A value outside the enumeration falls through
// to nullptr.
Core::Managers::IKManager* SlotContainer<Game::MatchManagerSlot>::At(Game::MatchManagerSlot slot) {
    const Game::GameManagerContainer* container = Game::GameManagerContainer::Instance();
    if (container == nullptr) return nullptr;
    switch (slot) {
        case Game::MatchManagerSlot::Input:
            return container->Input();
        case Game::MatchManagerSlot::State:
            return container->State();
        case Game::MatchManagerSlot::Game:
            return container->Game();
        case Game::MatchManagerSlot::GameEndMenu:
            return container->GameEndMenu();
    }
    return nullptr;
}

std::string_view SlotContainer<Game::MatchManagerSlot>::Name(Game::MatchManagerSlot slot) {
    switch (slot) {
        case Game::MatchManagerSlot::Input:
            return "InputManager";
        case Game::MatchManagerSlot::State:
            return "GameStateManager";
        case Game::MatchManagerSlot::Game:
            return "GameManager";
        case Game::MatchManagerSlot::GameEndMenu:
            return "GameEndMenuManager";
    }
    return "MatchManager";
}

// Goes through the game manager's slot, so a module lookup outside a match ends in nullptr as
// well.
Core::Modules::KModule* SlotContainer<Game::GameModuleSlot>::At(Game::GameModuleSlot slot) {
    Game::GameManager* game = Game::GameManagerContainer::Find<Game::MatchManagerSlot::Game>();
    return game != nullptr ? game->At(slot) : nullptr;
}

}  // namespace Tessaly::Swishvale::App
