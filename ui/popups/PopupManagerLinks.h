#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace Tessaly::Swishvale::Application::Managers {

// What the popup manager needs of subsystems that are not built yet, plugged in by their
// owners: the advert manager's showing state and the scene controller's scene change and
// current scene. While a link is empty, the step that needs it goes on without it and logs
// one info line naming what is missing.
class PopupManagerLinks {
public:
    PopupManagerLinks() = delete;

    // True while the advert manager's AdActivationState is Enabled (from an advert's show
    // request until it succeeds or closes).
    using AdActivationQuery = std::function<bool()>;
    // The scene controller's CurrentAppScene.
    using CurrentAppSceneQuery = std::function<std::string()>;

    static void SetAdActivationQuery(AdActivationQuery query);
    static void SetCurrentAppSceneQuery(CurrentAppSceneQuery query);
    static const AdActivationQuery& AdActivation();
    static const CurrentAppSceneQuery& CurrentAppScene();

    // The scene controller's OnAppSceneChanged (the scene replacing the current one). The
    // popup manager subscribes in Register and unsubscribes in UnRegister; the scene
    // controller raises it once per change.
    static Platform::Event<const std::string&>& OnAppSceneChanged();

    // Empty links and no subscribers (tests).
    static void Reset();
};

}  // namespace Tessaly::Swishvale::Application::Managers
