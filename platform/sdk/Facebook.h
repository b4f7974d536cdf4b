#pragma once

#include <functional>
#include <string>

#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {

// The Facebook SDK's stand-in, the app-activation part: nothing leaves the machine. Every
// call is appended as one JSON line to "Facebook.jsonl" in the data folder:
//   {"time":"2024-05-01T10:00:00.0000000Z","call":"ActivateApp"}
// The app id is the SDK's own setting and is never written. Init answers on a later frame of
// the current Engine (unscaled), skipped when its target is gone. Main thread only; one
// process-wide state, as the SDK has.
class Facebook {
public:
    static constexpr const char* LOG_FILE_NAME = "Facebook.jsonl";

    // True once an Init has completed.
    static bool IsInitialized();
    // Initialises the SDK; `onInitComplete` runs on a later frame, once it is initialised.
    static void Init(WeakAny target, std::function<void()> onInitComplete);
    // Reports an app activation (a launch or a return to the app).
    static void ActivateApp();

    // For tests: how many Init and ActivateApp calls were made.
    static int InitCount();
    static int ActivateAppCount();
    static std::string LogFilePath();
    // Not initialised, no counts. The file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
