#pragma once

#include <memory>
#include <vector>

#include "framework/core/IKManager.h"
#include "framework/core/KManager.h"
#include "game/application/MatchManagerSlot.h"
#include "game/application/managers/GameManager.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Routine;
}

namespace Tessaly::Swishvale::App {
class NoConnectionView;
}

namespace Tessaly::Swishvale::Game {

// The match scene's one container: every match part reaches the input manager, the clock,
// the game manager with its modules and the match-end menu manager through Instance. The
// input manager and the no-connection toast sit on the container's object in the scene; the
// other three managers are made by Init, fresh for every match.
//
// Every step over the managers walks one order: Input, State, Game, GameEndMenu.
class GameManagerContainer : public Platform::Behaviour {
public:
    // The container of the loaded match scene, or nullptr.
    static GameManagerContainer* Instance() { return _instance.Get(); }

    // The running match's parts at the moment of use, as their slots' own types: nullptr outside
    // a match or while the part is not made, without a skip line (App::Need writes one).
    template <MatchManagerSlot S>
    static App::SlotType<S>* Find() {
        return static_cast<App::SlotType<S>*>(App::SlotContainer<MatchManagerSlot>::At(S));
    }
    // A module of the running match, as its slot's own type (see GameManager.h).
    template <GameModuleSlot S>
    static App::SlotType<S>* FindModule() {
        GameManager* game = Find<MatchManagerSlot::Game>();
        return game != nullptr ? game->Get<S>() : nullptr;
    }

    GameManagerContainer();
    ~GameManagerContainer() override;

    // The scene builder's stand-in for the references set in the editor.
    void SetSceneReferences(InputManager* input, App::NoConnectionView* noConnectionView);

    InputManager* Input() const { return _input.Get(); }
    GameStateManager* State() const { return _state.get(); }
    GameManager* Game() const { return _game.get(); }
    Application::Managers::GameEndMenuManager* GameEndMenu() const { return _gameEndMenu.get(); }
    App::NoConnectionView* NoConnectionView() const { return _noConnectionView.Get(); }

    // False from the start of Init until Launch has begun and registered every manager.
    bool IsAllManagersReady() const { return _isAllManagersReady; }

    // Makes the three managers, then builds all four.
    void Init();
    // Begins all, then registers all.
    void Launch();
    // Unregisters all, then ends all. Runs once per Launch; the container's destruction runs
    // it when the scene goes without its scene-changed event.
    void DeInit();
    // Re-begins all at the end of this frame.
    void ReBegin();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The makers of the three managers the container owns.
    virtual std::unique_ptr<GameStateManager> CreateStateManager();
    virtual std::unique_ptr<GameManager> CreateGameManager();
    virtual std::unique_ptr<Application::Managers::GameEndMenuManager> CreateGameEndMenuManager();

private:
    // The managers that exist, in step order.
    std::vector<Core::Managers::IKManager*> Managers() const;
    static Platform::Routine ReBeginAtEndOfFrame(Platform::Weak<GameManagerContainer> self);

    static inline Platform::Weak<GameManagerContainer> _instance;

    Platform::Weak<InputManager> _input;
    Platform::Weak<App::NoConnectionView> _noConnectionView;
    std::unique_ptr<GameStateManager> _state;
    std::unique_ptr<GameManager> _game;
    std::unique_ptr<Application::Managers::GameEndMenuManager> _gameEndMenu;
    bool _isAllManagersReady = false;
    bool _isLaunched = false;
};

}  // namespace Tessaly::Swishvale::Game
