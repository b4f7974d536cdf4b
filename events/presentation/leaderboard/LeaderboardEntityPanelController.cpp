/*
 * Applies one alpha and one touch flag to the table's canvas group, and does nothing while the
 * view or its group is absent.
 */
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"

#include "platform/widgets/CanvasGroup.h"

namespace Tessaly::Swishvale::Events {

void LeaderboardEntityPanelController::RefreshCanvasGroup(float alpha, bool interactable) {
    LeaderboardEntityPanelView* view = View();
    Platform::CanvasGroup* group = view != nullptr ? view->CanvasGroup() : nullptr;
    if (group == nullptr) return;
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    // Follows the same flag so that a hidden table does not catch touches meant for what lies
    // behind it.
    group->SetBlocksRaycasts(interactable);
}

}  // namespace Tessaly::Swishvale::Events
