#pragma once

#include "events/presentation/blacktop/BlacktopCourtRewardModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

class BlacktopCourtReward_HasRewardUI;
class BlacktopCourtReward_NoRewardUI;

// "BlacktopCourtRewardView", the Lobby group's card of one court in the last-tournament
// rewards popup: the court's small picture and name, and either the amount won with a glow,
// or the no-reward notice with the card's images greyed and its texts' gradient on.
class BlacktopCourtRewardView : public Tessaly::Mvc::KView<BlacktopCourtRewardModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopCourtRewardView"
    static constexpr const char* REWARD_COLOR = "#FFFFFF";
    static constexpr const char* NO_REWARD_COLOR = "#5B635B";

    struct SceneReferences {
        Platform::SceneObject* CourtContainer = nullptr;
        Platform::Image* ImgCourt = nullptr;
        Platform::SceneObject* GoImgGlow = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCourtName = nullptr;
        BlacktopCourtReward_HasRewardUI* HasRewardUI = nullptr;
        BlacktopCourtReward_NoRewardUI* NoRewardUI = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Events
