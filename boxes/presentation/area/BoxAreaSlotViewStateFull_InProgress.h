#pragma once

#include "boxes/presentation/area/BoxAreaSlotFullSubState.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::App {
struct AppEnterEventArgs;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// A box counting down: the time left and the gem price of finishing now, on a button that
// opens the box info popup. The time follows the duration clock's tick (and the return from
// pause); the price changes only on seconds that are multiples of the price configuration's
// PriceUpdateInterval, so it holds over each interval as the backend's price does.
class BoxAreaSlotViewStateFull_InProgress : public BoxAreaSlotFullSubState {
public:
    static constexpr const char* BUTTON_NAME = "Btn_BoxSlot_OpenNow";
    static constexpr const char* TUTORIAL_BUTTON_NAME = "Btn_BoxSlot_TutorialBoxOpenNow";
    // The tutorial's Box step that waits for this button.
    static constexpr int BOX_STEP_OPEN_NOW = 5;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtUnlockPrice = nullptr;
        Components::UI::BorderedTextUIComponent* TxtDuration = nullptr;
        Platform::Image* ImgBoxTop = nullptr;
        Platform::Image* ImgBoxBottom = nullptr;
        UI::Controls::KButton* BtnSkip = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    Components::UI::BorderedTextUIComponent* TxtUnlockPrice() const { return _txtUnlockPrice.Get(); }
    Components::UI::BorderedTextUIComponent* TxtDuration() const { return _txtDuration.Get(); }
    UI::Controls::KButton* BtnSkip() const { return _btnSkip.Get(); }

    void OnBtnSkipClicked();
    // The price of the seconds left, shown only when they are a multiple of the interval (an
    // interval of 0 or less, which the configuration should never give, refreshes every second).
    void RefreshSkipPrice();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    // The box's seconds left, from the box manager's live record, to the nearest whole second.
    int RemainingSeconds() const;
    void RefreshDuration();
    void OnDurationTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnAppEnter(Core::KEventSender sender, const App::AppEnterEventArgs& e);
    void OnBoxUnlockSkipFailed(Core::KEventSender sender, const Core::KEventArgs& e);

    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtUnlockPrice;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtDuration;
    Platform::Weak<UI::Controls::KButton> _btnSkip;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
