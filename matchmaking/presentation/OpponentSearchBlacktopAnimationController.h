#pragma once

#include "matchmaking/presentation/OpponentSearchAnimationController.h"

namespace Tessaly::Swishvale::Matchmaking {

// The Blacktop search: the hoop drops in where the normal screen drops the VS label; when the
// opponent is found the hoop slides to its place, the VS label drops in and follows, and the
// part is over 2.0 s after the found moment, while the label still slides.
class OpponentSearchBlacktopAnimationController : public OpponentSearchAnimationController {
public:
    static constexpr float ANIMATIONS_FINISHED_DELAY = 2.0f;

    void SetHoopReference(Element* hoopContainer) { _hoopContainer = hoopContainer; }
    Element* HoopContainer() const { return _hoopContainer; }

    void PlayMenuShowAnimation() override;

protected:
    // The hoop at ten times its size at the scene origin, hidden.
    void OnInit() override;
    void PlayOpponentFoundAnimation() override;

private:
    Element* _hoopContainer = nullptr;
};

}  // namespace Tessaly::Swishvale::Matchmaking
