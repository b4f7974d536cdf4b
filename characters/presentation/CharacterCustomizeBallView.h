#pragma once

#include <string>
#include <vector>

#include "characters/presentation/CharacterCustomizeItemBallUI.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class ScalableIconTextUIComponent;
}

namespace Tessaly::Swishvale::Characters {

// A ball of the list, as the list's events hand it on.
struct CharacterCustomizeBallEventArgs : Core::KEventArgs {
    explicit CharacterCustomizeBallEventArgs(Data::BallUserData& ball) : BallUserData(ball) {}
    Data::BallUserData& BallUserData;
};

class CharacterCustomizeBallModel : public Tessaly::Mvc::KModel {
public:
    // The Ball repository's own list (the ball manager's), never a copy.
    std::vector<Data::BallUserData>* BallUserDataList = nullptr;
};

// The customise popup's ball list: one item per configured ball in the repository's order,
// the ball in use selected at each show, and under the list what the selected ball allows:
// its price with Purchase while not owned, Equip once owned, In use for the ball in use. The
// price reads "#FEAB23" (gold) or "#EC008C" (gems) while the balance covers it, "#FF3A25" while
// it does not, "#FFFFFF" for an owned or free ball, and follows the balances while shown.
// Hiding destroys every item and sends the profile to the backend.
class CharacterCustomizeBallView : public Tessaly::Mvc::KView<CharacterCustomizeBallModel> {
public:
    static constexpr const char* OWNED_PRICE_COLOR = "#FFFFFF";
    static constexpr const char* COIN_PRICE_COLOR = "#FEAB23";
    static constexpr const char* GEM_PRICE_COLOR = "#EC008C";
    static constexpr const char* PRICE_SHORT_COLOR = "#FF3A25";

    Core::KEventHandler<CharacterCustomizeBallEventArgs> OnBtnPurchaseClickedEvent;
    Core::KEventHandler<CharacterCustomizeBallEventArgs> OnBallItemBtnBallClickedEvent;

    struct SceneReferences {
        // The items' parent.
        Platform::SceneObject* TransformBallContainer = nullptr;
        // The object template of one item.
        std::string CustomizeItemBallUIPrefab;
        UI::Controls::KButton* BtnInUse = nullptr;
        UI::Controls::KButton* BtnPurchase = nullptr;
        UI::Controls::KButton* BtnEquip = nullptr;
        Components::UI::ScalableIconTextUIComponent* ScalableIconTxtPrice = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The items while shown, in list order; none while hidden.
    std::vector<CharacterCustomizeItemBallUI*> BallItemUIList() const;
    // The first Selected item; none while hidden or with nothing listed.
    CharacterCustomizeItemBallUI* SelectedItem() const;

    void OnBtnPurchaseClicked();
    void OnBtnEquipClicked();
    void OnBtnInUseClicked();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void BuildBallItemUIList();
    void OnItemBtnBallClicked(Core::KEventSender, const CharacterCustomizeItemBallClickedEventArgs& e);
    void RefreshPriceColor();
    void RefreshButtons();
    void OnPriceDimensionsChanged(Core::KEventSender, const Core::KEventArgs&);

    SceneReferences _references;
    bool _hasBallItemUIList = false;
    std::vector<Platform::Weak<CharacterCustomizeItemBallUI>> _ballItemUIList;
    // The items' clicks, from the list's build to its hide.
    Platform::Subscriptions _itemSubscriptions;
    Platform::Subscriptions _subscriptions;
};

// Hands the view's two events on, with itself as sender; its show and hide do nothing more.
class CharacterCustomizeBallController
    : public Tessaly::Mvc::KController<CharacterCustomizeBallModel, CharacterCustomizeBallView> {
public:
    Core::KEventHandler<CharacterCustomizeBallEventArgs> OnBtnPurchaseClickedEvent;
    Core::KEventHandler<CharacterCustomizeBallEventArgs> OnBallItemBtnBallClickedEvent;

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
