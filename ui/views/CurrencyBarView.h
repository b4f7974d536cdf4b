#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Tween.h"
#include "ui/views/AnimationCurrencyType.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::UI::Views {

// What the coin bar and the gem bar share: a balance text and a button to the store. The
// two bars are twins; each names its own side (its balance, its click event, its analytics
// button name) and keeps the names its owners call.
//
// While shown, a bar follows its balance's change event and the tutorial's box-reward event,
// counting from the shown number to the new one. Until step 1 of the box tutorial is complete
// it shows 0, whatever the balance. Its button shows only when the store service was
// initialised at the time of the show; a click while the store is not initialised is
// ignored.
class CurrencyBarView : public Core::Behaviours::KBehaviour<> {
public:
    // Seconds of the count from the shown number to the new one.
    static constexpr float COUNT_DURATION = 0.8f;
    static constexpr const char* CLICK_SOUND = "CommonButton_SfxAudioData";

    // The text without animation, then the button.
    void Init();
    // The text, without animation.
    void InitTexts();
    // The button shows only while the store service is initialised.
    void InitButtons();

    // The tutorial's box rewards were given: the text counts to the balance.
    void OnTutorialBoxInitialRewardsGiven();

protected:
    // The names of one side.
    struct Side {
        AnimationCurrencyType currency;
        // The bar's type, for log lines.
        std::string_view viewName;
        // The analytics menu-button click's button name.
        std::string_view analyticsButtonName;
    };

    explicit CurrencyBarView(Side side) : _side(side) {}

    // The side's click event.
    virtual Core::KEventHandler<>& ClickedEvent() = 0;

    void SetReferences(Swishvale::Components::UI::BorderedTextUIComponent* text, Controls::KButton* button);
    Swishvale::Components::UI::BorderedTextUIComponent* Text() const { return _text.Get(); }
    Controls::KButton* Button() const { return _button.Get(); }

    // The balance text, counted when `withAnim`.
    void SetCurrencyText(bool withAnim);
    void OnCurrencyValueChanged();
    void OnBtnClicked();

    void OnSetData(const Core::Behaviours::KObject&) override {}
    // Init, then the subscriptions.
    void OnShow() override;
    void OnRefresh() override {}
    // Takes the subscriptions off.
    void OnHide() override;

private:
    // The one call to the analytics module's menu-button click.
    void SendMenuButtonClick(const std::string& buttonName);
    void WriteText(int value);
    // The number the text reads as, or none.
    std::optional<int> ShownNumber() const;

    Side _side;
    Platform::Weak<Swishvale::Components::UI::BorderedTextUIComponent> _text;
    Platform::Weak<Controls::KButton> _button;
    // The count in progress; a new change or a plain set replaces it.
    Platform::TweenPtr _counter;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::UI::Views
