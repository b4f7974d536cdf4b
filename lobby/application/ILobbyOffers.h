#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Application::Managers {

// The player's offers were loaded.
struct GetUserOfferDataRequestSuccessEventArgs : Core::KEventArgs {};

// What the lobby asks of the offer manager (`Offer` of the app manager container), in the store
// feature above it: whether the player's offers are loaded, and when they load. Reached as
// `App::NeedAs<App::AppManagerSlot::Offer, ILobbyOffers>`, which writes the one skip line naming
// "OfferManager" while the slot is empty.
class ILobbyOffers {
public:
    virtual ~ILobbyOffers() = default;

    virtual bool Initialized() const = 0;
    virtual Core::KEventHandler<GetUserOfferDataRequestSuccessEventArgs>&
    GetUserOfferDataRequestSuccessEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
