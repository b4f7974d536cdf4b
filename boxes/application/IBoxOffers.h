#pragma once

namespace Tessaly::Swishvale::Application::Managers {

// What the box slots ask of the offer manager (`Offer` of the app manager container), which
// lives in the store above them: whether the player's offers are loaded. The box slots reach
// the slot's manager as this interface (`App::NeedAs<App::AppManagerSlot::Offer, IBoxOffers>`),
// which skips with the one skip line naming "OfferManager" while the slot is empty.
class IBoxOffers {
public:
    virtual ~IBoxOffers() = default;

    virtual bool Initialized() const = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
