#pragma once

#include <memory>
#include <vector>

#include "characters/application/CharacterManagerEventArgs.h"
#include "characters/presentation/CharacterEquipped.h"
#include "characters/presentation/CharacterItemView.h"
#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class CoinBarView;
class GemBarView;
}  // namespace Tessaly::UI::Views

namespace Tessaly::Swishvale::Lobby::Presentation {

class CharacterMenuModel : public Tessaly::Mvc::KModel {};

// "CharacterMenuView", the Home tab's characters screen: the back button and the title across
// its top with the coin and gem bars (each opens the store at its own screen), the equipped
// character's panel ("CharacterEquippedView") at the left, and at the right one scrolling row of
// three lists: the premium characters open at the player's level, every default character, and
// the premium characters still locked.
class CharacterMenuView : public Tessaly::Mvc::KView<CharacterMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CharacterMenuView"
    static constexpr const char* BTN_HIDE = "BtnHide";

    Core::KEventHandler<> OnBtnHideClickedEvent;

    struct SceneReferences {
        Lobby::Presentation::CharacterEquippedView* CharacterEquippedView = nullptr;
        UI::Views::CoinBarView* CoinBarView = nullptr;
        UI::Views::GemBarView* GemBarView = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        Platform::SceneObject* UnlockedPremiumCharacterItemContainer = nullptr;
        Platform::SceneObject* DefaultCharacterItemContainer = nullptr;
        Platform::SceneObject* LockedPremiumCharacterItemContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Lobby::Presentation::CharacterEquippedView* CharacterEquippedView() const {
        return _references.CharacterEquippedView;
    }
    Platform::SceneObject* UnlockedPremiumCharacterItemContainer() const {
        return _references.UnlockedPremiumCharacterItemContainer;
    }
    Platform::SceneObject* DefaultCharacterItemContainer() const {
        return _references.DefaultCharacterItemContainer;
    }
    Platform::SceneObject* LockedPremiumCharacterItemContainer() const {
        return _references.LockedPremiumCharacterItemContainer;
    }

    // Every popup hides, then the lobby shows its store.
    void ShowStore();
    void OnBtnHideClicked();
    void OnBtnCoinClicked();
    void OnBtnGemClicked();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

// The characters menu's controller. It builds the panel and one item per character once, at
// the home menu's initialisation (the lists keep their places until the lobby is built again);
// every show re-reads the equipped character, shows every item unselected and clears the
// characters' new indicator. Between a Use and its equip answer no item can be selected.
class CharacterMenuController : public Tessaly::Mvc::KController<CharacterMenuModel, CharacterMenuView> {
public:
    static constexpr const char* ITEM_PREFIX = "CharacterItemView_";

    CharacterMenuController();
    ~CharacterMenuController() override;

    CharacterEquippedController* EquippedController() const { return _characterEquippedController.get(); }
    const std::vector<std::unique_ptr<CharacterItemController>>& ItemControllers() const {
        return _characterItemControllerList;
    }

    void OnBtnHideClicked();
    void OnBtnUpgradeClicked();
    void OnBtnInfoClicked();
    void OnBtnSelectClicked(const OnCharacterItemBtnSelectedClickedEventArgs& e);
    void OnBtnUseClicked(const CharacterItemController& item);
    void OnUpdateEquippedCharacterSucceeded(
        const Application::Managers::EquippedCharacterUpdatedEventArgs& e);
    void OnUpdateEquippedCharacterFailed();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void InitializeCharacterEquippedMVC();
    void InitializeCharacterItemMVC();
    void DeInitializeCharacterItemMVC();
    void SetSelectButtonsInteractable(bool interactable);
    // The panel takes the equipped character; false while nothing is equipped.
    bool TakeEquippedCharacter(const char* step);
    void ShowEquippedCharacterInfo();

    std::unique_ptr<CharacterEquippedController> _characterEquippedController;
    std::vector<std::unique_ptr<CharacterItemController>> _characterItemControllerList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
