#pragma once

#include <optional>

#include "common/BoxConfigData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/KPopup.h"
#include "ui/popups/currency/NotEnoughCurrencyPopupParts.h"

namespace Tessaly::Swishvale::Common::Presentation {

// The base of "NotEnoughCoinPopup" and "NotEnoughGemPopup": the close button, the pack and the
// offer buttons, which send the player to the store's section and close the popup. Shown only
// through PopupHelper, which hides every other popup first, so it is never queued.
//   OnShow: the derived popup fills itself (FillPackAndOffer), then AddEvents.
//   OnHide: the offer's currency labels hide, then RemoveEvents.
template <typename TData>
class NotEnoughCurrencyPopup : public Tessaly::UI::KPopup<TData> {
public:
    // The store box the last shown offer contained; kept until an offer with a box replaces it.
    const std::optional<Data::DefaultBoxConfigData>& BoxConfigData() const { return _boxConfigData; }
    const NotEnoughCurrencyPopupParts& Parts() const { return _parts; }

    void OnBtnHideClicked() {
        NotEnoughCurrencyPopupSupport::PlayClickFeedback(Owner());
        this->Hide();
    }
    void OnBtnPurchaseProductClicked() {
        NotEnoughCurrencyPopupSupport::PlayClickFeedback(Owner());
        UI::Controls::SetShown(_parts.GoClickBlocker, true);
        UI::Controls::SetShown(_parts.GoProductWaitingResponse, true);
        NotEnoughCurrencyPopupSupport::OpenStore(Owner(), "OnBtnPurchaseProductClicked", ProductSection());
        this->Hide();
    }
    void OnBtnPurchaseOfferClicked() {
        NotEnoughCurrencyPopupSupport::PlayClickFeedback(Owner());
        UI::Controls::SetShown(_parts.GoClickBlocker, true);
        UI::Controls::SetShown(_parts.GoOfferWaitingResponse, true);
        NotEnoughCurrencyPopupSupport::OpenStore(Owner(), "OnBtnPurchaseOfferClicked", "Offer");
        this->Hide();
    }

protected:
    // The popup's object name, the owner of its log lines.
    virtual const char* Owner() const = 0;
    // The store section of its pack: "Gold" or "Gem".
    virtual const char* ProductSection() const = 0;

    void SetParts(const NotEnoughCurrencyPopupParts& parts) { _parts = parts; }

    // The pack card (none without a pack in the catalogue), the offer block, and every waiting
    // indicator off.
    // `TPack` is the popup's pack record (GemStoreProductData or GoldStoreProductData).
    template <typename TPack>
    void FillPackAndOffer(const TPack* pack, const std::shared_ptr<const Data::OfferData>& offer,
                          const std::shared_ptr<const Data::OfferConfigData>& config) {
        NotEnoughCurrencyPopupSupport::FillPack(_parts.Pack, pack);
        if (auto box = NotEnoughCurrencyPopupSupport::FillOffer(_parts.Offer, offer, config, Owner()))
            _boxConfigData = std::move(box);
        NotEnoughCurrencyPopupSupport::ClearWaiting(_parts);
    }

    void OnRefresh() override {}
    void OnHide() override {
        NotEnoughCurrencyPopupSupport::HideOfferCurrencyLabels(_parts.Offer);
        this->RemoveEvents();
    }

    // Attaches `handler` of the derived popup to the button; the callback holds the popup weakly.
    template <typename TPopup>
    static void Listen(Tessaly::UI::Controls::KButton* button, TPopup* popup, void (TPopup::*handler)()) {
        if (button == nullptr) return;
        const Platform::Weak<TPopup> self(popup);
        button->AddOnClickListener([self, handler] {
            if (TPopup* shown = self.Get()) (shown->*handler)();
        });
    }
    void AddCommonEvents() {
        Listen(_parts.BtnHide, this, &NotEnoughCurrencyPopup::OnBtnHideClicked);
        Listen(_parts.BtnPurchaseProduct, this, &NotEnoughCurrencyPopup::OnBtnPurchaseProductClicked);
        Listen(_parts.BtnPurchaseOffer, this, &NotEnoughCurrencyPopup::OnBtnPurchaseOfferClicked);
    }
    void RemoveCommonEvents() {
        for (Tessaly::UI::Controls::KButton* button :
             {_parts.BtnHide, _parts.BtnPurchaseProduct, _parts.BtnPurchaseOffer})
            if (button != nullptr) button->RemoveOnClickListener();
    }

    NotEnoughCurrencyPopupParts _parts;

private:
    std::optional<Data::DefaultBoxConfigData> _boxConfigData;
};

}  // namespace Tessaly::Swishvale::Common::Presentation
