/*
 * Hands one BackendService to the registration function of each feature area in turn, so that a
 * single call fills it with the game's cloud functions. The currency, free box, DezaZevor and Free
 * TV areas register each handler under the NAME of its contract, which ties a handler to the name
 * a call arrives with.
 */
#include "backendsim/CloudFunctions.h"

#include "backendsim/AIProfileFunctions.h"
#include "backendsim/BackendService.h"
#include "backendsim/BlacktopFunctions.h"
#include "backendsim/BoxSkipFunctions.h"
#include "backendsim/BoxUnlockFunctions.h"
#include "backendsim/CardBurnFunctions.h"
#include "backendsim/CharacterFunctions.h"
#include "backendsim/CurrencyFunctions.h"
#include "backendsim/DezaZevorFunctions.h"
#include "backendsim/FreeBoxFunctions.h"
#include "backendsim/FreeTVFunctions.h"
#include "backendsim/MatchmakingFunctions.h"
#include "backendsim/NoAdsFunctions.h"
#include "backendsim/OfferFunctions.h"
#include "backendsim/ProfileFunctions.h"
#include "backendsim/SeasonPassFunctions.h"
#include "backendsim/StoreFunctions.h"

namespace Tessaly::BackendSim {

// A new area needs both its include above and its own call here; its handlers stay out of reach
// until that call is made.
void RegisterCloudFunctions(BackendService& service) {
    // One line per feature area; a function not registered here is answered with a Fail
    // envelope (404).
    AddCurrencyFunctions(service);
    AddProfileFunctions(service);
    AddMatchmakingFunctions(service);
    AddAIProfileFunctions(service);
    AddBoxUnlockFunctions(service);
    AddBoxSkipFunctions(service);
    AddFreeBoxFunctions(service);
    AddCharacterFunctions(service);
    AddNoAdsFunctions(service);
    AddStoreFunctions(service);
    AddSeasonPassFunctions(service);
    AddOfferFunctions(service);
    AddCardBurnFunctions(service);
    AddDezaZevorFunctions(service);
    AddFreeTVFunctions(service);
    AddBlacktopFunctions(service);
}

}  // namespace Tessaly::BackendSim
