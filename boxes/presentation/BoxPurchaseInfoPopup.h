#pragma once

#include <optional>

#include "boxes/presentation/BoxPurchaseInfoPopupData.h"
#include "common/BoxConfigData.h"
#include "common/KStoreProductData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Lobby {

class BoxContainsInfoUI;

// "BoxPurchaseInfoPopup": a store box (a default box of the box configuration), its picture,
// rarity, name, item count and contents, and, when the record allows it, its price and the
// purchase button (the store's box item opens it so; the daily pass's box reward opens it as
// information only). A successful purchase is finished by the purchase manager, which closes
// every popup and opens the box; a failed one lets the popup go on.
class BoxPurchaseInfoPopup : public Tessaly::UI::KPopup<Data::BoxPurchaseInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BoxPurchaseInfoPopup"

    static constexpr const char* POPUP_NAME = "BoxPurchaseInfoPopup";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* PRICE_AFFORDABLE_HEX = "#FFFFFF";
    static constexpr const char* PRICE_TOO_HIGH_HEX = "#FF3A25";

    using BorderedText = Components::UI::BorderedTextUIComponent;
    using KButton = Tessaly::UI::Controls::KButton;

    // --- scene references, set by the popup's template ---
    struct SceneReferences {
        KButton* BtnHide = nullptr;
        KButton* BtnPurchase = nullptr;
        Platform::Image* ImgTitleBorder = nullptr;
        Platform::Image* ImgBox = nullptr;
        Platform::Text* TxtBoxName = nullptr;
        Platform::Text* TxtItemCount = nullptr;
        Platform::Text* TxtPurchasePrice = nullptr;
        BorderedText* TxtBoxRarityCommon = nullptr;
        Platform::SceneObject* GoCommonContainer = nullptr;
        BorderedText* TxtBoxRarityRare = nullptr;
        Platform::SceneObject* GoRareContainer = nullptr;
        BorderedText* TxtBoxRarityEpic = nullptr;
        Platform::SceneObject* GoEpicContainer = nullptr;
        BorderedText* TxtBoxRarityLegendary = nullptr;
        Platform::SceneObject* GoLegendaryContainer = nullptr;
        Lobby::BoxContainsInfoUI* BoxContainsInfoUI = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
        Platform::SceneObject* GoButtonsContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    const std::optional<Data::DefaultBoxConfigData>& BoxConfigData() const { return _boxConfigData; }
    const std::optional<Backend::BoxStoreProductData>& BoxStoreProductData() const {
        return _boxStoreProductData;
    }

    void OnBtnHideClick();
    void OnBtnPurchaseClick();
    // The purchase manager's failure: the waiting indicator goes, the popup stays usable.
    void OnPurchaseFailed();
    void OnPurchaseFailedHeard(Core::KEventSender, const Core::KEventArgs&) { OnPurchaseFailed(); }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Init();
    void InitContent();

    SceneReferences _references;
    std::optional<Data::DefaultBoxConfigData> _boxConfigData;
    std::optional<Backend::BoxStoreProductData> _boxStoreProductData;
    // The purchase manager's failed event while shown.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
