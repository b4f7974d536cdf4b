#pragma once

#include <memory>

#include "characters/presentation/CharacterInfoView.h"
#include "characters/presentation/CharacterPowerUpCardSynergyInfoView.h"
#include "characters/presentation/DefaultCharacterInfoPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class CoinBarView;
class GemBarView;
}  // namespace Tessaly::UI::Views
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Characters {

// "DefaultCharacterInfoPopup": one default character with its picture, name and level, the
// synergy of the first card its Rookie period boosts, and what the player can do: buy it (its
// price in "#FEAB23" gold or "#EC008C" gems, "#FF3A25" when short), or level it up with gold
// (the store when short), or nothing once maxed or while locked by the player's level.
class DefaultCharacterInfoPopup : public Tessaly::UI::KPopup<Data::DefaultCharacterInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DefaultCharacterInfoPopup"
    static constexpr const char* POPUP_NAME = "DefaultCharacterInfoPopup";
    static constexpr const char* COIN_PRICE_COLOR = "#FEAB23";
    static constexpr const char* GEM_PRICE_COLOR = "#EC008C";
    static constexpr const char* PRICE_SHORT_COLOR = "#FF3A25";

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtPurchasePrice = nullptr;
        Components::UI::BorderedTextUIComponent* TxtUpgradePrice = nullptr;
        Components::UI::BorderedTextUIComponent* TxtLockedInfo = nullptr;
        Components::UI::BorderedTextUIComponent* TxtUpgradeToLevel = nullptr;
        Platform::Image* ImgPurchasePriceIcon = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        UI::Controls::KButton* BtnPurchase = nullptr;
        UI::Controls::KButton* BtnUpgrade = nullptr;
        DefaultCharacterInfoView* InfoView = nullptr;
        CharacterPowerUpCardSynergyInfoView* SynergyView = nullptr;
        UI::Views::CoinBarView* CoinBarView = nullptr;
        UI::Views::GemBarView* GemBarView = nullptr;
        Platform::SceneObject* GoUnlockToUpgradeContainer = nullptr;
        Platform::SceneObject* GoUpgradeToLevelContainer = nullptr;
        Platform::SceneObject* GoUpgradableContainer = nullptr;
        Platform::SceneObject* GoLockedInfoContainer = nullptr;
        Platform::SceneObject* GoPurchaseInfoContainer = nullptr;
        Platform::SceneObject* GoMaxedInfoContainer = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The live record of the character shown; none without it.
    const Data::DefaultCharacterData* Character() const;

    void OnBtnUpgradeClicked();
    void OnBtnPurchaseClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    bool IsLocked() const;
    void InitTexts();
    void InitPriceIcon();
    void RefreshPurchasePriceColor();
    void RefreshButtons();
    void RefreshUpgradableState();
    void RefreshContainers();
    void RefreshAfterAnswer();

    SceneReferences _references;
    std::unique_ptr<DefaultCharacterInfoController> _defaultCharacterInfoController;
    std::unique_ptr<CharacterPowerUpCardSynergyInfoController> _characterPowerUpCardSynergyInfoController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
