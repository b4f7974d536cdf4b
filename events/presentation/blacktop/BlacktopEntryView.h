#pragma once

#include "events/presentation/blacktop/BlacktopEntryModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

class BlacktopRewardsView;

// "BlacktopEntryView", over the Blacktop menu: the court's large picture and name, its
// placement rewards, Enter with the coin fee (the disabled look, still clickable, while the
// coins fall short) and a close button. Enter shows the waiting marker until its controller
// answers. Every press plays the click clip and the soft haptic before its event.
class BlacktopEntryView : public Tessaly::Mvc::KView<BlacktopEntryModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopEntryView"
    static constexpr const char* BTN_ENTER = "BtnEnter";
    static constexpr const char* BTN_HIDE = "BtnHide";

    Core::KEventHandler<> OnBtnEnterClickedEvent;
    Core::KEventHandler<> OnBtnHideClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgCourt = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCourtName = nullptr;
        Components::UI::BorderedTextUIComponent* TxtEntryFee = nullptr;
        Components::UI::BorderedTextUIComponent* TxtDisableEntryFee = nullptr;
        UI::Controls::KButton* BtnEnter = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        Events::BlacktopRewardsView* RewardsView = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Events::BlacktopRewardsView* RewardsView() const { return _references.RewardsView; }

    // Set by Enter; the Blacktop menu reads and clears it to let the court info panel that
    // opens next play its entry animation.
    bool AllowPlayAnimation() const { return _allowPlayAnimation; }
    void SetAllowPlayAnimation(bool allow) { _allowPlayAnimation = allow; }

    void Init();
    void SetWaitingResponseActive(bool active);

    void OnBtnEnterClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitImages();
    void InitTexts();
    void InitButtons();
    int EntryFee() const;

    SceneReferences _references;
    bool _allowPlayAnimation = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
