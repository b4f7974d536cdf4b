#pragma once

namespace Tessaly::Swishvale::Backend {

// The service container's side of the launch.
class IPlayFabServiceContainer {
public:
    virtual ~IPlayFabServiceContainer() = default;
    // The backend half of the launch ended: all four steps done, or one failed (see the
    // service's start-up flags). Called from inside the step's result; the container must
    // not start a step again from here (a refused step would come straight back): retries
    // come from the no-server view, on a later frame.
    virtual void OnPlayFabServiceReady() = 0;
    // The app is older than the published minimum: show the force-update popup.
    virtual void InitializeForceUpdate() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
