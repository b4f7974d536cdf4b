#pragma once

#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::App {

// The backend service as the service container drives its start-up: the login and the
// three requests that follow it. Each reply is the backend's to handle: on success it sets
// its flag and asks for the next step (the read-only data's success calls the container's
// OnPlayFabServiceReady); on failure it clears its flag and calls OnPlayFabServiceReady at
// once. The backend service (PlayFabService) implements it beside its service base.
class IPlayFabStartUp {
public:
    virtual ~IPlayFabStartUp() = default;

    virtual void Login() = 0;
    virtual void RequestTitleData() = 0;
    virtual void RequestCatalog() = 0;
    virtual void RequestPlayerReadOnlyData() = 0;

    // The start-up flags, false at start, set and cleared by the backend and its inventory
    // processor. They belong to the process, not to a launch: a restart keeps them until
    // each step of the new launch sets or clears its own. (PlayFabService::PLAYFAB_... names
    // these same flags.)
    static inline bool PLAYFAB_LOGIN_SUCCESS = false;
    static inline bool PLAYFAB_TITLEDATA_INITIALIZED = false;
    static inline bool PLAYFAB_CATALOG_INITIALIZED = false;
    static inline bool PLAYFAB_PLAYER_READONLYDATA_INITIALIZED = false;
    static inline bool PLAYFAB_INVENTORY_INITIALIZED = false;
    static inline const Platform::ProcessReset::Registrar _processResetFlags{
        "IPlayFabStartUp.Flags", [] {
            PLAYFAB_LOGIN_SUCCESS = PLAYFAB_TITLEDATA_INITIALIZED = PLAYFAB_CATALOG_INITIALIZED = false;
            PLAYFAB_PLAYER_READONLYDATA_INITIALIZED = PLAYFAB_INVENTORY_INITIALIZED = false;
        }};

    // The first four, the ones the container waits for before the store starts.
    static bool AreStartUpStepsDone() {
        return PLAYFAB_LOGIN_SUCCESS && PLAYFAB_TITLEDATA_INITIALIZED && PLAYFAB_CATALOG_INITIALIZED &&
               PLAYFAB_PLAYER_READONLYDATA_INITIALIZED;
    }
};

}  // namespace Tessaly::Swishvale::App
