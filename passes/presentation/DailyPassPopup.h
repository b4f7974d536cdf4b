#pragma once

#include <string>
#include <vector>

#include "common/DailyPassType.h"
#include "framework/core/KViewTemplate.h"
#include "passes/application/DailyPassPopupData.h"
#include "platform/core/Lifetime.h"
#include "platform/routines/Routine.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

class DailyPassPopupItem;

// "DailyPassPopup", after a match that brought an active daily pass a completed, unclaimed
// tier: one item per active World Tour or Casino Royale pass, created 0.5 s after the show and
// then 2.5 s apart, in the order of the pass list. Each item animates the progress the match
// brought. One claim per showing takes every completed tier of every active pass (the claim
// button gives way to tap-to-continue); tap-to-continue and hide close the popup, and a
// showing closed without a claim leaves the rewards to the pass menus.
//
// It builds its items from the daily pass manager, not from its record. A pass that became
// active during the match has no snapshot to animate from: it gets no item (logged).
class DailyPassPopup : public Tessaly::UI::KPopup<Data::DailyPassPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DailyPassPopup"
    static constexpr const char* POPUP_NAME = "DailyPassPopup";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr double FIRST_ITEM_DELAY = 0.5;
    static constexpr double ITEM_INTERVAL = 2.5;

    struct SceneReferences {
        Tessaly::UI::Controls::KButton* BtnClaim = nullptr;
        Tessaly::UI::Controls::KButton* BtnTapToContinue = nullptr;
        // The claim and tap-to-continue buttons each with its shadow, shown and hidden as one.
        Platform::SceneObject* GoClaim = nullptr;
        Platform::SceneObject* GoTapToContinue = nullptr;
        Tessaly::UI::Controls::KButton* BtnHide = nullptr;
        // The object templates of the two items.
        std::string CasinoRoyaleItem;
        std::string WorldTourItem;
        Platform::SceneObject* ItemContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    void OnBtnClaimClicked();
    void OnBtnTapToContinueClicked();
    void OnBtnHideClicked();

    // --- read by tests ---
    bool IsDailyPassRewardReceived() const { return _isDailyPassRewardReceived; }
    DailyPassPopupItem* CasinoRoyaleItem() const { return _casinoRoyaleDailyPassPopupItem.Get(); }
    DailyPassPopupItem* WorldTourItem() const { return _worldTourDailyPassPopupItem.Get(); }
    const std::vector<Data::DailyPassType>& ActiveDailyPassTypeList() const {
        return _activeDailyPassTypeList;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Routine CreateItems();
    // The item of `type` under the container, shown with the pass's tiers; none when the pass
    // has no current tier or no snapshot entry.
    DailyPassPopupItem* CreateItem(Data::DailyPassType type, const std::string& itemTemplate);
    void SetButtons();
    void Close(const char* step);
    // The items of the showings before this one.
    void ReleaseItems();

    SceneReferences _references;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnClaim;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnTapToContinue;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnHide;
    Platform::Weak<Platform::SceneObject> _itemContainer;
    Platform::Weak<Platform::SceneObject> _goClaim;
    Platform::Weak<Platform::SceneObject> _goTapToContinue;
    bool _isDailyPassRewardReceived = false;
    Platform::Weak<DailyPassPopupItem> _casinoRoyaleDailyPassPopupItem;
    Platform::Weak<DailyPassPopupItem> _worldTourDailyPassPopupItem;
    std::vector<Data::DailyPassType> _activeDailyPassTypeList;
    bool _isCasinoRoyaleAnimationPlayed = false;
    bool _isWorldTourAnimationPlayed = false;
    Platform::RoutineHandle _itemRoutine;
};

}  // namespace Tessaly::Swishvale::Passes
