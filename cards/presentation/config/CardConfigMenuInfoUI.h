#pragma once

#include <array>

#include "common/CardId.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Cards {

class ICardConfigMenuInfoPropertyUI;

struct CardConfigMenuInfoUIData : Core::Behaviours::KBehaviourData {};

// The tuning editor's panel: the active card's id and owned count, its property row, and Save
// (the row into the card's tuning asset, then into its live configuration), Reset (the title
// data's values back), Add and Remove (one copy in the player's collection). It always opens
// on CleanShot; the button listeners live while it is shown.
class CardConfigMenuInfoUI : public Core::Behaviours::KBehaviour<CardConfigMenuInfoUIData> {
public:
    static constexpr int CARD_COUNT = 12;

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtCardId = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCardAmount = nullptr;
        UI::Controls::KButton* BtnSave = nullptr;
        UI::Controls::KButton* BtnReset = nullptr;
        UI::Controls::KButton* BtnAdd = nullptr;
        UI::Controls::KButton* BtnRemove = nullptr;
        // One row per card, in CardId order (CleanShot to Magnet).
        std::array<ICardConfigMenuInfoPropertyUI*, CARD_COUNT> PropertyUIs{};
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    Common::CardId PropertyActiveState() const { return _propertyActiveState; }

    void Init() { ChangeState(Common::CardId::CleanShot); }
    // Shows the row of `cardId` alone and the card's id and count.
    void ChangeState(Common::CardId cardId);
    // Loads the active row again, and the count.
    void RefreshState();
    void RefreshCardCount();

    void OnBtnSaveClicked();
    void OnBtnResetClicked();
    void OnBtnAddClicked();
    void OnBtnRemoveClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { RemoveEvents(); }

private:
    void AddEvents();
    void RemoveEvents();
    ICardConfigMenuInfoPropertyUI* PropertyUI(Common::CardId cardId) const;

    SceneReferences _references;
    Common::CardId _propertyActiveState = Common::CardId::CleanShot;
};

}  // namespace Tessaly::Swishvale::Cards
