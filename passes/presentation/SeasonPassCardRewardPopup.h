#pragma once

#include <string>
#include <vector>

#include "framework/core/KViewTemplate.h"
#include "passes/application/SeasonPassPopupData.h"
#include "platform/core/Lifetime.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Passes {

class SeasonPassCardRewardItem;

// "SeasonPassCardRewardPopup": the cards a season pass card reward drew, one item per distinct
// card, laid out in rows of a, a - 1, ..., 1 slots across the reward container and revealed
// one per tap of the full-screen button; once all are shown the claim button replaces the
// "tap to continue" hint and closes the popup. Its buttons play nothing of their own.
class SeasonPassCardRewardPopup
    : public Tessaly::UI::KPopup<Application::Managers::SeasonPassCardRewardPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPassCardRewardPopup"
    static constexpr const char* POPUP_NAME = "SeasonPassCardRewardPopup";
    static constexpr const char* BTN_TAP = "BtnTap";
    static constexpr const char* BTN_CLAIM = "BtnClaim";
    static constexpr const char* INFO_FORMAT = "YOU GOT <color={0}>{1} {2}</color> card !";
    // Tilts of the cards left and right of the middle, degrees.
    static constexpr float TILT_MIN = 3.0f;
    static constexpr float TILT_MAX = 17.0f;
    static constexpr float JITTER = 10.0f;

    struct SceneReferences {
        Platform::Image* ImgRarity = nullptr;
        Platform::Image* ImgGlow = nullptr;
        Platform::Text* TxtInfo = nullptr;
        Platform::SceneObject* TapToContinue = nullptr;
        Platform::RectTransform* RewardContainer = nullptr;
        Platform::Button* BtnTap = nullptr;
        UI::Controls::KButton* BtnClaim = nullptr;
        std::string ItemTemplate;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    int StepCount() const { return _stepCount; }
    int MaxStepCount() const { return _maxStepCount; }
    int TotalCardCount() const { return _totalCardCount; }
    // The items of this showing, in card order.
    const std::vector<SeasonPassCardRewardItem*>& RewardItems() const { return _rewardItemList; }

    void OnBtnTapClicked();
    void OnBtnClaimClicked();

    // Where the items of `count` cards stand across a container `width` wide, measured from its
    // left edge, in card order.
    static std::vector<float> SlotPositions(int count, float width);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitContent();
    void InitItems();

    SceneReferences _references;
    int _stepCount = 0;
    int _maxStepCount = 0;
    int _totalCardCount = 0;
    std::vector<SeasonPassCardRewardItem*> _rewardItemList;
};

}  // namespace Tessaly::Swishvale::Passes
