#pragma once

#include <memory>
#include <string>

#include "characters/application/CharacterManagerEventArgs.h"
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
namespace Tessaly::Swishvale::Data {
struct CharacterData;
}
namespace Tessaly::Swishvale::Application::Managers {
struct PlayerProfileManagerBallChangedEventArgs;
}
namespace Tessaly::Swishvale::Characters {
class CharacterController;
class CharacterView;
}  // namespace Tessaly::Swishvale::Characters

namespace Tessaly::Swishvale::Lobby::Presentation {

// The character the home button shows, by id: the record is the character manager's own,
// read afresh at every draw (a reply updates it in place).
class HomeMenuCharacterButtonModel : public Tessaly::Mvc::KModel {
public:
    std::string CharacterId;

    // None without the manager, an id or its record.
    const Data::CharacterData* CharacterData() const;
};

// "HomeMenuCharacterButtonView", the home screen's way into the characters menu: the equipped
// character standing with its ball ("Btn_HomeMenu_Character"), the upgradable badge while it
// could level up now, and the new indicator while the characters menu has something new.
class HomeMenuCharacterButtonView : public Tessaly::Mvc::KView<HomeMenuCharacterButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "HomeMenuCharacterButtonView"
    static constexpr const char* BTN_CHARACTER = "Btn_HomeMenu_Character";

    Core::KEventHandler<> OnBtnCharacterMenuClickedEvent;

    struct SceneReferences {
        UI::Controls::KButton* BtnCharacterMenuButton = nullptr;
        Platform::SceneObject* GoUpgradableContainer = nullptr;
        Platform::SceneObject* GoNewIndicatorContainer = nullptr;
        Characters::CharacterView* CharacterView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Characters::CharacterView* CharacterView() const { return _references.CharacterView; }

    void RefreshUpgradable();
    void RefreshNewIndicator();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

// The button's controller: it owns the picture, rebuilt at every show and on an equip, hands
// the picture the profile's new ball, redraws the badge on its character's cards and levels,
// and opens the characters menu on a click.
class HomeMenuCharacterButtonController
    : public Tessaly::Mvc::KController<HomeMenuCharacterButtonModel, HomeMenuCharacterButtonView> {
public:
    static constexpr const char* BUTTON_NAME = "Characters";

    HomeMenuCharacterButtonController();
    ~HomeMenuCharacterButtonController() override;

    Characters::CharacterController* PictureController() const { return _characterController.get(); }
    void OnBtnCharacterMenuClicked();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void InitializeCharacterMVC();
    void DeInitializeCharacterMVC();
    bool IsShownCharacter(const std::string& id) const;
    void RefreshUpgradable();
    void OnEquipSucceeded(const Application::Managers::EquippedCharacterUpdatedEventArgs& e);
    void OnBallChanged(Core::KEventSender,
                       const Application::Managers::PlayerProfileManagerBallChangedEventArgs& e);

    std::unique_ptr<Characters::CharacterController> _characterController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
