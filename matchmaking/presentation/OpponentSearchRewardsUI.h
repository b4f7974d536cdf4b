#pragma once

#include "framework/core/KBehaviour.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Matchmaking {

// The Blacktop search's crown counter: "0" when shown, then counted up to the match's crowns.
class OpponentSearchRewardsUI : public Core::Behaviours::KBehaviour<> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;
    static constexpr float REWARDS_DURATION = 1.0f;

    void SetSceneReferences(BorderedText* txtRewards) { _txtRewards = txtRewards; }
    BorderedText* TxtRewards() const { return _txtRewards; }

    // Counts from 0 up to `rewards` over a second, starting after `delay` seconds.
    void PlayRewardsAnimation(int rewards, float delay);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    BorderedText* _txtRewards = nullptr;
};

}  // namespace Tessaly::Swishvale::Matchmaking
