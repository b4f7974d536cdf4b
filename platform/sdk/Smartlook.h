#pragma once

#include <string>

namespace Tessaly::Platform {

// How the recorder draws the screen into a recording.
enum class SmartlookRenderingMode { NoRendering, Native };

// The session-recording SDK's stand-in: nothing is recorded and nothing leaves the machine.
// Every call is appended as one JSON line to "Smartlook.jsonl" in the data folder:
//   {"time":"...","call":"Setup"}
//   {"time":"...","call":"SetUserIdentifier","userId":"4F2A..."}
// The project key is the SDK's own setting and is never written. Session addresses are made
// up from a counter of this run. Main thread only; one process-wide state, as the SDK has.
class Smartlook {
public:
    static constexpr const char* LOG_FILE_NAME = "Smartlook.jsonl";
    static constexpr const char* DASHBOARD = "https://app.smartlook.example/sessions/";

    struct SetupOptions {
        std::string ProjectKey;
    };

    static void Setup(const SetupOptions& options);
    static void StartRecording();
    static void StopRecording();
    static bool IsRecording();
    static void SetUserIdentifier(const std::string& userId);
    static void SetRenderingMode(SmartlookRenderingMode mode);
    // The dashboard address of the current session, with the time stamp of now when asked;
    // empty before Setup.
    static std::string GetDashboardSessionUrl(bool withCurrentTimestamp);

    // For tests: how often Setup ran, the user id and the rendering mode set, every call made.
    static int SetupCount();
    static int CallCount();
    static const std::string& UserIdentifier();
    static SmartlookRenderingMode RenderingMode();
    // Nothing set up, nothing counted. The file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
