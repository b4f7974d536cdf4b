/*
 * Holds one process-wide std::function slot that is filled from outside and handed back by const
 * reference; a reader has to test it first, since calling an empty std::function throws
 * std::bad_function_call.
 */
#include "ui/popups/PopupManagerLinks.h"

#include <utility>

#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

// Built on first use, so a caller that runs during another file's static initialisation still
// finds a constructed slot.
PopupManagerLinks::AdActivationQuery& AdActivationLink() {
    static PopupManagerLinks::AdActivationQuery query;
    return query;
}

const Platform::ProcessReset::Registrar resetLinks{"PopupManagerLinks", [] { PopupManagerLinks::Reset(); }};

}  // namespace

void PopupManagerLinks::SetAdActivationQuery(AdActivationQuery query) {
    AdActivationLink() = std::move(query);
}

const PopupManagerLinks::AdActivationQuery& PopupManagerLinks::AdActivation() {
    return AdActivationLink();
}

void PopupManagerLinks::Reset() {
    AdActivationLink() = nullptr;
}

}  // namespace Tessaly::Swishvale::Application::Managers
