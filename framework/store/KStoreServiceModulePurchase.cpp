/*
 * Forwards ready-made purchase records to the purchase module's matching events, leaving the store
 * service's hooks untouched.
 */
#include "framework/store/KStoreServiceModulePurchase.h"

namespace Tessaly::Services::Store {

void KStoreServiceModulePurchase::DispatchEventOnProductPurchaseSuccess(
    const KStoreServiceProductPurchaseSuccessEventArgs& args) {
    // RaiseIfHeard copies the caller's record into the one it raises, and skips the copy when
    // nobody listens; the same holds for the three dispatches below.
    RaiseIfHeard(OnProductPurchaseSuccessEvent, args);
}
void KStoreServiceModulePurchase::DispatchEventOnProductPurchaseFail(
    const KStoreServiceProductPurchaseFailEventArgs& args) {
    RaiseIfHeard(OnProductPurchaseFailEvent, args);
}
void KStoreServiceModulePurchase::DispatchEventOnProductPurchaseRequest(
    const KStoreServiceProductPurchaseRequestEventArgs& args) {
    RaiseIfHeard(OnProductPurchaseRequestEvent, args);
}
void KStoreServiceModulePurchase::DispatchEventOnProductPurchaseRequestTimeOut(
    const KStoreServiceProductPurchaseRequestTimeOutEventArgs& args) {
    RaiseIfHeard(OnProductPurchaseRequestTimeOutEvent, args);
}

}  // namespace Tessaly::Services::Store
