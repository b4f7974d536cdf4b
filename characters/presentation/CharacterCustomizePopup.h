#pragma once

#include <memory>

#include "characters/presentation/CharacterCustomizeBallView.h"
#include "characters/presentation/CharacterCustomizePopupData.h"
#include "characters/presentation/CharacterPicture.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class CoinBarView;
class GemBarView;
}  // namespace Tessaly::UI::Views
namespace Tessaly::Swishvale::Application::Managers {
struct EquippedCharacterUpdatedEventArgs;
}

namespace Tessaly::Swishvale::Characters {

enum class CharacterCustomizePopupMenuState { Balls = 0 };

// "CharacterCustomizePopup": the equipped character's picture beside the ball skins. A ball
// picked in the list is drawn into the picture's model; Purchase checks the shown price
// against the balances (the not-enough popups when short) and buys through the ball manager;
// Equip makes the ball the profile's. The bars lead to the store's gold and gem screens.
// Both inner triplets are built at every show and de-initialised at every hide; showing
// applies the menu state, which hides the ball list once (a profile upload) before showing it.
class CharacterCustomizePopup : public Tessaly::UI::KPopup<Data::CharacterCustomizePopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CharacterCustomizePopup"
    static constexpr const char* POPUP_NAME = "CharacterCustomizePopup";

    // The popup for this character, history allowed: at once, or queued behind the open popup.
    static void ShowOrQueue(const Data::CharacterConfigData& characterConfigData);
    // The same for the equipped character; with none (or without the character manager) it
    // logs for `owner` and shows nothing.
    static void ShowOrQueueForEquippedCharacter(const char* owner, const char* step);

    struct SceneReferences {
        UI::Controls::KButton* BtnHide = nullptr;
        UI::Controls::KButton* BtnBallMenu = nullptr;
        Characters::CharacterView* CharacterView = nullptr;
        Characters::CharacterCustomizeBallView* CharacterCustomizeBallView = nullptr;
        UI::Views::CoinBarView* CoinBarView = nullptr;
        UI::Views::GemBarView* GemBarView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    CharacterCustomizePopupMenuState ActiveMenuState() const { return _activeMenuState; }
    // None while hidden.
    CharacterController* PictureController() const { return _characterController.get(); }
    CharacterCustomizeBallController* BallController() const {
        return _characterCustomizeBallController.get();
    }

    void OnBtnHideClicked();
    void OnBtnBallMenuClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeCharacterMVC();
    void DeInitializeCharacterMVC();
    void ApplyMenuState();
    void OnBallPurchaseRequested(Core::KEventSender, const CharacterCustomizeBallEventArgs& e);
    void OnBallChosen(Core::KEventSender, const CharacterCustomizeBallEventArgs& e);
    void OnEquippedCharacterUpdated(Core::KEventSender,
                                    const Application::Managers::EquippedCharacterUpdatedEventArgs& e);

    SceneReferences _references;
    std::unique_ptr<CharacterController> _characterController;
    std::unique_ptr<CharacterCustomizeBallController> _characterCustomizeBallController;
    CharacterCustomizePopupMenuState _activeMenuState = CharacterCustomizePopupMenuState::Balls;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
