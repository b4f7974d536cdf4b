#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppSceneChangedEventArgs.h"
#include "app/AppSceneController.h"
#include "app/AppStateManager.h"
#include "app/TransitionView.h"
#include "app/launch/GameHarness.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/LobbyController.h"
#include "lobby/presentation/LobbySceneInitializer.h"
#include "lobby/presentation/LobbyView.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Lobby::Testing {

// The app-wide objects the lobby expects from the init scene (services, app managers, the app
// controller, the scene controller and the transition overlay), placed by the game's own
// "01-Init" without a backend; LoadLobby loads "03-Lobby" by its builder and runs its first
// frame.
class LobbySceneFixture : public Swishvale::Testing::OfflineGameTest {
protected:
    static constexpr float FRAME = 0.1f;

    void LoadLobby() {
        engine.Scenes().LoadImmediately("03-Lobby");
        engine.Tick(FRAME);
    }

    static LobbyController* Root() { return LobbyController::Instance(); }
    static LobbyView& View() {
        if (Root() == nullptr || Root()->View() == nullptr) throw std::logic_error("no lobby root");
        return *Root()->View();
    }
    static Application::Managers::LobbyManager& Lobby() {
        return *LobbyManagerContainer::Instance()->Lobby();
    }
    static LobbySceneInitializer* Initializer() {
        Platform::SceneObject* object = Platform::SceneObject::Find(LobbySceneInitializer::OBJECT_NAME);
        return object != nullptr ? object->Get<LobbySceneInitializer>() : nullptr;
    }
    // The object at `path` exists and is active in the hierarchy.
    static bool Shown(const std::string& path) { return Platform::SceneObject::Find(path) != nullptr; }
    void LeaveFor(const std::string& scene) {
        sceneController->OnAppSceneChanged.Raise(nullptr, App::AppSceneChangedEventArgs(scene));
    }

    // The captured skip lines of `owner`, as "step: what".
    std::vector<std::string> SkipLines(const std::string& owner) const {
        std::vector<std::string> lines;
        for (const Platform::LogLine& line : log.Lines())
            if (auto skip = Core::MissingLine::Parse(line.text); skip && skip->owner == owner)
                lines.push_back(skip->step + ": " + skip->what);
        return lines;
    }
};

}  // namespace Tessaly::Swishvale::Lobby::Testing
