#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "passes/presentation/SeasonPassTierRewardUIData.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Views {
class AnimViewController;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Passes {

// What every reward widget's template sets: the copies of each picture and text the widget's
// two sides show (every copy gets the same content), the two sides and the light sweep.
struct SeasonPassTierRewardUIReferences {
    Platform::Image* ImgBg = nullptr;
    // The gem, gold, card or box pictures.
    std::vector<Platform::Image*> ImgRewardList;
    std::vector<Platform::Image*> ImgBannerList;
    // Amounts (gems, gold, cards) or box names.
    std::vector<Components::UI::BorderedTextUIComponent*> TxtAmountList;
    std::vector<Components::UI::BorderedTextUIComponent*> TxtRarityList;
    Platform::SceneObject* GoTopSided = nullptr;
    Platform::SceneObject* GoBottomSided = nullptr;
    Tessaly::UI::Views::AnimViewController* AnimViewControllerLightsweep = nullptr;
};

// The part the four reward widgets share: the side shown, the light sweep that a container's
// claimable animation starts (activating its object) and that hides itself at its end.
// Show sets the content (`InitContent`), then the look; refresh does nothing; hide stops
// listening to the light sweep.
template <typename TData>
class SeasonPassTierRewardUI : public Core::Behaviours::KBehaviour<TData> {
public:
    void SetSceneReferences(const SeasonPassTierRewardUIReferences& references) { _references = references; }
    const SeasonPassTierRewardUIReferences& References() const { return _references; }

    // Activates the light sweep's object, which plays it once.
    void PlayLightsweep();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override { _subscriptions.Clear(); }
    virtual void InitContent(const TData& data) = 0;

    SeasonPassTierRewardUIReferences _references;

private:
    Platform::Subscriptions _subscriptions;
};

// Gems: the gem pack picture for the amount, the amount.
class SeasonPassTierGemRewardUI : public SeasonPassTierRewardUI<SeasonPassTierGemRewardUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPass_RewardGemUI"

protected:
    void InitContent(const SeasonPassTierGemRewardUIData& data) override;
};

// Gold: the gold pack picture for the amount, the amount.
class SeasonPassTierGoldRewardUI : public SeasonPassTierRewardUI<SeasonPassTierGoldRewardUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPass_RewardGoldUI"

protected:
    void InitContent(const SeasonPassTierGoldRewardUIData& data) override;
};

// Cards: background, card and banner of the rarity, the amount and the rarity in its colours.
class SeasonPassTierCardRewardUI : public SeasonPassTierRewardUI<SeasonPassTierCardRewardUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPass_RewardCardUI"

protected:
    void InitContent(const SeasonPassTierCardRewardUIData& data) override;
};

// A box: background and banner of the rarity, the small box picture, "<NAME> BOX" and the
// rarity in its colours.
class SeasonPassTierBoxRewardUI : public SeasonPassTierRewardUI<SeasonPassTierBoxRewardUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "SeasonPass_RewardBoxUI"

protected:
    void InitContent(const SeasonPassTierBoxRewardUIData& data) override;
};

}  // namespace Tessaly::Swishvale::Passes
