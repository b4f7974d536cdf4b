#pragma once

#include <functional>

namespace Tessaly::Swishvale::Application::Managers {

// What the popup manager needs of the advert manager, which is not built yet: whether its
// AdActivationState is Enabled (from an advert's show request until it succeeds or
// closes). The advert manager's owner plugs it in; while the link is empty HideAll counts
// no advert as showing and logs one info line saying so.
class PopupManagerLinks {
public:
    PopupManagerLinks() = delete;

    using AdActivationQuery = std::function<bool()>;

    static void SetAdActivationQuery(AdActivationQuery query);
    static const AdActivationQuery& AdActivation();

    // The link empty again (tests).
    static void Reset();
};

}  // namespace Tessaly::Swishvale::Application::Managers
