/*
 * Keeps the state of adverts in memory and answers calls through timed callbacks. A load or show
 * is recorded first, then its answer goes through Later, which runs it after a delay. A finished
 * load makes a unit ready, and an accepted show uses that up, so each further show needs another
 * load. A played advert goes from display through PlayToEnd to Hide, while a skipped one goes
 * straight to Hide. The public methods mostly pick an advert kind and pass on to the shared
 * helpers, which all work on one State.
 */
#include "platform/sdk/MaxSdk.h"

#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/sdk/AnswerLater.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

enum class Kind { Rewarded, Interstitial };

// The flags are independent: a reload of a ready unit leaves `ready` true while `loading` is true,
// so the unit can still be shown before the answer comes.
struct UnitState {
    bool loading = false;
    bool ready = false;
};

struct State {
    bool initialized = false;
    bool fill = true;
    // First in, first out, and shared by both kinds. A show refused as busy or not ready takes
    // nothing from it.
    std::deque<MaxAdOutcome> outcomes;
    // The kind is part of the key, so an id loaded as rewarded does not count as ready for an
    // interstitial.
    std::map<std::pair<Kind, std::string>, UnitState> units;
    // a show was asked and its advert has not ended yet
    bool busy = false;
    // the advert is on screen
    bool showing = false;
    std::vector<MaxSdkCall> calls;
    // Pending answers of an earlier generation are dropped (Reset).
    unsigned generation = 0;
};

// Built on first use, so code that runs during static initialisation cannot meet it unbuilt.
State& TheState() {
    static State state;
    return state;
}

// Callbacks live apart from the state so Reset can clear them without moving events that a
// raise under way still walks.
Event<>& InitializedEvent() {
    static Event<> event;
    return event;
}
MaxAdCallbacks& Callbacks(Kind kind) {
    static MaxAdCallbacks rewarded;
    static MaxAdCallbacks interstitial;
    return kind == Kind::Rewarded ? rewarded : interstitial;
}

const ProcessReset::Registrar resetMaxSdk{"MaxSdk", [] { MaxSdk::Reset(); }};

// While an advert is on screen a plain dark panel with "AD" covers the whole frame.
void RecordPanel(DrawList& list) {
    // The panel stays registered all the time; this flag alone decides whether it is drawn.
    if (!TheState().showing) return;
    const Vec2 screen = Camera::ScreenSize();
    // The rectangle is placed by its centre and full size: a 1080 by 1920 screen gives the centre
    // (540, 960) and a text size of 230.4.
    const Vec2 centre{screen.x * 0.5f, screen.y * 0.5f};
    list.Rect(DrawSpace::Screen, centre, screen, MaxSdk::PANEL_COLOR).source = "MaxSdk/Panel";
    list.Text(DrawSpace::Screen, centre, screen, "AD", screen.y * 0.12f, Color::White()).source =
        "MaxSdk/Panel";
}

// Set is called for its effect; the comma expression only yields a value, so the call can run as a
// variable's initialiser.
const bool panelSet = (ScreenOverlay::Set("MaxSdk", RecordPanel), true);

// Runs `action` after `seconds` of unscaled frame time, unless the stand-in was reset
// meanwhile. Without a frame loop no answer can come.
void Later(const char* operation, float seconds, std::function<void()> action) {
    // The generation goes along so that an answer queued before Reset can be told from one queued
    // after it.
    AnswerLater("MaxSdk", operation, seconds, TheState().generation, std::move(action));
}

void Record(const char* name, const std::string& adUnitId = {}, const std::string& placement = {}) {
    TheState().calls.push_back(MaxSdkCall{name, adUnitId, placement});
    nlohmann::ordered_json fields;
    fields["sdk"] = "Max";
    fields["call"] = name;
    // Empty values are left out of the JSON line, but the MaxSdkCall in memory keeps them as empty
    // strings.
    if (!adUnitId.empty()) fields["adUnitId"] = adUnitId;
    if (!placement.empty()) fields["placement"] = placement;
    JsonLines::AppendRecord(MaxSdk::LOG_FILE_NAME, fields);
}

MaxAdInfo InfoOf(Kind kind, const std::string& adUnitId, const std::string& placement) {
    MaxAdInfo info;
    info.AdUnitIdentifier = adUnitId;
    info.AdFormat = kind == Kind::Rewarded ? MaxSdk::FORMAT_REWARDED : MaxSdk::FORMAT_INTERSTITIAL;
    info.NetworkName = MaxSdk::STAND_IN_NETWORK;
    info.Placement = placement;
    info.Revenue = MaxSdk::STAND_IN_REVENUE;
    info.RevenuePrecision = MaxSdk::STAND_IN_PRECISION;
    return info;
}

// The call is recorded before the check for a load under way, so a repeated load still counts in
// Calls. Loads at 0 s and 0.6 s give two records but one answer, at about 1 s.
void Load(Kind kind, const char* call, const std::string& adUnitId) {
    Record(call, adUnitId);
    UnitState& unit = TheState().units[{kind, adUnitId}];
    // One answer per load under way: a second load waits for it.
    if (unit.loading) return;
    unit.loading = true;
    Later(call, MaxSdk::LOAD_SECONDS, [kind, adUnitId] {
        // Looked up again by key, because a reference held since the call would dangle if the map
        // had been replaced.
        UnitState& answered = TheState().units[{kind, adUnitId}];
        // The flags change before the event is raised, so a handler can load the unit again or
        // show it straight away.
        answered.loading = false;
        // Fill is read when the answer comes: switching it off half a second into a load makes
        // that load fail.
        if (TheState().fill) {
            answered.ready = true;
            Callbacks(kind).OnAdLoadedEvent.Raise(adUnitId, InfoOf(kind, adUnitId, {}));
            return;
        }
        // A failed reload also takes away the readiness left by an earlier load.
        answered.ready = false;
        Callbacks(kind).OnAdLoadFailedEvent.Raise(adUnitId, MaxErrorInfo{MaxErrorCode::NoFill, "No Fill"});
    });
}

bool IsReady(Kind kind, const std::string& adUnitId) {
    // Uses find, since operator[] would add an entry for each unit merely asked about.
    auto it = TheState().units.find({kind, adUnitId});
    return it != TheState().units.end() && it->second.ready;
}

// Leaves `busy` and `showing` alone, so a refused show does not disturb the advert that is
// playing.
void DisplayFailedLater(Kind kind, const char* call, MaxAdInfo info, MaxErrorCode code, std::string message) {
    Later(call, 0.0f, [kind, info = std::move(info), code, message = std::move(message)] {
        Callbacks(kind).OnAdDisplayFailedEvent.Raise(info.AdUnitIdentifier, MaxErrorInfo{code, message},
                                                     info);
    });
}

// Back to the app: it resumes just before the hidden callback, as on a phone.
void Hide(Kind kind, const MaxAdInfo& info) {
    State& state = TheState();
    // Both flags fall before the hidden event, so its handler can start the next show without
    // being refused as busy.
    state.showing = false;
    state.busy = false;
    if (Engine::HasCurrent()) Engine::Current().Pause(false);
    Callbacks(kind).OnAdHiddenEvent.Raise(info.AdUnitIdentifier, info);
}

// Reward and revenue come before hidden, while the app is still paused. A hidden handler can
// therefore take a missing reward as final.
void PlayToEnd(Kind kind, const MaxAdInfo& info) {
    if (kind == Kind::Rewarded)
        Callbacks(kind).OnAdReceivedRewardEvent.Raise(info.AdUnitIdentifier, MaxReward{"Reward", 1}, info);
    Callbacks(kind).OnAdRevenuePaidEvent.Raise(info.AdUnitIdentifier, info);
    Hide(kind, info);
}

void Show(Kind kind, const char* call, const std::string& adUnitId, const std::string& placement) {
    Record(call, adUnitId, placement);
    State& state = TheState();
    MaxAdInfo info = InfoOf(kind, adUnitId, placement);
    // Checked before readiness, so a show refused here leaves its own unit ready for a later try.
    if (state.busy) {
        DisplayFailedLater(kind, call, std::move(info), MaxErrorCode::FullscreenAdAlreadyShowing,
                           "Another fullscreen ad is already showing");
        return;
    }
    if (!IsReady(kind, adUnitId)) {
        DisplayFailedLater(kind, call, std::move(info), MaxErrorCode::FullscreenAdNotReady, "Ad not ready");
        return;
    }
    // The advert is used up by its show, whatever comes of it.
    state.units[{kind, adUnitId}].ready = false;
    MaxAdOutcome outcome = MaxAdOutcome::Watch;
    // With Skip and Fail queued, the first accepted show is skipped, the second fails and the
    // third is watched.
    if (!state.outcomes.empty()) {
        outcome = state.outcomes.front();
        state.outcomes.pop_front();
    }
    // Leaves before `busy` is set, so another ready unit can be shown at once; this one must be
    // loaded again.
    if (outcome == MaxAdOutcome::Fail) {
        DisplayFailedLater(kind, call, std::move(info), MaxErrorCode::AdDisplayFailed,
                           "The advert failed to display");
        return;
    }
    // Set now although the display comes later, so a second show asked in between is refused.
    state.busy = true;
    Later(call, 0.0f, [kind, call, info, outcome] {
        TheState().showing = true;
        // The advert covers the app: it is paused first, as on a phone.
        if (Engine::HasCurrent()) Engine::Current().Pause(true);
        Callbacks(kind).OnAdDisplayedEvent.Raise(info.AdUnitIdentifier, info);
        if (outcome == MaxAdOutcome::Click)
            Callbacks(kind).OnAdClickedEvent.Raise(info.AdUnitIdentifier, info);
        // Ends before the timed part is queued, so displayed and hidden are raised in the same
        // callback.
        if (outcome == MaxAdOutcome::Skip) {
            Hide(kind, info);
            return;
        }
        // A clicked rewarded advert raises displayed and clicked together, then reward, revenue
        // and hidden 15 seconds later.
        const float length = kind == Kind::Rewarded ? MaxSdk::REWARDED_SECONDS : MaxSdk::INTERSTITIAL_SECONDS;
        Later(call, length, [kind, info] { PlayToEnd(kind, info); });
    });
}

}  // namespace

void MaxSdk::SetSdkKey(const std::string&) {
    // The key itself is never kept or written.
    Record("SetSdkKey");
}

void MaxSdk::InitializeSdk() {
    Record("InitializeSdk");
    Later("InitializeSdk", 0.0f, [] {
        // Set before the event, so handlers already see IsInitialized as true. Load and Show do
        // not consult this flag.
        TheState().initialized = true;
        InitializedEvent().Raise();
    });
}

bool MaxSdk::IsInitialized() {
    return TheState().initialized;
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(Kind::Rewarded, "LoadRewardedAd", adUnitId);
}

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) {
    return IsReady(Kind::Rewarded, adUnitId);
}

// The unnamed last argument, the custom data, is ignored: it reaches neither the record nor the
// callbacks.
void MaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Show(Kind::Rewarded, "ShowRewardedAd", adUnitId, placement);
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(Kind::Interstitial, "LoadInterstitial", adUnitId);
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) {
    return IsReady(Kind::Interstitial, adUnitId);
}

void MaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Show(Kind::Interstitial, "ShowInterstitial", adUnitId, placement);
}

Event<>& MaxSdk::OnSdkInitializedEvent() {
    return InitializedEvent();
}

MaxAdCallbacks& MaxSdk::Rewarded() {
    return Callbacks(Kind::Rewarded);
}

MaxAdCallbacks& MaxSdk::Interstitial() {
    return Callbacks(Kind::Interstitial);
}

void MaxSdk::SetFill(bool fill) {
    // Units that are already ready stay ready; only answers still to come are affected.
    TheState().fill = fill;
}

bool MaxSdk::Fill() {
    return TheState().fill;
}

void MaxSdk::QueueOutcome(MaxAdOutcome outcome) {
    TheState().outcomes.push_back(outcome);
}

bool MaxSdk::IsShowing() {
    return TheState().showing;
}

void MaxSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}

// This is the live list: a further recorded call can invalidate iterators into it, and Reset
// empties it. Copy it to keep a snapshot.
const std::vector<MaxSdkCall>& MaxSdk::Calls() {
    return TheState().calls;
}

// Names must match exactly, and refused shows count too, since Show records before it checks.
int MaxSdk::CallCount(const std::string& name) {
    int count = 0;
    for (const MaxSdkCall& call : TheState().calls) count += call.Name == name ? 1 : 0;
    return count;
}

std::string MaxSdk::LogFilePath() {
    return DataFolder::Join(LOG_FILE_NAME);
}

void MaxSdk::Reset() {
    // Carried over because State{} would put it back to 0, the number that answers queued before
    // the first Reset carry. Successive resets give 1, 2, 3.
    const unsigned generation = TheState().generation + 1;
    TheState() = State{};
    TheState().generation = generation;
    InitializedEvent().Clear();
    // Each event is cleared by name, so an event added to MaxAdCallbacks needs its own line here
    // or its handlers outlive the reset.
    for (Kind kind : {Kind::Rewarded, Kind::Interstitial}) {
        MaxAdCallbacks& callbacks = Callbacks(kind);
        callbacks.OnAdLoadedEvent.Clear();
        callbacks.OnAdLoadFailedEvent.Clear();
        callbacks.OnAdDisplayFailedEvent.Clear();
        callbacks.OnAdDisplayedEvent.Clear();
        callbacks.OnAdClickedEvent.Clear();
        callbacks.OnAdHiddenEvent.Clear();
        callbacks.OnAdReceivedRewardEvent.Clear();
        callbacks.OnAdRevenuePaidEvent.Clear();
    }
}

}  // namespace Tessaly::Platform
