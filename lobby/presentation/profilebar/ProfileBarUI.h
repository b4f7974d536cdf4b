#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Lobby {

// The strip of bars along the top of the lobby.
class ProfileBarUI : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "ProfileBarUI";

    // Re-raised when the connect bar is tapped (the lobby view listens).
    Core::KEventHandler<> OnBtnConnectClickedEvent;

    // Builds the strip (object "ProfileBarUI") under `parent`, hidden; the lobby root shows it.
    static ProfileBarUI* Build(Platform::SceneObject& parent);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
};

}  // namespace Tessaly::Swishvale::Lobby
