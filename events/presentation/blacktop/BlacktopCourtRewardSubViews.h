#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

// The two looks of a court reward card's lower part.
namespace Tessaly::Swishvale::Events {

struct BlacktopCourtReward_HasRewardUIData : Core::Behaviours::KBehaviourData {
    int CrownRewardValue = 0;
};

struct BlacktopCourtReward_NoRewardUIData : Core::Behaviours::KBehaviourData {};

// The amount won, as a plain integer.
class BlacktopCourtReward_HasRewardUI
    : public Tessaly::Core::Behaviours::KBehaviour<BlacktopCourtReward_HasRewardUIData> {
public:
    void SetSceneReferences(Components::UI::BorderedTextUIComponent* txtRewardAmount) {
        _txtRewardAmount = txtRewardAmount;
    }
    Components::UI::BorderedTextUIComponent* TxtRewardAmount() const { return _txtRewardAmount; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    Components::UI::BorderedTextUIComponent* _txtRewardAmount = nullptr;
};

// Fixed content: nothing won on this court.
class BlacktopCourtReward_NoRewardUI
    : public Tessaly::Core::Behaviours::KBehaviour<BlacktopCourtReward_NoRewardUIData> {
protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
};

}  // namespace Tessaly::Swishvale::Events
