#pragma once

#include <memory>
#include <string>

#include "app/AppSceneChangedEventArgs.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Game {

class GameController;

// Sets the match scene up and takes it down. On creation it launches the match's managers
// (so every subscription to the clock exists before the round can start) and makes the match
// screen; on the scene's first frame it shows itself, which starts the round, and rebuilds
// the per-user effect tables; when the app changes scene it ends the managers and lets the
// screen go.
class GameSceneInitializer : public Core::Behaviours::KBehaviour<> {
public:
    GameSceneInitializer();
    ~GameSceneInitializer() override;

    GameController* Controller() const { return _gameController.get(); }

    void OnAppSceneChanged(Core::KEventSender sender, const App::AppSceneChangedEventArgs& e);

protected:
    void OnCreate() override;
    void OnStart() override;

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void CreateGameController();

    std::unique_ptr<GameController> _gameController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
