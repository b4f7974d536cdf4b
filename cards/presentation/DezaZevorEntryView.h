#pragma once

#include "cards/presentation/DezaZevorEntryModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Application::Managers {
struct GemValueChangedEventArgs;
}

namespace Tessaly::Swishvale::Cards {

// The DezaZevor entry screen: the gem entry with its price (its disabled look while the gems
// fall short, redrawn at every gem change; a press still asks and is refused by the
// controller) and the leave button. Free entry is switched off: its container stays hidden.
// The waiting indicator shows from a gem press until the controller or the entry's answer
// turns it off.
//
// The object is made from TEMPLATE ("DezaZevorEntryView").
class DezaZevorEntryView : public Tessaly::Mvc::KView<DezaZevorEntryModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorEntryView"

    using KButton = Tessaly::UI::Controls::KButton;
    using BorderedText = Components::UI::BorderedTextUIComponent;

    Core::KEventHandler<> OnBtnHideClickedEvent;
    Core::KEventHandler<> OnBtnEntryWithAdClickedEvent;
    Core::KEventHandler<> OnBtnEntryWithGemClickedEvent;

    struct SceneReferences {
        KButton* BtnHide = nullptr;
        KButton* BtnEntryWithGem = nullptr;
        KButton* BtnEntryWithAd = nullptr;
        Platform::SceneObject* EntryWithGem = nullptr;
        Platform::SceneObject* EntryWithAd = nullptr;
        BorderedText* TxtGemAmount = nullptr;
        BorderedText* TxtDisableGemAmount = nullptr;
        BorderedText* TxtTimeLeftForFreeEntry = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Platform::SceneObject* GoWaitingResponse() const { return _references.WaitingResponse; }

    void Init();
    void InitContents();
    void InitButtons();

    void OnBtnHideClicked();
    void OnBtnEntryWithAdClicked();
    void OnBtnEntryWithGemClicked();

protected:
    void OnShow() override { Init(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnGemValueChanged(Core::KEventSender sender,
                           const Application::Managers::GemValueChangedEventArgs& e);

    SceneReferences _references;
    bool _isFreeEntryStateActive = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
