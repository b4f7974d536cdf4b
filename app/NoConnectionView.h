#pragma once

#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::App {

// The toast the lobby and the match-end screens show for 3 seconds when a button needs the
// network and the device has none (callers ask the platform first). One lives in the lobby
// scene and one in the game scene, reached through their scenes' manager containers.
class NoConnectionView : public Platform::Behaviour {
public:
    static constexpr float SHOW_SECONDS = 3.0f;

    // The toast "NoConnectionView", placed under a canvas of its scene, hidden.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    // The scene builder's stand-in for the reference set in the editor.
    void SetView(Platform::SceneObject* view) { _view = Platform::Weak<Platform::SceneObject>(view); }

    // Shows the toast and hides it 3 s of game time later. Each call schedules its own
    // hide and cancels none, so a second call 2 s after the first still sees the toast go
    // 1 s later.
    void ShowView();
    void HideView();

    // Shows the current scene's toast (the lobby's, else the match scene's); `owner`'s skip
    // line for `step` when the scene has none.
    static void ShowInScene(const char* owner, const char* step);
    // True when the device reaches the network; otherwise shows the scene's toast and is false.
    static bool CheckInternet(const char* owner, const char* step);

private:
    Platform::Weak<Platform::SceneObject> _view;
};

}  // namespace Tessaly::Swishvale::App
