#pragma once

#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::App {

// The app-wide blocking overlay shown while a backend request must finish before the
// player can go on (reward claims, purchases, card packs). Calls do not nest: one hide
// hides it whatever number of shows came before. It survives scene loads; a later copy
// destroys its own object.
class LoadingView : public Platform::Behaviour {
public:
    // The live view, or nullptr.
    static LoadingView* Instance() { return _instance.Get(); }

    // The overlay "LoadingView": a full-screen canvas below the scene transition.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    // The scene builder's stand-in for the reference set in the editor.
    void SetContent(Platform::SceneObject* content) {
        _goContent = Platform::Weak<Platform::SceneObject>(content);
    }

    void ShowLoading();
    void HideLoading();
    bool IsLoadingActive() const { return _isLoadingActive; }

protected:
    void OnCreate() override;

private:
    void SetContentActive(bool active);

    static inline Platform::Weak<LoadingView> _instance;

    Platform::Weak<Platform::SceneObject> _goContent;
    bool _isLoadingActive = false;
};

}  // namespace Tessaly::Swishvale::App
