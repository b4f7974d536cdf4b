#pragma once

#include "events/presentation/blacktop/BlacktopRewardsModel.h"
#include "framework/core/KView.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

// The rewards block of the entry panel and of the rewards table popup: the amounts of the
// reward rows of exactly places 1, 2, 3, 4 to 10 and 11 to 100; a range the table lacks
// reads 0.
class BlacktopRewardsView : public Tessaly::Mvc::KView<BlacktopRewardsModel> {
public:
    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtFirstPlaceRewardGemAmount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtSecondPlaceRewardGemAmount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtThirdPlaceRewardGemAmount = nullptr;
        Components::UI::BorderedTextUIComponent* Txt4_10PlaceRewardGemAmount = nullptr;
        Components::UI::BorderedTextUIComponent* Txt11_100PlaceRewardGemAmount = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init() { InitTexts(); }

protected:
    void OnShow() override { InitTexts(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    void InitTexts();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Events
