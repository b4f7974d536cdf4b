#pragma once

#include <string>
#include <string_view>

#include "characters/application/data/CharacterCardPackInfoPopupData.h"
#include "framework/core/KEventArgs.h"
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
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI
namespace Tessaly::Swishvale::Application::Managers {
struct GemValueChangedEventArgs;
struct PurchaseSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Characters {

// "CharacterCardPackInfoPopup": a character card pack of the store before it is bought: its
// picture and name in its rarity's colour, how many cards it holds and how many different
// characters at most, the chance of each character rarity as the pack's configuration shows
// it, and its price (gems or coins beside their icon, white while the balance covers it, red
// when not; real money as the store's localized text) over the purchase button. The purchase
// goes to the purchase manager, which closes every popup once it is done; a short balance
// opens the not-enough popup of its currency for the whole price instead.
class CharacterCardPackInfoPopup : public Tessaly::UI::KPopup<Data::CharacterCardPackInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CharacterCardPackInfoPopup"
    static constexpr const char* POPUP_NAME = "CharacterCardPackInfoPopup";

    using KButton = Tessaly::UI::Controls::KButton;

    // --- scene references, set by the popup's template ---
    struct SceneReferences {
        KButton* BtnHide = nullptr;
        Platform::Image* ImgTitleBorder = nullptr;
        Platform::Image* ImgPack = nullptr;
        Platform::Text* TxtPackName = nullptr;
        Platform::Text* TxtTotalCharacterCardsCount = nullptr;
        Platform::Text* TxtUniqueCardsCount = nullptr;
        Platform::Text* TxtCommonRarityPercent = nullptr;
        Platform::SceneObject* GoCommonRarityPercentContainer = nullptr;
        Platform::Text* TxtRareRarityPercent = nullptr;
        Platform::SceneObject* GoRareRarityPercentContainer = nullptr;
        Platform::Text* TxtEpicRarityPercent = nullptr;
        Platform::SceneObject* GoEpicRarityPercentContainer = nullptr;
        Platform::Text* TxtLegendaryRarityPercent = nullptr;
        Platform::SceneObject* GoLegendaryRarityPercentContainer = nullptr;
        KButton* BtnPurchase = nullptr;
        Components::UI::ScalableIconTextUIComponent* IconTxtVCPrice = nullptr;
        Components::UI::BorderedTextUIComponent* TxtRealPrice = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // "<color=#9D65F1>RARE</color> PACK": the first word of the product's name (all of it
    // without a blank) in capitals and in `hex`; the word PACK keeps the text's own colour.
    static std::string PackNameText(std::string_view hex, std::string_view productName);

    void OnBtnHideClick();
    void OnBtnPurchaseClick();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitPack();
    void InitInfo();
    void InitPrice();
    // White or red for the balance of the price's currency; real money keeps its colour.
    void RefreshPriceColour();
    void SetWaiting(bool shown);
    void OnGemValueChanged(Core::KEventSender, const Application::Managers::GemValueChangedEventArgs&);
    void OnPurchaseSucceeded(Core::KEventSender, const Application::Managers::PurchaseSuccessEventArgs&);
    void OnPurchaseFailed(Core::KEventSender, const Core::KEventArgs&);

    SceneReferences _references;
    // The gem balance and the purchase manager's answers, from show to hide.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
