#pragma once

#include <memory>

#include "lobby/application/LobbyManagerSlot.h"
#include "platform/core/Lifetime.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::App {
class NoConnectionView;
}  // namespace Tessaly::Swishvale::App

namespace Tessaly::Swishvale::Lobby {

// The lobby scene's holder of its lobby manager, reached by every lobby part through its slot
// (App::Need<LobbyManagerSlot::Lobby>). A scene object of "03-Lobby" (not kept across loads):
// the first container becomes the instance; a later one destroys its own object and Instance
// stays the first.
// The lobby scene's initializer drives it: Init and Launch when the lobby starts, DeInit when
// another scene has been loaded.
class LobbyManagerContainer : public Platform::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "LobbyManagerContainer";

    LobbyManagerContainer();
    ~LobbyManagerContainer() override;

    // The live container, or nullptr.
    static LobbyManagerContainer* Instance() { return _instance.Get(); }

    // The live scene's lobby manager at the moment of use, as its slot's own type: nullptr
    // outside the lobby scene or before the first Init, without a skip line (App::Need writes one).
    template <LobbyManagerSlot S>
    static App::SlotType<S>* Find() {
        return static_cast<App::SlotType<S>*>(App::SlotContainer<LobbyManagerSlot>::At(S));
    }

    // The scene's lobby manager; nullptr before the first Init, replaced by each Init.
    Application::Managers::LobbyManager* Lobby() const { return _lobby.get(); }
    // The lobby's no-connection toast, set by the scene builder; nullptr when none was set.
    App::NoConnectionView* NoConnectionView() const;
    void SetNoConnectionView(App::NoConnectionView* view);
    // False from Init until Launch has run.
    bool IsAllManagersReady() const { return _isAllManagersReady; }

    // A new lobby manager, built.
    void Init();
    // Begins, then registers the manager; then IsAllManagersReady is true.
    void Launch();
    // Unregisters, then ends the manager.
    void DeInit();
    // Re-begins the manager at the end of the current frame.
    void ReBegin();

protected:
    void OnCreate() override;

private:
    static Platform::Routine ReBeginRoutine(Platform::Weak<LobbyManagerContainer> self);

    static inline Platform::Weak<LobbyManagerContainer> _instance;

    std::unique_ptr<Application::Managers::LobbyManager> _lobby;
    Platform::Weak<App::NoConnectionView> _noConnectionView;
    bool _isAllManagersReady = false;
};

}  // namespace Tessaly::Swishvale::Lobby
