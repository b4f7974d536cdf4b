/*
 * Registers the purchase waiting panel for the Lobby and Game; the popup's own overrides are
 * empty.
 */
#include "store/presentation/purchase/PurchaseProcessingPopup.h"

#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Store {

TESSALY_POPUP(PurchaseProcessingPopup, Lobby | Game);

}  // namespace Tessaly::Swishvale::Store
