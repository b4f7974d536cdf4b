#pragma once

#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::App {

// Covers the loading screen when the backend start-up failed. Its one button retries:
// the view hides and the service container starts the backend part of the launch again,
// which shows the view once more on a new failure.
class NoServerConnectionView : public Platform::Behaviour {
public:
    // On the front layer over the loading screen, under the loading overlay (90).
    static constexpr int SORTING_ORDER = 10;

    // The scene builder's stand-in for the editor's reference.
    void SetRetryButton(UI::Controls::KButton* button);

    void Show();
    void Hide();

protected:
    // The retry handler is attached when the view is first shown (created) and removed
    // when it is destroyed.
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRetryClick();

    Platform::Weak<UI::Controls::KButton> _btnRetry;
};

}  // namespace Tessaly::Swishvale::App
