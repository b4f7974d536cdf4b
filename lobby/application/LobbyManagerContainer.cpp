/*
 * Holds the lobby manager for one scene object and takes it through its life. Init makes and
 * builds a manager, Launch begins and registers it, and DeInit unregisters and ends it but keeps
 * the object, so slot lookups still find it until the next Init or the container's end. The slot
 * functions go through the weak instance and give nullptr once the container is gone.
 */
#include "lobby/application/LobbyManagerContainer.h"

#include "app/NoConnectionView.h"
#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "lobby/application/LobbyManager.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

constexpr const char* OWNER = "LobbyManagerContainer";

}  // namespace

// Defined here, where LobbyManager is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
LobbyManagerContainer::LobbyManagerContainer() = default;
LobbyManagerContainer::~LobbyManagerContainer() = default;

App::NoConnectionView* LobbyManagerContainer::NoConnectionView() const {
    return _noConnectionView.Get();
}

void LobbyManagerContainer::SetNoConnectionView(App::NoConnectionView* view) {
    _noConnectionView = Platform::Weak<App::NoConnectionView>(view);
}

void LobbyManagerContainer::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

void LobbyManagerContainer::Init() {
    _isAllManagersReady = false;
    _lobby = std::make_unique<Application::Managers::LobbyManager>();
    _lobby->Build();
}

void LobbyManagerContainer::Launch() {
    if (_lobby == nullptr) return Core::Missing(OWNER, "Launch", "LobbyManager (Init first)");
    _lobby->Begin();
    _lobby->Register();
    _isAllManagersReady = true;
}

void LobbyManagerContainer::DeInit() {
    if (_lobby == nullptr) return;
    _lobby->UnRegister();
    _lobby->End();
}

void LobbyManagerContainer::ReBegin() {
    StartRoutine(ReBeginRoutine(Platform::Weak<LobbyManagerContainer>(this)));
}

// Static with a weak self because the container may be destroyed before the frame ends. _lobby is
// read after the wait, so an Init in between gets its new manager re-begun.
Platform::Routine LobbyManagerContainer::ReBeginRoutine(Platform::Weak<LobbyManagerContainer> self) {
    co_await Platform::EndOfFrame();
    LobbyManagerContainer* container = self.Get();
    if (container != nullptr && container->_lobby != nullptr) container->_lobby->ReBegin();
}

}  // namespace Tessaly::Swishvale::Lobby

namespace Tessaly::Swishvale::App {

Core::Managers::IKManager* SlotContainer<Lobby::LobbyManagerSlot>::At(Lobby::LobbyManagerSlot) {
    const Lobby::LobbyManagerContainer* container = Lobby::LobbyManagerContainer::Instance();
    return container != nullptr ? container->Lobby() : nullptr;
}

std::string_view SlotContainer<Lobby::LobbyManagerSlot>::Name(Lobby::LobbyManagerSlot) {
    return "LobbyManager";
}

}  // namespace Tessaly::Swishvale::App
