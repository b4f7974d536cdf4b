#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Lobby {

ProfileBarUI* ProfileBarUI::Build(Platform::SceneObject& parent) {
    Platform::SceneObject* object = parent.CreateChild(OBJECT_NAME);
    object->SetActive(false);
    return object->AddBehaviour<ProfileBarUI>();
}

}  // namespace Tessaly::Swishvale::Lobby
