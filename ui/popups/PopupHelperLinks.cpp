/*
 * Keeps three replaceable callbacks in one process-wide object: setters move a callback in,
 * getters lend a reference to the stored one, and Reset empties them all.
 */
#include "ui/popups/PopupHelperLinks.h"

#include <utility>

#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

struct Links {
    PopupHelperLinks::BalanceSource gemBalance;
    PopupHelperLinks::BalanceSource coinBalance;
    PopupHelperLinks::OfferSource offers;
};

// Built on first use, so a setter called during another file's static initialisation still finds a
// constructed object.
Links& Shared() {
    static Links links;
    return links;
}

const Platform::ProcessReset::Registrar resetLinks{"PopupHelperLinks", [] { PopupHelperLinks::Reset(); }};

}  // namespace

void PopupHelperLinks::SetGemBalanceSource(BalanceSource source) {
    Shared().gemBalance = std::move(source);
}
void PopupHelperLinks::SetCoinBalanceSource(BalanceSource source) {
    Shared().coinBalance = std::move(source);
}
void PopupHelperLinks::SetOfferSource(OfferSource source) {
    Shared().offers = std::move(source);
}

// The reference follows later Set and Reset calls. Test it before calling, because invoking an
// empty std::function throws std::bad_function_call.
const PopupHelperLinks::BalanceSource& PopupHelperLinks::GemBalance() {
    return Shared().gemBalance;
}
const PopupHelperLinks::BalanceSource& PopupHelperLinks::CoinBalance() {
    return Shared().coinBalance;
}
const PopupHelperLinks::OfferSource& PopupHelperLinks::Offers() {
    return Shared().offers;
}

void PopupHelperLinks::Reset() {
    Shared() = Links{};
}

}  // namespace Tessaly::Swishvale::Application::Helpers
