#pragma once

namespace Tessaly::Swishvale::Backend {

// The backend's process-wide state lives for the whole run and survives a restart of the
// app: the start-up flags, the login state, the data store, the app configuration read from
// its file and the timer service of the request layers. Tests (of any subsystem) that start
// the app more than once put it all back to the start of a run with Reset. The settings
// store, which the login ids are kept in, is the platform's and is left alone.
class BackendStaticState {
public:
    BackendStaticState() = delete;

    static void Reset();
};

}  // namespace Tessaly::Swishvale::Backend
