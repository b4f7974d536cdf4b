#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Application::Managers {

// The player's offers were loaded.
struct GetUserOfferDataRequestSuccessEventArgs : Core::KEventArgs {};

// What the features below the store ask of the offer manager (`Offer` of the app manager
// container): whether the player's offers are loaded and when they load (the box slots of the
// lobby and the match end, the home menu's offer button), its mega deal's popup, and counting a played match towards
// the offer popups (the match modes). They reach the slot's manager as this interface,
// `App::NeedAs<App::AppManagerSlot::Offer, IOffers>(owner, step)`, which writes the one skip
// line naming "OfferManager" while the slot is empty.
class IOffers {
public:
    virtual ~IOffers() = default;

    virtual bool Initialized() const = 0;
    virtual Core::KEventHandler<GetUserOfferDataRequestSuccessEventArgs>&
    GetUserOfferDataRequestSuccessEvent() = 0;
    // Counts one more chance for every offer kind's popup.
    virtual void UpdateOfferPopupCounter() = 0;
    // Shows (or queues) the popup of the first permanent offer drawn as the mega deal; nothing
    // when the offers hold none.
    virtual void ShowMegaDealOfferPopup() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
