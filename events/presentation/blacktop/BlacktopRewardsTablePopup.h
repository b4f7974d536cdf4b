/*
 * Declares the popup that holds a rewards controller for as long as it is shown. Scene references
 * are handed in from outside and kept as plain pointers, while the controller is owned and exists
 * from OnShow to OnHide. OnRefresh is empty, so changed popup data reaches the amounts only at the
 * next show.
 */
#pragma once

#include <memory>

#include "events/presentation/blacktop/BlacktopPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Events {

// A declaration is enough for the members below, provided the constructor and destructor stay out
// of this header.
class BlacktopRewardsController;
class BlacktopRewardsView;

// "BlacktopRewardsTablePopup": a court leaderboard's placement rewards in the entry panel's
// rewards block, built anew on every showing.
class BlacktopRewardsTablePopup : public Tessaly::UI::KPopup<BlacktopRewardsTablePopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopRewardsTablePopup"
    static constexpr const char* POPUP_NAME = "BlacktopRewardsTablePopup";
    static constexpr const char* BTN_HIDE = "BtnHide";

    // Borrowed pointers into the popup's scene. BtnHide may be null, in which case no click
    // listener is added.
    struct SceneReferences {
        BlacktopRewardsView* RewardsView = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
    };
    BlacktopRewardsTablePopup();
    ~BlacktopRewardsTablePopup() override;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    // Null before the first show and again after each hide, so callers must check it and not keep
    // it across a hide.
    const BlacktopRewardsController* RewardsController() const { return _blacktopRewardsController.get(); }

    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
    std::unique_ptr<BlacktopRewardsController> _blacktopRewardsController;
};

}  // namespace Tessaly::Swishvale::Events
