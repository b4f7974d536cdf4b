#pragma once

#include <memory>
#include <vector>

#include "characters/presentation/CharacterFullBodyView.h"
#include "characters/presentation/CharacterInfoView.h"
#include "characters/presentation/CharacterPowerUpCardSynergyInfoView.h"
#include "characters/presentation/PremiumCharacterInfoPopupData.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Tween.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
class Slider;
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

// "PremiumCharacterInfoPopup": one premium character with its picture, name, period and stars,
// its card progress toward the next level ("{cards}/{needed}" over the slider, the current and
// next level), one full-body card and one card synergy per period, and the Upgrade or Get Cards
// button. Upgrade levels it up (the store when the gold is short), Get Cards and the two bars
// open the store; Hide clears the character manager's mark so the store does not bring it back.
class PremiumCharacterInfoPopup : public Tessaly::UI::KPopup<Data::PremiumCharacterInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "PremiumCharacterInfoPopup"
    static constexpr const char* POPUP_NAME = "PremiumCharacterInfoPopup";
    static constexpr const char* STORE_NOT_INITIALIZED = "Store is not Initialized!!";
    static constexpr int PERIOD_COUNT = 4;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtProgress = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCurrentLevel = nullptr;
        Components::UI::BorderedTextUIComponent* TxtNextLevel = nullptr;
        Components::UI::BorderedTextUIComponent* TxtUpgradePrice = nullptr;
        Components::UI::BorderedTextUIComponent* TxtLockedInfo = nullptr;
        Components::UI::BorderedTextUIComponent* TxtMaxedInfo = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        UI::Controls::KButton* BtnUpgrade = nullptr;
        UI::Controls::KButton* BtnGetCards = nullptr;
        PremiumCharacterInfoView* InfoView = nullptr;
        // One per period from Rookie to Hall Of Fame.
        std::vector<CharacterFullBodyView*> CharacterFullBodyViewList;
        std::vector<CharacterPowerUpCardSynergyInfoView*> CharacterPowerUpCardSynergyInfoViewList;
        UI::Views::CoinBarView* CoinBarView = nullptr;
        UI::Views::GemBarView* GemBarView = nullptr;
        Platform::Slider* SliderProgress = nullptr;
        Platform::SceneObject* GoUpgradableContainer = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
        Platform::SceneObject* GoUnlockedContainer = nullptr;
        Platform::SceneObject* GoLockedInfoContainer = nullptr;
        Platform::SceneObject* GoMaxedInfoContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The live record of the character shown; none without it.
    const Data::PremiumCharacterData* Character() const;

    void OnBtnUpgradeClicked();
    void OnBtnGetCardsClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitTexts();
    void InitButtons();
    void InitProgress();
    void RefreshProgress();
    void RefreshUpgradableState();
    void RefreshContainers();
    // The level text pops to its new number when the number it reads differs.
    void PopLevelText(Components::UI::BorderedTextUIComponent* text, int level,
                      Platform::TweenPtr PremiumCharacterInfoPopup::*tween);
    void OpenStore(const char* step);
    void OnLevelUpAnswered();
    void OnCardsChanged();

    SceneReferences _references;
    std::unique_ptr<PremiumCharacterInfoController> _premiumCharacterInfoController;
    std::vector<std::unique_ptr<CharacterFullBodyController>> _characterFullBodyControllerList;
    std::vector<std::unique_ptr<CharacterPowerUpCardSynergyInfoController>>
        _characterPowerUpCardSynergyInfoControllerList;
    Platform::TweenPtr _currentLevelTween;
    Platform::TweenPtr _nextLevelTween;
    Platform::TweenPtr _sliderTween;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
