#pragma once

#include <string>
#include <vector>

#include "framework/core/KViewTemplate.h"
#include "freetv/application/data/DailyRewardsPopupData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::FreeTV {

class DailyRewardsItemMediumUI;
class DailyRewardsItemSmallUI;

// "DailyRewardsPopup": the daily login calendar, one tile per day of the running period in
// calendar order (big-reward days on a medium tile), the claim button while a day is
// Available, the next-reward note while none is but one is Locked, and two countdowns: to
// the period's end ("Resets in ...") and to the next day's unlock. A claim covers the popup
// with the waiting overlay until the manager answers: success closes it, failure shows the
// states the manager now holds. The popup closes itself when the period's countdown reaches
// 0; the tiles are built at each opening and keep their looks until the next.
class DailyRewardsPopup : public Tessaly::UI::KPopup<Data::DailyRewardsPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyRewardsPopup"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* RESET_COLOR = "#F3C51D";

    using KButton = Tessaly::UI::Controls::KButton;
    using BorderedText = Components::UI::BorderedTextUIComponent;

    struct SceneReferences {
        KButton* BtnClaim = nullptr;
        KButton* BtnHide = nullptr;
        BorderedText* TxtTimeLeftForNextReward = nullptr;
        BorderedText* TxtResetDate = nullptr;
        Platform::SceneObject* ItemContainer = nullptr;
        Platform::SceneObject* GoNextRewardInfoContainer = nullptr;
        // The tiles' object templates.
        std::string ItemSmallPrefab;
        std::string ItemMediumPrefab;
        Platform::SceneObject* GoWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The tiles of this opening, in creation order.
    std::vector<DailyRewardsItemSmallUI*> SmallItems() const;
    std::vector<DailyRewardsItemMediumUI*> MediumItems() const;

    // The period's whole seconds left: nearest, halves to even.
    static double WholeSecondsLeft(double remainingSeconds);
    // "Resets in <color=#F3C51D>2h 5m </color>" and "2h 5m 12s" for 7512 s left.
    static std::string ResetText(double remainingSeconds);
    static std::string NextRewardText(double remainingSeconds);

    // The opening's first part without subscribing.
    void Init();
    void InitDailyRewardsItemData();
    void RefreshStates();
    void RefreshTimer();
    void OnBtnClaimClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnDailyRewardsDayRewardClaimSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDailyRewardsDayRewardClaimFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void SetWaiting(bool waiting);

    SceneReferences _references;
    std::vector<Platform::Weak<DailyRewardsItemSmallUI>> _smallItems;
    std::vector<Platform::Weak<DailyRewardsItemMediumUI>> _mediumItems;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::FreeTV
