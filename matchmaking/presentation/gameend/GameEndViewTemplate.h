#pragma once

#include "matchmaking/presentation/gameend/GameEndView.h"

namespace Tessaly::Swishvale::Matchmaking {

// The match-end screen's layout under `root` (its canvas, fade group, slots, menu background
// and click blocker), without the view itself: the template adds GameEndView on top of it,
// and a variant may add a view derived from it.
GameEndView::SceneReferences BuildGameEndViewLayout(Platform::SceneObject& root);

}  // namespace Tessaly::Swishvale::Matchmaking
