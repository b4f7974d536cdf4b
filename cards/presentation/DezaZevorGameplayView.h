#pragma once

#include <cstdint>
#include <vector>

#include "cards/presentation/DezaZevorGameplayHiddenCardItem.h"
#include "cards/presentation/DezaZevorGameplayModel.h"
#include "cards/presentation/DezaZevorGameplayShuffleCardItem.h"
#include "common/CardId.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Sequence.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class CanvasGroup;
class HorizontalLayoutGroup;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class KScrollRect;
}
namespace Tessaly::Swishvale::Application::Managers {
struct OnPopupShowEventArgs;
}

namespace Tessaly::Swishvale::Cards {

class DezaZevorGameplaySelectedCardItem;
struct DezaZevorGameplayShuffleCardItemData;

// The DezaZevor board: every round opens with a 1.25 s shuffle of four cards, then lays out
// four face-down cards; a tap on one is the player's pick. The pick turns over on the round's
// fixed outcome: the prize (it grows, tilts, then flies into its slot of the strip at 2.0 s
// and is gone at 2.7 s) or the foul card. After a won pick the other cards turn over 0.3 s
// later on the fillers and, outside guarantee rounds, on the foul card avoided; the fillers
// are chosen here for show only. The strip has a slot per round of the run and scrolls to the
// current one. The collect button (from the second round on) asks to leave the run.
//
// The 1.25 s layout step and the 0.3 s turn of the other cards belong to their round: once the
// board was hidden or another round began they do nothing.
//
// The object is made from TEMPLATE ("DezaZevorGameplayView").
class DezaZevorGameplayView : public Tessaly::Mvc::KView<DezaZevorGameplayModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorGameplayView"
    static constexpr float SHUFFLE_SECONDS = 1.25f;
    static constexpr float FILLER_REVEAL_DELAY = 0.3f;
    static constexpr float MOVE_START = 2.0f;
    static constexpr float MOVE_SECONDS = 0.7f;
    static constexpr float MOVE_SCALE = 0.5f;
    static constexpr float HIDE_FADE_SECONDS = 0.5f;
    static constexpr float SNAP_SECONDS = 0.5f;
    static constexpr const char* SHUFFLE_STATE = "DezaZevorShuffleAnimation";
    // The shuffle clip's event that turns the shuffle cards over.
    static constexpr const char* SHUFFLE_CARD_EVENT = "ShuffleCard";

    Core::KEventHandler<> OnBtnCollectClickedEvent;
    Core::KEventHandler<> OnHiddenCardsShuffledEvent;
    Core::KEventHandler<DezaZevorGameplayHiddenCardItemClickedEventArgs> OnHiddenCardItemClickedEvent;

    struct SceneReferences {
        std::vector<DezaZevorGameplayShuffleCardItem*> ShuffleCardItemList;
        Platform::CanvasGroup* ShuffleContainerGroup = nullptr;
        std::vector<DezaZevorGameplayHiddenCardItem*> HiddenCardItemList;
        Platform::CanvasGroup* HiddenContainerGroup = nullptr;
        Platform::SceneObject* SelectedItemContainer = nullptr;
        const Tessaly::Mvc::KViewTemplate* SelectedItemTemplate = nullptr;
        Components::UI::KScrollRect* ScrollSelectedItemContainer = nullptr;
        Platform::HorizontalLayoutGroup* SelectedItemLayout = nullptr;
        Tessaly::UI::Controls::KButton* BtnCollect = nullptr;
        Platform::AnimationPlayer* ShuffleAnimator = nullptr;
    };
    // Also hooks the shuffle clip's event.
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }
    const std::vector<DezaZevorGameplaySelectedCardItem*>& SelectedCardItemList() const {
        return _selectedCardItemList;
    }
    const std::vector<Common::CardId>& FillerCardIdList() const { return _fillerCardIdList; }
    const Platform::SequencePtr& CardMoveAnimationSequence() const { return _cardMoveAnimationSequence; }

    void Init();
    void InitButtons();
    void InitHiddenCardItems();
    void InitSelectedCardItems();
    void ShuffleHiddenCards();
    void PlayShuffleAnimation();
    void OnHiddenCardsShuffled();
    void ActivateHiddenCards();
    void ResetHiddenCards();
    void RevealHiddenCard(int slotNumber);
    void ContinueAfterFoulCard(int slotNumber);
    void RevealAllFillerHiddenCards(int slotNumber);
    void RefreshSelectedCardItems();
    void RefreshFillerCardIdList();
    std::vector<DezaZevorGameplayShuffleCardItemData> CalculateShuffleItemDataList() const;
    void SnapToCurrentRoundSelectedItem();
    void ShowHandAnimations();
    void HideHandAnimations();

    void OnBtnCollectClicked();
    void OnHiddenCardItemClicked(Core::KEventSender sender,
                                 const DezaZevorGameplayHiddenCardItemClickedEventArgs& e);
    void OnDezaZevorRoundFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnShowPopup(Core::KEventSender sender, const Application::Managers::OnPopupShowEventArgs& e);

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override { InitButtons(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void RevealAllFillerHiddenCardsNow(int slotNumber);
    void FlyToSelectedItem(DezaZevorGameplayHiddenCardItem& card);
    DezaZevorGameplayHiddenCardItem* VisibleHiddenCard(int slotNumber) const;
    DezaZevorGameplaySelectedCardItem* SelectedItemOfCurrentRound() const;
    void SetCollectShown(bool shown);

    SceneReferences _references;
    std::vector<DezaZevorGameplaySelectedCardItem*> _selectedCardItemList;
    std::vector<Common::CardId> _fillerCardIdList;
    Platform::SequencePtr _cardMoveAnimationSequence;
    // Counts the rounds staged and the hides; a delayed step keeps the number of its round.
    std::uint64_t _roundStaging = 0;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
