/*
 * Keeps the playing flag around the OnPlay and OnStop hooks of derived effects and answers
 * questions about the hoop from its controller's data.
 */
#include "game/presentation/hoop/animations/HoopAnimationController.h"

#include "game/presentation/hoop/HoopController.h"

namespace Tessaly::Swishvale::Game {

void HoopAnimationController::InjectController(HoopController* hoopController) {
    _hoopController = hoopController;
}

void HoopAnimationController::Play() {
    OnPlay();
    // Set after the hook, so OnPlay still sees the previous state.
    _isPlaying = true;
}

void HoopAnimationController::Stop() {
    OnStop();
    _isPlaying = false;
}

bool HoopAnimationController::IsPlayerHoop() const {
    const HoopController* hoop = GetHoopController();
    return hoop != nullptr && hoop->Data() != nullptr && hoop->Data()->UserType == Common::UserType::Player;
}

Common::HoopSide HoopAnimationController::HoopSide() const {
    const HoopController* hoop = GetHoopController();
    // Left is also the answer while no hoop or data is set.
    return hoop != nullptr && hoop->Data() != nullptr ? hoop->Data()->Side : Common::HoopSide::Left;
}

}  // namespace Tessaly::Swishvale::Game
