#pragma once

#include <memory>

#include "app/AppSceneChangedEventArgs.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Swishvale::Lobby {

class LobbyController;

// Brings the lobby scene up and takes it down. On creation it starts the scene's lobby manager
// (Init, Launch; its container must be created first) and builds the lobby's root, hidden. On
// the first frame it stops every clip and starts the lobby music at the end of the frame,
// marks the app as in the lobby, shows the root, ends the scene transition and releases the
// other scenes' asset packs; one frame later it runs the start-up checks once, in the order of
// their table (LobbyStartUpSteps). When another scene is loaded it ends the lobby manager and
// lets the root go.
class LobbySceneInitializer : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "LobbySceneInitializer";
    static constexpr const char* MUSIC_CLIP = "Lobby_MusicAudioData";

    LobbySceneInitializer();
    ~LobbySceneInitializer() override;

    LobbyController* Controller() const { return _lobbyController.get(); }

    void OnAppSceneChanged(Core::KEventSender sender, const App::AppSceneChangedEventArgs& e);

protected:
    void OnCreate() override;
    void OnStart() override;

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void CreateLobbyController();
    Platform::Routine StartUpRoutine();

    std::unique_ptr<LobbyController> _lobbyController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
