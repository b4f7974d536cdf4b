#pragma once

#include <vector>

#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class Canvas;
}

namespace Tessaly::Swishvale::App {

class ForceUpdateView;
class NoServerConnectionView;

// The init scene's entry to its two stopping screens: the no-server view (the launch chain
// shows it when the backend start-up or the inventory failed) and the force-update popup
// (the root controller shows it for an app that is too old). It also binds the scene's
// canvases to the scene's main camera when it first runs: its two screens' and the loading
// screen's, which is a screen of its own placed beside this one.
//
// One per init scene, reached through Instance: a later copy destroys its own object and
// does nothing more; the first stays registered and dies with its scene.
class InitView : public Platform::Behaviour {
public:
    // "InitView" with its two screens "NoServerConnectionView" and "ForceUpdateView" as
    // children, both hidden.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    // The live view, or nullptr.
    static InitView* Instance() { return _instance.Get(); }

    // The scene builder's stand-ins for the editor's references.
    void SetSceneReferences(NoServerConnectionView* noServerConnectionView, ForceUpdateView* forceUpdateView,
                            const std::vector<Platform::Canvas*>& canvasList);

    // Binds every canvas of the list to the main camera.
    void Init();
    void ShowNoServerConnectionView();
    void ShowForceUpdatePopup();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Platform::Weak<InitView> _instance;

    Platform::Weak<NoServerConnectionView> _noServerConnectionView;
    Platform::Weak<ForceUpdateView> _forceUpdateView;
    std::vector<Platform::Weak<Platform::Canvas>> _canvasList;
    bool _isDuplicate = false;
};

}  // namespace Tessaly::Swishvale::App
