#pragma once

#include "framework/core/KBehaviour.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Lobby {

// The lobby's bottom navigation bar.
class MenuBarUI : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "MenuBarUI";

    // Builds the bar (object "MenuBarUI") under `parent`, hidden; the lobby root shows it.
    static MenuBarUI* Build(Platform::SceneObject& parent);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
};

}  // namespace Tessaly::Swishvale::Lobby
