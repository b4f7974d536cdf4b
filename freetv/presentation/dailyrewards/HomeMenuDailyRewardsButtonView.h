/*
 * The button pointer arrives from the template's builder through SetSceneReferences. A press
 * leaves the view as an event with no arguments, so the subscriber decides what it leads to.
 * Showing and hiding add no work of their own.
 */
#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonModel.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::FreeTV {

// The Home tab's daily rewards button "BtnDailyRewards": a press plays the button feedback
// and raises OnBtnDailyRewardsClickedEvent for its controller.
class HomeMenuDailyRewardsButtonView : public Tessaly::Mvc::KView<HomeMenuDailyRewardsButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "HomeMenuDailyRewardsButtonView"
    static constexpr const char* BTN_DAILY_REWARDS = "BtnDailyRewards";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnDailyRewardsClickedEvent;

    // Keeps the pointer without owning the button. It is null until this call, so the builder must
    // make it before anything uses BtnDailyRewards().
    void SetSceneReferences(UI::Controls::KButton* btnDailyRewards) { _btnDailyRewards = btnDailyRewards; }
    UI::Controls::KButton* BtnDailyRewards() const { return _btnDailyRewards; }

    void OnBtnDailyRewardsClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    UI::Controls::KButton* _btnDailyRewards = nullptr;
};

}  // namespace Tessaly::Swishvale::FreeTV
