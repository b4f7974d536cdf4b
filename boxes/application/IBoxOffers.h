#pragma once

namespace Tessaly::Swishvale::Application::Managers {

// What the box slots ask of the offer manager (`Offer` of the app manager container), which
// lives in the store above them: whether the player's offers are loaded. The offer manager
// hands itself over to the box manager as it is built; while none is handed over, the empty
// slot skips with the one skip line naming "OfferManager".
class IBoxOffers {
public:
    virtual ~IBoxOffers() = default;

    virtual bool Initialized() const = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
