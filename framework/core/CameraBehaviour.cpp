/*
 * Works out an orthographic size from the aspect ratios of the screen and the reference area on
 * each enable, and gives it to the main camera or, without one, to the camera on its own object.
 */
#include "framework/core/CameraBehaviour.h"

#include "app/Config.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Utils {

void CameraBehaviour::OnCreate() {
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene)) return;
}

void CameraBehaviour::OnEnable() {
    // The camera on this object counts too, in case it is enabled after this behaviour.
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) camera = Object().Get<Platform::Camera>();
    if (camera == nullptr) {
        Platform::Log::Warning("[CameraBehaviour] - OnEnable: no main camera to fit");
        // The last computed size is kept when there is no camera.
        return;
    }
    const Platform::Vec2 screen = Platform::Camera::ScreenSize();
    const Platform::Vec2 bounds = App::Config::REF_BOUNDS;
    const float screenAspect = screen.x / screen.y;
    const float referenceAspect = bounds.x / bounds.y;
    // A 16:10 screen has aspect 1.6, below 1.778, so the size is 1.778 / 1.6 * 5.4 = 6.0; the
    // visible width is then 12 * 1.6 = 19.2, the full reference width.
    _scaledOrthographicSize = screenAspect >= referenceAspect
                                  ? bounds.y * 0.5f
                                  : (referenceAspect / screenAspect) * bounds.y * 0.5f;
    camera->SetOrthographicSize(_scaledOrthographicSize);
}

}  // namespace Tessaly::Swishvale::Utils
