#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

struct BoxAreaSlotViewState_EmptyData : Core::Behaviours::KBehaviourData {};

// An empty slot: a "+" whose button leads to the store, once the device is online and the
// store and the offers are initialised.
class BoxAreaSlotViewState_Empty : public Core::Behaviours::KBehaviour<BoxAreaSlotViewState_EmptyData> {
public:
    static constexpr const char* STORE_NOT_INITIALIZED =
        "BoxAreaSlotViewState_Empty: OnBtnEmptySlotClicked: Return: Store is not Initialized!!";
    static constexpr const char* OFFERS_NOT_INITIALIZED =
        "BoxAreaSlotViewState_Empty: OnBtnEmptySlotClicked: Return: Offers are not Initialized!!";

    void SetSceneReferences(UI::Controls::KButton* btnEmptyBoxSlot);
    UI::Controls::KButton* BtnEmptyBoxSlot() const { return _btnEmptyBoxSlot.Get(); }

    void OnBtnEmptySlotClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    Platform::Weak<UI::Controls::KButton> _btnEmptyBoxSlot;
};

}  // namespace Tessaly::Swishvale::Lobby
