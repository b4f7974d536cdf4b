#include "lobby/presentation/menubar/MenuBarUI.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Lobby {

MenuBarUI* MenuBarUI::Build(Platform::SceneObject& parent) {
    Platform::SceneObject* object = parent.CreateChild(OBJECT_NAME);
    object->SetActive(false);
    return object->AddBehaviour<MenuBarUI>();
}

}  // namespace Tessaly::Swishvale::Lobby
