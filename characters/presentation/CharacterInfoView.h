#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/application/CharacterManagerEventArgs.h"
#include "common/CharacterConfigData.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class AnimationPlayer;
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
struct CharacterData;
struct DefaultCharacterData;
struct PremiumCharacterData;
}  // namespace Tessaly::Swishvale::Data
namespace Tessaly::Swishvale::Application::Managers {
struct PlayerProfileManagerBallChangedEventArgs;
}

namespace Tessaly::Swishvale::Characters {

class CharacterController;
class CharacterView;

// The character an info popup shows, by id: the live record is read from the character
// manager at every draw, since each reply updates it in place.
class CharacterInfoModel : public Tessaly::Mvc::KModel {
public:
    std::string CharacterId;

    // None without the manager or the record.
    virtual const Data::CharacterData* CharacterData() const = 0;
};

class PremiumCharacterInfoModel : public CharacterInfoModel {
public:
    const Data::PremiumCharacterData* PremiumCharacterData() const;
    const Data::CharacterData* CharacterData() const override;
};

class DefaultCharacterInfoModel : public CharacterInfoModel {
public:
    const Data::DefaultCharacterData* DefaultCharacterData() const;
    const Data::CharacterData* CharacterData() const override;
};

// The head of an info popup: the character's name on its rarity plate, its total level, the
// Use button that equips it (with its waiting indicator until the equip answer), and for a
// premium character its period with the stars and the start-using hint.
class CharacterInfoViewBase {
public:
    static constexpr const char* LEVEL_UP_STATE = "CharacterInfoViewLevelUp";

    struct SceneReferences {
        Platform::Image* ImgNameBg = nullptr;
        Components::UI::BorderedTextUIComponent* TxtLevel = nullptr;
        Components::UI::BorderedTextUIComponent* TxtName = nullptr;
        // Premium only.
        Components::UI::BorderedTextUIComponent* TxtPeriod = nullptr;
        Components::UI::BorderedTextUIComponent* TxtStartUsingInfo = nullptr;
        UI::Controls::KButton* BtnUse = nullptr;
        // Premium only.
        std::vector<Platform::SceneObject*> GoStarList;
        Platform::SceneObject* GoLevelContainer = nullptr;
        // Premium only.
        Platform::SceneObject* GoActivePeriodInfoContainer = nullptr;
        Platform::SceneObject* GoStartUsingInfoContainer = nullptr;
        Platform::SceneObject* GoWaitingResponse = nullptr;
        Platform::AnimationPlayer* AnimatorLevelUp = nullptr;
        // The picture's view; its own template's root.
        Characters::CharacterView* CharacterView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    Characters::CharacterView* CharacterView() const { return _references.CharacterView; }

    virtual ~CharacterInfoViewBase() = default;

    void RefreshUseButton();
    void PlayLevelUpAnimation();
    void OnBtnUseClicked();

protected:
    virtual const CharacterInfoModel* InfoModel() const = 0;
    virtual Common::CharacterRarity Rarity() const = 0;
    // Texts, stars, containers.
    virtual void RefreshContent() = 0;
    virtual const char* Owner() const = 0;
    // The view's own life, for the callbacks it hands out.
    virtual const Platform::Trackable* Self() const = 0;

    void ShowInfo();
    void AddInfoEvents();
    void RemoveInfoEvents();
    void SetWaiting(bool waiting);
    void SetCommonTexts();

    SceneReferences _references;

private:
    void OnEquipAnswered(Core::KEventSender, const Core::KEventArgs&);

    Platform::Subscriptions _subscriptions;
};

class PremiumCharacterInfoView : public Tessaly::Mvc::KView<PremiumCharacterInfoModel>,
                                 public CharacterInfoViewBase {
protected:
    void OnShow() override { ShowInfo(); }
    void OnRefresh() override { RefreshContent(); }
    void OnHide() override {}
    void OnAddEvents() override { AddInfoEvents(); }
    void OnRemoveEvents() override { RemoveInfoEvents(); }

    const CharacterInfoModel* InfoModel() const override { return _model.get(); }
    Common::CharacterRarity Rarity() const override;
    void RefreshContent() override;
    const char* Owner() const override { return "PremiumCharacterInfoView"; }
    const Platform::Trackable* Self() const override { return this; }
};

class DefaultCharacterInfoView : public Tessaly::Mvc::KView<DefaultCharacterInfoModel>,
                                 public CharacterInfoViewBase {
protected:
    void OnShow() override { ShowInfo(); }
    void OnRefresh() override { RefreshContent(); }
    void OnHide() override {}
    void OnAddEvents() override { AddInfoEvents(); }
    void OnRemoveEvents() override { RemoveInfoEvents(); }

    const CharacterInfoModel* InfoModel() const override { return _model.get(); }
    Common::CharacterRarity Rarity() const override { return Common::CharacterRarity::Default; }
    void RefreshContent() override;
    const char* Owner() const override { return "DefaultCharacterInfoView"; }
    const Platform::Trackable* Self() const override { return this; }
};

// The info triplet's controller: it owns the picture triplet, plays the level-up animations on
// every level-up and redraws the head for its own character's, and hands the picture the
// profile's new ball.
template <typename TModel, typename TView>
class CharacterInfoController : public Tessaly::Mvc::KController<TModel, TView> {
public:
    CharacterInfoController();
    ~CharacterInfoController() override;
    CharacterController* PictureController() const { return _characterController.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void OnLevelUpCharacterSucceeded(Core::KEventSender,
                                     const Application::Managers::CharacterLeveledUpEventArgs& e);
    void OnBallChanged(Core::KEventSender,
                       const Application::Managers::PlayerProfileManagerBallChangedEventArgs& e);

    std::unique_ptr<CharacterController> _characterController;
    Platform::Subscriptions _subscriptions;
};

using PremiumCharacterInfoController =
    CharacterInfoController<PremiumCharacterInfoModel, PremiumCharacterInfoView>;
using DefaultCharacterInfoController =
    CharacterInfoController<DefaultCharacterInfoModel, DefaultCharacterInfoView>;

extern template class CharacterInfoController<PremiumCharacterInfoModel, PremiumCharacterInfoView>;
extern template class CharacterInfoController<DefaultCharacterInfoModel, DefaultCharacterInfoView>;

}  // namespace Tessaly::Swishvale::Characters
