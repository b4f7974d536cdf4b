#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/application/CharacterManagerEventArgs.h"
#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct CharacterConfigData;
struct CharacterData;
}  // namespace Tessaly::Swishvale::Data
namespace Tessaly::Swishvale::Application::Managers {
struct CoinValueChangedEventArgs;
struct PlayerProfileManagerBallChangedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers
namespace Tessaly::Swishvale::Characters {
class CharacterController;
class CharacterView;
}  // namespace Tessaly::Swishvale::Characters

namespace Tessaly::Swishvale::Lobby::Presentation {

// The characters menu's panel of the equipped character, by id: the record and its
// configuration are the character manager's own, read afresh at every draw.
class CharacterEquippedModel : public Tessaly::Mvc::KModel {
public:
    std::string CharacterId;

    // None without the manager, an id or its record.
    const Data::CharacterData* CharacterData() const;
    const Data::CharacterConfigData* CharacterConfigData() const;
};

// "CharacterEquippedView": the equipped character's name on its rarity plate, its period stars,
// its large picture, its total level, the upgradable badge, and Upgrade (or Info once maxed)
// beside Customise. A character without power-up cards shows neither Upgrade nor Info.
class CharacterEquippedView : public Tessaly::Mvc::KView<CharacterEquippedModel> {
public:
    Core::KEventHandler<> OnBtnUpgradeClickedEvent;
    Core::KEventHandler<> OnBtnInfoClickedEvent;

    struct SceneReferences {
        Platform::Image* ImgNameBg = nullptr;
        Components::UI::BorderedTextUIComponent* TxtLevel = nullptr;
        Components::UI::BorderedTextUIComponent* TxtName = nullptr;
        std::vector<Platform::SceneObject*> GoStarList;
        Platform::SceneObject* GoUpgradableContainer = nullptr;
        Platform::SceneObject* GoLevelContainer = nullptr;
        UI::Controls::KButton* BtnUpgrade = nullptr;
        UI::Controls::KButton* BtnInfo = nullptr;
        UI::Controls::KButton* BtnCustomize = nullptr;
        Characters::CharacterView* CharacterView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Characters::CharacterView* CharacterView() const { return _references.CharacterView; }

    void InitImages();
    void InitTexts();
    void InitContainers();
    void InitStars();
    void RefreshButtons();
    void RefreshUpgradable();

    void OnBtnUpgradeClicked();
    void OnBtnInfoClicked();
    void OnBtnCustomizeClicked();

protected:
    void OnShow() override { Draw(); }
    void OnRefresh() override { Draw(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Draw();

    SceneReferences _references;
};

// The panel's controller: it owns the picture (happy, with the menu bounce), redraws the badge
// on coin changes and on its character's cards, the whole panel on its level-ups, and hands the
// picture the profile's new ball.
class CharacterEquippedController
    : public Tessaly::Mvc::KController<CharacterEquippedModel, CharacterEquippedView> {
public:
    Core::KEventHandler<> OnBtnUpgradeClickedEvent;
    Core::KEventHandler<> OnBtnInfoClickedEvent;

    CharacterEquippedController();
    ~CharacterEquippedController() override;

    Characters::CharacterController* PictureController() const { return _characterController.get(); }
    void InitializeCharacterMVC();
    void DeInitializeCharacterMVC();
    void ReInitializeEquippedCharacter();
    void PlayEquippedAnimation();

protected:
    void OnInit() override { InitializeCharacterMVC(); }
    void OnDeInit() override { DeInitializeCharacterMVC(); }
    void OnShow() override { ReInitializeEquippedCharacter(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    bool IsPanelCharacter(const std::string& id) const;
    void RefreshUpgradable();
    void OnBallChanged(Core::KEventSender,
                       const Application::Managers::PlayerProfileManagerBallChangedEventArgs& e);

    std::unique_ptr<Characters::CharacterController> _characterController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
