/*
 * Tracks and logs an effect's starts and stops: each Play raises the count, even when already
 * playing, and the flag stays up until Stop.
 */
#include "game/presentation/hoop/HoopAnimationStandIn.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Game {

void HoopAnimationStandIn::Play(const std::string& detail) {
    ++_playCount;
    _isPlaying = true;
    Platform::Log::Info("[HoopController] - {0} plays{1}: stand-in", _name,
                        detail.empty() ? "" : " " + detail);
}

void HoopAnimationStandIn::Stop() {
    _isPlaying = false;
    Platform::Log::Info("[HoopController] - {0} stops: stand-in", _name);
}

}  // namespace Tessaly::Swishvale::Game
