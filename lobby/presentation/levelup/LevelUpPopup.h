#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/CardId.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "common/CourtConfigData.h"
#include "matchmaking/presentation/gameend/LevelUpPopupData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"
#include "platform/tween/Tween.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI
namespace Tessaly::Swishvale::Data {
struct SeasonPassConfigData;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Lobby {

class LevelUpPopupCardItem;

// "LevelUpPopup": what the player's new level brings, one page per claim tap, in a fixed
// order (new cards, the court, the season pass, the last box slot, the gem reward, the
// character card pack), each page only when the match-end screen's data allows it. After the
// last page the popup hides, which hands control back to the match-end screen through the
// data's callback. It only shows: the gift cards and the gems were granted elsewhere.
//
// Every page is filled at show whether it will be shown or not. With no page allowed the
// popup hides during its own show.
class LevelUpPopup : public Tessaly::UI::KPopup<Matchmaking::LevelUpPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "LevelUpPopup"

    // The gem page grows from nothing to full size in this many seconds.
    static constexpr float GEM_REWARD_SCALE_SECONDS = 0.3f;
    static constexpr const char* CARD_INFO_TEXT = "YOU\nGOT";
    static constexpr const char* TIME_LEFT_FINISHED = "Finished!";
    // The two animations' states, each ending with its animation-finished event.
    static constexpr const char* SEASON_PASS_UNLOCK_ANIMATION = "LevelUpPopup_SeasonPassUnlock";
    static constexpr const char* BOX_SLOT_UNLOCK_ANIMATION = "LevelUpPopup_BoxSlotUnlock";

    // The season's time left as the season-pass page writes it: "Finished!" once `endDate`
    // is reached; else days and hours from one day on, hours and minutes from one hour on,
    // and hours, minutes and seconds below that.
    static std::string GetTimeLeftText(const Platform::DateTime& endDate, const Platform::DateTime& now);

    // --- scene references, set by the popup's template ---
    struct SceneReferences {
        Platform::SceneObject* GoCardContainer = nullptr;
        Platform::SceneObject* GoCourtContainer = nullptr;
        Platform::SceneObject* GoSeasonPassContainer = nullptr;
        Platform::SceneObject* GoBoxSlotContainer = nullptr;
        Platform::SceneObject* GoGemRewardContainer = nullptr;
        Platform::SceneObject* GoCharacterCardPackRewardContainer = nullptr;
        Platform::SceneObject* GoGlow = nullptr;
        Tessaly::UI::Controls::KButton* BtnClaim = nullptr;
        // Cards.
        Platform::SceneObject* GoCardRewardContainer = nullptr;
        std::string GoCardItem;  // the item's object template
        // Court.
        Platform::Image* ImgCourt = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCourt = nullptr;
        // Season pass.
        Components::UI::BorderedTextUIComponent* TxtSeasonName = nullptr;
        Components::UI::BorderedTextUIComponent* TxtTier = nullptr;
        Components::UI::BorderedTextUIComponent* TxtProgress = nullptr;
        Platform::Slider* ProgressSlider = nullptr;
        Components::UI::BorderedTextUIComponent* TxtTimeLeft = nullptr;
        Platform::SceneObject* GoSeasonPassLockContainer = nullptr;
        Platform::SceneObject* GoSeasonPassInfoContainer = nullptr;
        Platform::SceneObject* GoSeasonPassWaitingResponse = nullptr;
        Platform::SceneObject* LockedStateManipulationContainer = nullptr;
        Tessaly::UI::Views::AnimViewController* UnlockAnimController = nullptr;
        // Box slot.
        Components::UI::BorderedTextUIComponent* TxtBoxSlotUnlockLevel = nullptr;
        Tessaly::UI::Views::AnimViewController* BoxSlotAnimController = nullptr;
        Platform::SceneObject* GoLockedBoxSlot = nullptr;
        Platform::SceneObject* GoUnlockedBoxSlot = nullptr;
        // Gems.
        Components::UI::ScalableIconTextUIComponent* TxtGemRewardAmount = nullptr;
        // Character card pack.
        Platform::Image* ImgCharacterCardPack = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Shows the page at StepCount() and moves on by one; after the last page, hides.
    void RefreshStep();
    // The claim button: the soft haptic, then the next page.
    void OnBtnClaimClicked();
    // The season-pass page's unlock animation has ended: the page turns from locked to open.
    void OnSeasonPassUnlockAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& args);
    // The box-slot animation has ended: the slot shows open.
    void OnBoxSlotAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& args);

    // --- read by tests ---
    int StepCount() const { return _stepCount; }
    // The pages of this showing, the closing entry included.
    std::size_t StepActionCount() const { return _stepActionList.size(); }
    std::vector<LevelUpPopupCardItem*> CardItems() const;
    const std::vector<Common::CardId>& NewUnlockedCards() const { return _newUnlockedCards; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // Filling, at every show.
    void InitCards();
    void InitCourt();
    void InitSeasonPass();
    void InitBoxSlot();
    void InitGemReward();
    void InitCharacterCardPack();
    void BuildStepActionList();

    void ShowContainer(const Platform::Weak<Platform::SceneObject>& container);
    void ShowGemRewardPage();
    void ShowCharacterCardPackPage();
    // Every page container off.
    void HideContainers();
    void KillGemRewardTween();
    // Whether the season pass has its data (one skip line for `step` while it cannot tell).
    bool IsSeasonPassInitialized(const char* step) const;

    Platform::Weak<Platform::SceneObject> _goCardContainer;
    Platform::Weak<Platform::SceneObject> _goCourtContainer;
    Platform::Weak<Platform::SceneObject> _goSeasonPassContainer;
    Platform::Weak<Platform::SceneObject> _goBoxSlotContainer;
    Platform::Weak<Platform::SceneObject> _goGemRewardContainer;
    Platform::Weak<Platform::SceneObject> _goCharacterCardPackRewardContainer;
    Platform::Weak<Platform::SceneObject> _goGlow;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnClaim;
    Platform::Weak<Platform::SceneObject> _goCardRewardContainer;
    std::string _goCardItem;
    Platform::Weak<Platform::Image> _imgCourt;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtCourt;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtSeasonName;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtTier;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtProgress;
    Platform::Weak<Platform::Slider> _progressSlider;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtTimeLeft;
    Platform::Weak<Platform::SceneObject> _goSeasonPassLockContainer;
    Platform::Weak<Platform::SceneObject> _goSeasonPassInfoContainer;
    Platform::Weak<Platform::SceneObject> _goSeasonPassWaitingResponse;
    Platform::Weak<Platform::SceneObject> _lockedStateManipulationContainer;
    Platform::Weak<Tessaly::UI::Views::AnimViewController> _unlockAnimController;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtBoxSlotUnlockLevel;
    Platform::Weak<Tessaly::UI::Views::AnimViewController> _boxSlotAnimController;
    Platform::Weak<Platform::SceneObject> _goLockedBoxSlot;
    Platform::Weak<Platform::SceneObject> _goUnlockedBoxSlot;
    Platform::Weak<Components::UI::ScalableIconTextUIComponent> _txtGemRewardAmount;
    Platform::Weak<Platform::Image> _imgCharacterCardPack;

    // The next page to show.
    int _stepCount = 0;
    std::vector<std::function<void()>> _stepActionList;
    // The card items made for this showing; the previous showing's are destroyed at show.
    std::vector<Platform::Weak<LevelUpPopupCardItem>> _levelUpPopupCardItemList;
    std::vector<Common::CardId> _newUnlockedCards;
    // A copy: the court list may be reloaded while the popup is open.
    std::optional<Data::CourtConfigInfoData> _lastUnlockedCourtConfigInfoData;
    // The season the season-pass page shows; none while the season pass has no data.
    const Data::SeasonPassConfigData* _seasonPassSeasonPassConfigData = nullptr;
    Platform::TweenPtr _gemRewardTween;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
