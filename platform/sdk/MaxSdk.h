#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Platform {

// Error codes of the mediation SDK; the game reports a code by its member name.
enum class MaxErrorCode : int {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};
TESSALY_ENUM_NAMES(MaxErrorCode, Unspecified, NoFill, AdLoadFailed, AdDisplayFailed, NetworkError,
                   NetworkTimeout, NoNetwork, FullscreenAdAlreadyShowing, FullscreenAdNotReady)

// What the SDK tells of one advert.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    // "REWARDED" or "INTER"
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    // in USD
    double Revenue = 0.0;
    // "publisher_defined", "exact", "estimated" or "undefined"
    std::string RevenuePrecision;
};

struct MaxErrorInfo {
    MaxErrorCode Code = MaxErrorCode::Unspecified;
    std::string Message;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

// The callbacks of one advert kind; every one names the advert unit first. The reward
// callback is the rewarded kind's only.
struct MaxAdCallbacks {
    Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
    Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
};

// How the next shown advert goes (input steps "ad watch", "ad skip", "ad fail", "ad click").
enum class MaxAdOutcome : int {
    // displayed; after its length the reward (rewarded only) and the revenue, then hidden
    Watch = 0,
    // displayed, then hidden at once: no reward, no revenue
    Skip = 1,
    // the display fails
    Fail = 2,
    // displayed, clicked, then as Watch
    Click = 3,
};
TESSALY_ENUM_NAMES(MaxAdOutcome, Watch, Skip, Fail, Click)

// One call the game made, as the stand-in keeps it.
struct MaxSdkCall {
    std::string Name;
    std::string AdUnitId;
    std::string Placement;
};

// The mediation SDK's stand-in: no advert network is reached. Every call the game makes
// (but the readiness questions, which views ask every frame) is kept in memory and appended
// as one JSON line to "Ads.jsonl" in the data folder, e.g.
//   {"time":"...","sdk":"Max","call":"ShowRewardedAd","adUnitId":"a1b2...","placement":"ENTER_COURT"}
// The SDK key is never written.
//
// Everything runs on the frame loop of the current Engine, in unscaled seconds, so a paused
// game clock does not hold an advert and a test drives it by ticking:
//   - InitializeSdk: initialised on the next frame.
//   - a load answers LOAD_SECONDS later: loaded, or load failed (NoFill) while fill is off.
//     A second load of a unit that is loading waits for the first answer.
//   - a show plays the next queued outcome (Watch when none is queued) from the next frame:
//     the app pauses (Engine::Pause(true)) at display and resumes just before hidden, as
//     on a phone. A rewarded advert lasts REWARDED_SECONDS, an interstitial
//     INTERSTITIAL_SECONDS. A show of an advert that is not ready, or while another shows,
//     fails to display. Revenue: STAND_IN_REVENUE USD from "StandInNetwork", "estimated".
// While an advert shows, IsShowing is true: the renderer covers the screen with a plain
// panel then.
// Main thread only; one process-wide state, as the SDK has.
class MaxSdk {
public:
    static constexpr const char* LOG_FILE_NAME = "Ads.jsonl";
    static constexpr float LOAD_SECONDS = 1.0f;
    static constexpr float REWARDED_SECONDS = 15.0f;
    static constexpr float INTERSTITIAL_SECONDS = 5.0f;
    static constexpr double STAND_IN_REVENUE = 0.002;
    static constexpr const char* STAND_IN_NETWORK = "StandInNetwork";
    static constexpr const char* STAND_IN_PRECISION = "estimated";
    static constexpr const char* FORMAT_REWARDED = "REWARDED";
    static constexpr const char* FORMAT_INTERSTITIAL = "INTER";
    // The panel that covers the screen while an advert shows.
    static constexpr Color PANEL_COLOR{0.08f, 0.08f, 0.1f, 1.0f};

    // --- the SDK's calls ---
    static void SetSdkKey(const std::string& sdkKey);
    static void InitializeSdk();
    static bool IsInitialized();
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                               const std::string& customData = {});
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                                 const std::string& customData = {});
    // The SDK's own screen of its advert networks; the stand-in has no networks to list, so
    // it is a plain panel: the call is recorded, nothing else happens.
    static void ShowMediationDebugger();

    // --- the SDK's callbacks ---
    static Event<>& OnSdkInitializedEvent();
    static MaxAdCallbacks& Rewarded();
    static MaxAdCallbacks& Interstitial();

    // --- for tests and the input steps ---
    // Off: every load answers "load failed" (NoFill). Default on.
    static void SetFill(bool fill);
    static bool Fill();
    // Queues the outcome of the next shown advert.
    static void QueueOutcome(MaxAdOutcome outcome);
    // An advert is on screen (from its display to its hidden callback).
    static bool IsShowing();
    // The calls made so far, in order (readiness questions left out).
    static const std::vector<MaxSdkCall>& Calls();
    // How many calls of that name were made.
    static int CallCount(const std::string& name);
    // The file lines are appended to: Ads.jsonl of the current data folder.
    static std::string LogFilePath();
    // Everything back to its default, callbacks dropped and pending answers forgotten (an
    // advert on screen is gone without callbacks). The file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
