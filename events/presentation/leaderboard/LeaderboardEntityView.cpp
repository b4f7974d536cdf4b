#include "events/presentation/leaderboard/LeaderboardEntityView.h"

#include <string>

#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Events {

void LeaderboardEntityView::Init() {
    if (_model) LeaderboardEntityDrawing::Init(_references, *_model);
}

void LeaderboardRecyclingEntityView::Init() {
    if (!_model) return;
    // Named by the placement it shows, so a script finds the row it means.
    Object().SetName("LeaderboardEntity_" + std::to_string(_model->Placement));
    LeaderboardEntityDrawing::Init(_references, *_model);
}

}  // namespace Tessaly::Swishvale::Events
