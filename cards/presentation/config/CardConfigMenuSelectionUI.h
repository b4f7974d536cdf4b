/*
 * Declares a card button that knows its card only through its data and reports taps through an
 * event, without knowing the panel that reacts. The owner sets the data, calls Show and subscribes
 * to the event; showing draws the card and attaches the listener, and hiding detaches it.
 */
#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Platform {
class Image;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Cards {

struct CardConfigSelectionBtnSelectClickedEventArgs : Core::KEventArgs {
    explicit CardConfigSelectionBtnSelectClickedEventArgs(Common::CardId cardId) : CardId(cardId) {}
    // Const, so that one handler cannot change the card seen by the next.
    const Common::CardId CardId;
};

struct CardConfigMenuSelectionUIData : Core::Behaviours::KBehaviourData {
    // The member has the same name as its type, which is why the type is written with its
    // namespace here.
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
};

// One card button of the tuning editor, "CardConfigSelection_" + the card's id: the small
// picture in the rarity's frame and the id under it. A tap raises OnBtnSelectClickedEvent with
// the card, when anyone listens.
class CardConfigMenuSelectionUI : public Core::Behaviours::KBehaviour<CardConfigMenuSelectionUIData> {
public:
    static constexpr const char* TEMPLATE_NAME = "CardConfigMenuSelectionUI";
    static constexpr const char* NAME_PREFIX = "CardConfigSelection_";
    static void RegisterTemplate();

    Core::KEventHandler<CardConfigSelectionBtnSelectClickedEventArgs> OnBtnSelectClickedEvent;

    // Plain pointers to objects of the scene; this class does not delete them.
    struct SceneReferences {
        UI::Controls::KButton* BtnSelect = nullptr;
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCardId = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    void AddEvents();
    void RemoveEvents();
    void OnBtnSelectClicked();

protected:
    // Redraws on every show, which is how a reused button takes on fresh data.
    void OnShow() override {
        Init();
        AddEvents();
    }
    // A refresh redraws nothing; new data becomes visible with the next Show or a direct call to
    // Init.
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
