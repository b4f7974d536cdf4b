#pragma once

#include <string>

namespace Tessaly::Platform {

// The GameAnalytics SDK's listener of the platform's tracking authorization, in the SDK's
// order of callbacks.
class IGameAnalyticsATTListener {
public:
    virtual ~IGameAnalyticsATTListener() = default;
    virtual void GameAnalyticsATTListenerNotDetermined() = 0;
    virtual void GameAnalyticsATTListenerRestricted() = 0;
    virtual void GameAnalyticsATTListenerDenied() = 0;
    virtual void GameAnalyticsATTListenerAuthorized() = 0;
};

// The GameAnalytics SDK's stand-in: nothing leaves the machine. Every call is appended as one
// JSON line to "GameAnalytics.jsonl" in the data folder:
//   {"time":"...","call":"SetCustomId","customId":"4F2A..."}
//   {"time":"...","call":"Initialize"}
// The game and secret keys are the SDK's own settings and are never written. Main thread
// only; one process-wide state, as the SDK has.
class GameAnalytics {
public:
    static constexpr const char* LOG_FILE_NAME = "GameAnalytics.jsonl";

    static void SetBuildAllPlatforms(const std::string& build);
    static void SetCustomId(const std::string& customId);
    static void Initialize();

    // For tests: what was set, and how many times Initialize ran.
    static const std::string& Build();
    static const std::string& CustomId();
    static int InitializeCount();
    static std::string LogFilePath();
    // Nothing set, no count. The file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
