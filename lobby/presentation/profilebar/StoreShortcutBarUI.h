#pragma once

#include "framework/core/KBehaviour.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

// What the coin and gem bars of the lobby's top strip share: the balance in plain decimal,
// and a shortcut to the store's page of that currency. The "+" marker and the button follow
// the store's initialised flag as it stands when the bar is shown; a store that finishes
// initialising while the bar is visible counts from its next show.
class StoreShortcutBarUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr const char* STORE_NOT_INITIALIZED = "Store is not Initialized!!";

    // Fills the bar without subscribing.
    void Init();
    // The balance text.
    void InitTexts();
    // The "+" marker on and the button interactable exactly while the store is initialised.
    void InitButtonState();
    // Not initialised: only the log line. Otherwise the button feedback, "Menu_Button_Click",
    // the store opened, then its page of this currency.
    void OnBtnClicked();

protected:
    // The scene parts both bars have, under their own names in each bar.
    struct Parts {
        BorderedText* Text = nullptr;
        UI::Controls::KButton* Button = nullptr;
        Platform::SceneObject* ImgPlus = nullptr;
    };
    StoreShortcutBarUI(const char* owner, const char* buttonName, const char* productType)
        : _owner(owner), _buttonName(buttonName), _productType(productType) {}
    void SetParts(const Parts& parts) { _parts = parts; }

    // The balance, 0 after the skip line without the currency manager.
    virtual int Balance() const = 0;
    // The currency manager's change event of this currency, added through `subscriptions`.
    virtual void AddBalanceChanged(Platform::Subscriptions& subscriptions) = 0;
    void OnBalanceChanged() { InitTexts(); }
    const char* Owner() const { return _owner; }

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    void AddEvents();
    void RemoveEvents();

    const char* _owner;
    const char* _buttonName;
    const char* _productType;
    Parts _parts;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
