/*
 * Claims the scene's single instance, points the scene's canvases at the main camera and shows a
 * stopping screen when asked. OnCreate makes the claim; OnStart completes the canvas list and
 * calls Init, so the references have to be set before OnStart for their canvases to be bound.
 * Screens and canvases are held weakly: a canvas that has gone is skipped, and a missing screen
 * gives a warning in the log.
 */
#include "app/init/InitView.h"

#include "app/init/AppLoadingView.h"
#include "app/init/ForceUpdateView.h"
#include "app/init/NoServerConnectionView.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"

namespace Tessaly::Swishvale::App {

void InitView::SetSceneReferences(NoServerConnectionView* noServerConnectionView,
                                  ForceUpdateView* forceUpdateView,
                                  const std::vector<Platform::Canvas*>& canvasList) {
    _noServerConnectionView = Platform::Weak<NoServerConnectionView>(noServerConnectionView);
    _forceUpdateView = Platform::Weak<ForceUpdateView>(forceUpdateView);
    // A second call replaces the list instead of adding to it. After OnStart that would also drop
    // the loading screen's canvas, which only OnStart puts in.
    _canvasList.clear();
    for (Platform::Canvas* canvas : canvasList) _canvasList.emplace_back(canvas);
}

void InitView::OnCreate() {
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene)) {
        _isDuplicate = true;
        return;
    }
}

void InitView::OnStart() {
    if (_isDuplicate) return;
    // The loading screen comes first in the list, as it is drawn first. It registered when
    // the scene's objects were created, before any of them started.
    if (AppLoadingView* loading = AppLoadingView::Instance())
        if (auto* canvas = loading->Object().Get<Platform::Canvas>())
            _canvasList.emplace(_canvasList.begin(), canvas);
    // Runs after the insertion above, so that the loading canvas gets the camera too.
    Init();
}

void InitView::Init() {
    Platform::Camera* camera = Platform::Camera::Main();
    for (const Platform::Weak<Platform::Canvas>& canvas : _canvasList)
        if (Platform::Canvas* live = canvas.Get()) live->SetWorldCamera(camera);
}

void InitView::ShowNoServerConnectionView() {
    if (NoServerConnectionView* view = _noServerConnectionView.Get()) {
        view->Show();
        return;
    }
    Platform::Log::Warning("[InitView] - ShowNoServerConnectionView: NoServerConnectionView is NULL!");
}

void InitView::ShowForceUpdatePopup() {
    if (ForceUpdateView* view = _forceUpdateView.Get()) {
        view->Show();
        return;
    }
    Platform::Log::Warning("[InitView] - ShowForceUpdatePopup: ForceUpdateView is NULL!");
}

}  // namespace Tessaly::Swishvale::App
