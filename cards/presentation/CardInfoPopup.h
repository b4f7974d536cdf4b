#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/CardId.h"
#include "common/CharacterPeriod.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KViewTemplate.h"
#include "ui/popups/KPopup.h"
#include "ui/popups/KPopupData.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Transform;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Characters {
class CharacterAvatarController;
class CharacterAvatarView;
}  // namespace Tessaly::Swishvale::Characters

namespace Tessaly::Swishvale::Cards {

// The card shown, by id: its config is read from the card manager when the popup fills, so the
// popup never holds a config the manager may have replaced.
struct CardInfoPopupData : Tessaly::UI::KPopupData {
    Common::CardId CardId = Common::CardId::CleanShot;
};

struct CardInfoPopupCharacterItemData : Core::Behaviours::KBehaviourData {
    std::string CharacterId;
    Common::CharacterPeriod CharacterPeriod = Common::CharacterPeriod::Default;
};

// One character that boosts the card: its avatar in the boosting period, its name, and the
// owned marker when the player's character has reached that period. The avatar triplet is
// made at every show and de-initialised at every hide.
class CardInfoPopupCharacterItem : public Core::Behaviours::KBehaviour<CardInfoPopupCharacterItemData> {
public:
    static constexpr const char* TEMPLATE_NAME = "CardInfoPopupCharacterItem";
    static void RegisterTemplate();

    struct SceneReferences {
        Platform::SceneObject* GoOwnedContainer = nullptr;
        Components::UI::BorderedTextUIComponent* TxtName = nullptr;
        Characters::CharacterAvatarView* CharacterAvatarView = nullptr;
    };
    ~CardInfoPopupCharacterItem() override;
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    Characters::CharacterAvatarController* CharacterAvatarController() const {
        return _characterAvatarController.get();
    }

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override { DeInitializeCharacterAvatarMVC(); }

private:
    void InitializeCharacterAvatarMVC();
    void DeInitializeCharacterAvatarMVC();
    void InitCharacterAvatar();

    std::unique_ptr<Characters::CharacterAvatarController> _characterAvatarController;
    SceneReferences _references;
};

struct CardInfoPopupCharactersContainerUIData : Core::Behaviours::KBehaviourData {
    Common::CardId Id = Common::CardId::CleanShot;
};

// The characters whose periods boost the card, one item per entry of the card's synergy list, in
// its order; built at every show, dropped at hide.
class CardInfoPopupCharactersContainerUI
    : public Core::Behaviours::KBehaviour<CardInfoPopupCharactersContainerUIData> {
public:
    struct SceneReferences {
        Platform::SceneObject* ItemContainer = nullptr;
        std::string ItemTemplate;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    std::vector<CardInfoPopupCharacterItem*>& CharacterCardInfoPopupItemList() { return _items; }

    void Init() { InitCardInfoPopupItems(); }

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override;
    void OnHide() override;

private:
    void InitCardInfoPopupItems();

    SceneReferences _references;
    std::vector<CardInfoPopupCharacterItem*> _items;
};

// "CardInfoPopup": one card of the collection: its rarity (glow, decoration and the rarity's
// coloured name), the owned count ("#00FF00" only for an unlocked card with copies, else
// "#E7524C"), its duration ("{0}sec", "Whole Game" or "Instant"), its kind, description,
// unlock level with the lock badge while locked, and the characters that boost it. OK closes it.
class CardInfoPopup : public Tessaly::UI::KPopup<CardInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardInfoPopup"
    static constexpr const char* POPUP_NAME = "CardInfoPopup";
    static constexpr const char* COUNT_COLOR = "#00FF00";
    static constexpr const char* COUNT_NONE_COLOR = "#E7524C";

    struct SceneReferences {
        Platform::Image* RarityGlow = nullptr;
        Platform::SceneObject* RarityContainerCommon = nullptr;
        Platform::SceneObject* RarityContainerRare = nullptr;
        Platform::SceneObject* RarityContainerEpic = nullptr;
        Platform::Image* ImgCardIcon = nullptr;
        Platform::Image* ImgCardIconFrame = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtDuration = nullptr;
        Components::UI::BorderedTextUIComponent* TxtType = nullptr;
        Components::UI::BorderedTextUIComponent* TxtDescription = nullptr;
        Components::UI::BorderedTextUIComponent* TxtUnlockLevelValue = nullptr;
        Components::UI::BorderedTextUIComponent* TxtRarity = nullptr;
        UI::Controls::KButton* BtnOk = nullptr;
        Platform::SceneObject* GoLock = nullptr;
        CardInfoPopupCharactersContainerUI* CharactersContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The duration text of a config: "{0}sec" with the seconds in their shortest form, "Whole
    // Game" or "Instant".
    static std::string DurationText(const Data::CardConfigData& config);

    void Init();
    void OnBtnOkClick();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
