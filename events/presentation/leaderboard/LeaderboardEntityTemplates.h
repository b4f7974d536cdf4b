#pragma once

#include "events/presentation/leaderboard/LeaderboardEntityDrawing.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Events {

// The leaderboard row's look, shared by every row the game draws: the recycled list's row,
// the pinned row and the animated rows of the match end.
struct LeaderboardEntityLayout {
    LeaderboardEntityLayout() = delete;

    static constexpr float ROW_HEIGHT = 110.0f;
    // The gap between two rows, where a row's separator line sits.
    static constexpr float ROW_GAP = 15.0f;
    static constexpr float SEPARATOR_HEIGHT = 3.0f;

    // Draws a row's parts into `root` (sized by its parent or its list) and gives their
    // references.
    static LeaderboardEntityReferences BuildRow(Platform::SceneObject& root);
};

// "LeaderboardRecyclingEntityView": the recycled list's row template.
extern const Tessaly::Mvc::KViewTemplate LEADERBOARD_RECYCLING_ENTITY_TEMPLATE;
// "LeaderboardLerpAnimationEntityView": an animated row of the match end.
extern const Tessaly::Mvc::KViewTemplate LEADERBOARD_LERP_ANIMATION_ENTITY_TEMPLATE;

}  // namespace Tessaly::Swishvale::Events
