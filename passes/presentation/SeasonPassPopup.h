#pragma once

#include <vector>

#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
#include "passes/application/SeasonPassPopupData.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Text;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Application::Managers {
struct PurchaseSuccessEventArgs;
}

namespace Tessaly::Swishvale::Passes {

// "SeasonPassPopup": the premium pass offer. Its price, the bonus multiplier ("x{Value}"), the
// season ("SEASON {Id}"), the box rewards of the whole season on both tracks ("{n} BOXES") and
// the time left to the season's end, refreshed every second while the season pass is
// initialised. The buy button hands the product to the purchase manager and leaves the popup
// open (the purchase hides every popup itself); a season change closes it.
class SeasonPassPopup : public Tessaly::UI::KPopup<Application::Managers::SeasonPassPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPassPopup"
    static constexpr const char* POPUP_NAME = "SeasonPassPopup";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BTN_CLOSE = "BtnClose";
    static constexpr const char* BTN_BUY = "BtnBuy";
    static constexpr const char* PURCHASE_PROCESSING_POPUP = "PurchaseProcessingPopup";

    struct SceneReferences {
        UI::Controls::KButton* BtnClose = nullptr;
        UI::Controls::KButton* BtnBuy = nullptr;
        Platform::Text* TxtPrice = nullptr;
        Platform::Text* TxtBonusValue = nullptr;
        Platform::Text* TxtSeasonName = nullptr;
        Platform::Text* TxtBoxCount = nullptr;
        Platform::Text* TxtTimeLeft = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The box rewards of each tier's free and premium track that has any, in tier order.
    const std::vector<int>& FreeBoxCounts() const { return _listFreeBoxCount; }
    const std::vector<int>& PremiumBoxCounts() const { return _listPremiumBoxCount; }

    void InitContent();
    void InitTimer();
    void OnBtnBuyClicked();
    void OnBtnCloseClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnSeasonChanged(Core::KEventSender, const Core::KEventArgs&) { Hide(); }
    void OnDurationTicked(Core::KEventSender, const Core::KEventArgs&);
    void OnPurchaseSuccess(Core::KEventSender, const Application::Managers::PurchaseSuccessEventArgs& e);

    SceneReferences _references;
    std::vector<int> _listFreeBoxCount;
    std::vector<int> _listPremiumBoxCount;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
