/*
 * Runs the untyped view's operations, most of them through a hook of the derived view; a stored
 * record lasts from SetData until Hide ends.
 */
#include "framework/core/KBehaviour.h"

namespace Tessaly::Core::Behaviours {

void KBehaviour<void>::SetData(KObject data) {
    _data = std::move(data);
    // Passes the stored member, because `data` has been moved from.
    OnSetData(_data);
}

void KBehaviour<void>::Show() {
    _visible = true;
    Object().SetActive(true);
    OnShow();
    if (OnShowEvent.HasHandlers()) OnShowEvent.Raise(this, KBehaviourShowEventArgs{});
}

void KBehaviour<void>::Refresh() {
    OnRefresh();
}

void KBehaviour<void>::Hide() {
    OnHide();
    _visible = false;
    Object().SetActive(false);
    if (OnHideEvent.HasHandlers()) OnHideEvent.Raise(this, KBehaviourHideEventArgs{});
    _data = KObject();
}

}  // namespace Tessaly::Core::Behaviours
