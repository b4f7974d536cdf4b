/*
 * Shows rewarded, interstitial and in-scene adverts through the AdService and reports paid
 * impressions to Adjust and Firebase. A full-screen advert starts in BeginShow, is muted when the
 * service reports it open, and finishes in EndShow after a close, a display failure or a refusal.
 * EndShow brings the app back, restores the audio and runs the success or the closed callback.
 * Both full-screen kinds share _shownKind, _opened and _isSuccess, so one such advert is tracked
 * at a time. OnBegin has to run before OnRegister, which subscribes to the service that OnBegin
 * found.
 */
#include "services/application/ads/AdManager.h"

#include <any>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/IAppController.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/EnumNames.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AdjustAnalyticModule.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/application/data/AdConfigDataRepository.h"
#include "services/infrastructure/AudioService.h"
#include "services/infrastructure/ads/AdImpressionData.h"
#include "services/infrastructure/ads/AdService.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace FrameworkAds = Tessaly::Services::Ads;
namespace Analytics = Infrastructure::Services::Analytics;
using Common::AdPlacementName;
using Slot = App::AppManagerSlot;

constexpr const char* OWNER = "AdManager";

// The three switches an open advert silences, with their bit in the saved setting.
constexpr const char* MUSIC = "Music";
// These names are the keys under which the audio service looks up its switches, so they have to
// match the names used there.
constexpr const char* MUSIC_COURT = "MusicCourt";
constexpr const char* SFX = "Sfx";
// The bits are combined into one stored integer that can outlive the process. Music on, court
// music off and effects on is 1 + 4 = 5. Changing a bit would misread a value saved before the
// change.
constexpr int MUSIC_BIT = 1;
constexpr int MUSIC_COURT_BIT = 2;
constexpr int SFX_BIT = 4;

// UTC keeps the log lines in order when the device's time zone changes.
std::string Now() {
    return Platform::DateTime::UtcNow().ToString("MM/dd/yyyy HH:mm:ss");
}

// "[<UTC>]-[AdManager]: " + step, as the in-scene advert lines read.
void LogStep(const char* step) {
    Platform::Log::Info("[{0}]-[{1}]: {2}", Now(), OWNER, step);
}

// An empty callback is allowed and skipped, so callers of the show methods may leave out an
// outcome they do not need.
void Run(const AdManager::Callback& callback) {
    if (callback) callback();
}

}  // namespace

// --- life cycle ---

void AdManager::OnBegin() {
    // An advert open when the app was killed left the switches off: put them back.
    if (Platform::SettingsStore::Shared().HasKey(SAVED_AUDIO_SETTINGS)) RestoreAudio();
    // The service is held weakly, so this manager does not keep it alive. A missing service leaves
    // the reference empty, and OnRegister then subscribes to nothing.
    AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "OnBegin");
    _adService = service ? Platform::Weak<AdService>(service) : Platform::Weak<AdService>();
    // Loading takes time, so the first interstitial is requested now and not when it is to be
    // shown. The close and success handlers request the following ones.
    LoadInterstitialVideo();
}

void AdManager::OnRegister() {
    // Uses the reference stored by OnBegin. If it is empty, no advert event reaches this manager.
    AdService* service = _adService.Get();
    if (service == nullptr) return;
    // The subscriptions go into one collection, which lets OnUnRegister drop them together without
    // naming each event.
    _subscriptions.Add(service->OnAdImpressionSuccessEvent, this, &AdManager::OnAdImpressionSuccess);
    _subscriptions.Add(service->OnRewardedVideoSuccessEvent, this, &AdManager::OnRewardedVideoSuccess);
    _subscriptions.Add(service->OnRewardedVideoOpenedEvent, this, &AdManager::OnRewardedVideoOpened);
    _subscriptions.Add(service->OnRewardedVideoClosedEvent, this, &AdManager::OnRewardedVideoClosed);
    _subscriptions.Add(service->OnRewardedVideoStateChangedEvent, this,
                       &AdManager::OnRewardedVideoStateChanged);
    _subscriptions.Add(service->OnRewardedVideoClickedEvent, this, &AdManager::OnRewardedVideoClicked);
    // Heard only to end an advert that fails to display (the event also reports load failures).
    _subscriptions.Add(service->OnRewardedVideoFailedEvent, this, &AdManager::OnRewardedVideoFailed);
    _subscriptions.Add(service->OnInterstitialReadyEvent, this, &AdManager::OnInterstitialReady);
    _subscriptions.Add(service->OnInterstitialLoadFailEvent, this, &AdManager::OnInterstitialLoadFail);
    _subscriptions.Add(service->OnInterstitialOpenedEvent, this, &AdManager::OnInterstitialOpened);
    _subscriptions.Add(service->OnInterstitialClosedEvent, this, &AdManager::OnInterstitialClosed);
    _subscriptions.Add(service->OnInterstitialShowSuccessEvent, this, &AdManager::OnInterstitialShowSuccess);
    _subscriptions.Add(service->OnInterstitialShowFailEvent, this, &AdManager::OnInterstitialShowFail);
    _subscriptions.Add(service->OnInterstitialClickedEvent, this, &AdManager::OnInterstitialClicked);
    _subscriptions.Add(service->OnEmbeddedAdReadyEvent, this, &AdManager::OnEmbeddedAdReady);
    _subscriptions.Add(service->OnEmbeddedAdLoadFailEvent, this, &AdManager::OnEmbeddedAdLoadFail);
    _subscriptions.Add(service->OnEmbeddedAdShowFailEvent, this, &AdManager::OnEmbeddedAdShowFail);
    _subscriptions.Add(service->OnEmbeddedAdSuccessEvent, this, &AdManager::OnEmbeddedAdSuccess);
}

void AdManager::OnUnRegister() {
    _subscriptions.Clear();
}

// Passes the pause and the resume on to the advert service; the manager's own state does not
// change.
void AdManager::OnAppPause(bool paused) {
    if (AdService* service = _adService.Get()) service->OnApplicationPause(paused);
}

// --- the app around a full-screen advert ---

void AdManager::OnFullScreenAdShowing() {
    // Set before ExitApp, so the exit handling already finds the advert state enabled.
    _activationState = AdActivationState::Enabled;
    // The exit handling must run before the flag is set, or it would skip itself.
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->ExitApp(false);
    else
        Core::Missing(OWNER, "ExitApp", "AppController");
    // Set even when there is no controller. From here until the close, a success event is only
    // recorded and its callback waits for EndShow.
    _onAdShowing = true;
}

void AdManager::OnFullScreenAdClosed() {
    // First: the enter handling returns at once while an advert is showing.
    _onAdShowing = false;
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->EnterApp(true);
    else
        Core::Missing(OWNER, "EnterApp", "AppController");
    // Set after EnterApp, so the enter handling runs before the state is switched off here. A
    // success event may have set it to Disabled earlier, in which case this changes nothing.
    _activationState = AdActivationState::Disabled;
}

// Starts a full-screen advert whose checks have passed. The state is complete before the service
// is asked to show, since its events may arrive during that call.
void AdManager::BeginShow(ShownKind kind, AdPlacementName placement) {
    // Cleared for each advert. A success left over from the previous one would otherwise pay a
    // reward for an advert that was closed early.
    _isSuccess = false;
    _opened = false;
    if (kind == ShownKind::Rewarded)
        Platform::Log::Info("AdManager.ShowRewardVideoAd: ExitApp");
    else
        Platform::Log::Info("[{0}] - AdManager.ShowInterstitialVideo: ExitApp", Now());
    _currentAdPlacementName = placement;
    // The close and failure handlers act only on the kind stored here, so it has to be set before
    // the service is called.
    _shownKind = kind;
    OnFullScreenAdShowing();

    const std::string name(Platform::EnumName(placement));
    AdService* service = App::Need<App::ServiceSlot::Ad>(
        OWNER, kind == ShownKind::Rewarded ? "ShowRewardVideoAd" : "ShowInterstitialVideo");
    // A missing service counts as a refusal. If a failure event arrives inside this call, its
    // handler has already run EndShow and set _shownKind to None. The comparison with kind below
    // then prevents a second EndShow and with it a second callback.
    const bool asked = service != nullptr && (kind == ShownKind::Rewarded ? service->ShowRewardedVideo(name)
                                                                          : service->ShowInterstitial(name));
    // Refused after the checks passed: nothing will open or close, so it ends here.
    if (!asked && _shownKind == kind) {
        Platform::Log::Warning("[{0}]-[{1}]: the show of {2} was refused, the advert ends without reward",
                               Now(), OWNER, name);
        // The app has been told to exit by now, so a refusal needs the full ending as well. As
        // _isSuccess is still false, the closed callback runs.
        EndShow();
    }
}

// Handles the open of both full-screen kinds. Once _opened is set, a failure event no longer ends
// the advert and only the close does. The audio is muted here and not in BeginShow, so an advert
// that never opens leaves it untouched.
void AdManager::OnFullScreenAdOpened() {
    _onAdShowing = true;
    _opened = true;
    SaveAndMuteAudio();
}

void AdManager::EndShow() {
    // The kind is copied because _shownKind is reset before it is needed to choose the callback.
    // Resetting it first makes a close event that arrives during the following steps find no
    // advert to end.
    const ShownKind kind = _shownKind;
    _shownKind = ShownKind::None;
    _opened = false;
    // The app is back and the audio is on again before the callback runs, so the callback may
    // change the game or start another advert. A rewarded advert with _isSuccess true ends in
    // _onRewardedVideoSuccess, one without it in _onRewardedVideoClosed.
    OnFullScreenAdClosed();
    // Nothing to put back when the advert never opened.
    RestoreAudio();
    if (kind == ShownKind::Rewarded)
        Run(_isSuccess ? _onRewardedVideoSuccess : _onRewardedVideoClosed);
    else
        Run(_isSuccess ? _onInterstitialVideoSuccess : _onInterstitialVideoClosed);
}

void AdManager::SaveAndMuteAudio() {
    Tessaly::Services::Audio::KAudioService* audio = App::Need<App::ServiceSlot::Audio>(OWNER, "OnAdOpened");
    // Without the audio service nothing is saved either, so RestoreAudio later finds no key and
    // returns.
    if (audio == nullptr) return;
    Platform::SettingsStore& store = Platform::SettingsStore::Shared();
    // A second open of one advert must not save the silenced switches over the player's.
    if (!store.HasKey(SAVED_AUDIO_SETTINGS)) {
        _initialMusicSettings = audio->GetAudioSettings(MUSIC);
        _initialMusicCourt = audio->GetAudioSettings(MUSIC_COURT);
        _initialSfx = audio->GetAudioSettings(SFX);
        // Written before the switches are turned off, so the player's choice is already stored if
        // the app is killed while the advert is open. With music and effects on and court music
        // off, 1 | 0 | 4 stores 5.
        store.SetInt(SAVED_AUDIO_SETTINGS, (_initialMusicSettings ? MUSIC_BIT : 0) |
                                               (_initialMusicCourt ? MUSIC_COURT_BIT : 0) |
                                               (_initialSfx ? SFX_BIT : 0));
    }
    // Outside the check above, so a repeated open mutes again without touching the saved value.
    audio->SetAudioSettings(MUSIC, false);
    audio->SetAudioSettings(MUSIC_COURT, false);
    audio->SetAudioSettings(SFX, false);
}

// Puts the player's switches back from the stored value. The presence of the key is the sign that
// something was muted, which makes a call without an open advert harmless.
void AdManager::RestoreAudio() {
    Platform::SettingsStore& store = Platform::SettingsStore::Shared();
    if (!store.HasKey(SAVED_AUDIO_SETTINGS)) return;
    Tessaly::Services::Audio::KAudioService* audio =
        App::Need<App::ServiceSlot::Audio>(OWNER, "RestoreAudio");
    // The key is kept when the service is missing, so a later call can still restore the switches.
    if (audio == nullptr) return;
    // A stored 5 gives 5 & 1 = 1, 5 & 2 = 0 and 5 & 4 = 4: music on, court music off, effects on.
    // The store is read and not the members, because after a restart the members no longer hold
    // the values.
    const int saved = store.GetInt(SAVED_AUDIO_SETTINGS);
    _initialMusicSettings = (saved & MUSIC_BIT) != 0;
    _initialMusicCourt = (saved & MUSIC_COURT_BIT) != 0;
    _initialSfx = (saved & SFX_BIT) != 0;
    audio->SetAudioSettings(MUSIC, _initialMusicSettings);
    audio->SetAudioSettings(MUSIC_COURT, _initialMusicCourt);
    audio->SetAudioSettings(SFX, _initialSfx);
    // Deleted last, once the switches are set. While the key exists, SaveAndMuteAudio does not
    // save again, so a leftover key would bring back old choices after the next advert.
    store.DeleteKey(SAVED_AUDIO_SETTINGS);
}

// --- rewarded ---

bool AdManager::IsRewardedVideoAvailable(AdPlacementName placement) {
    // Answers false without asking the service when the device is offline, even if an advert was
    // loaded earlier.
    if (!Platform::Device::IsInternetReachable()) return false;
    AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "IsRewardedVideoAvailable");
    // The service knows placements by text, so the enum member's name has to equal the placement
    // name set up for the adverts.
    return service != nullptr && service->AllowShowRewardedVideo(std::string(Platform::EnumName(placement)));
}

void AdManager::LoadRewardedVideo() {
    if (AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "LoadRewardedVideo"))
        service->LoadRewardedVideo();
}

void AdManager::ShowRewardVideoAd(AdPlacementName placement, Callback onRewardedVideoSuccess,
                                  Callback onRewardedVideoClosed) {
    Platform::Log::Info("AdManager.ShowRewardVideoAd - AdPlacementName: {0}", Platform::EnumName(placement));
    // Stored before the checks, so a refused show replaces the callbacks of the previous advert
    // too.
    _onRewardedVideoSuccess = std::move(onRewardedVideoSuccess);
    _onRewardedVideoClosed = std::move(onRewardedVideoClosed);
    _activationState = AdActivationState::Enabled;
    // Refused: no callback runs and the state stays Enabled until the next advert event.
    if (!Platform::Device::IsInternetReachable()) return;
    // The conditions of IsRewardedVideoAvailable are tested again, because the connection or the
    // loaded advert may be gone since the caller asked.
    AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "ShowRewardVideoAd");
    if (service == nullptr || !service->AllowShowRewardedVideo(std::string(Platform::EnumName(placement))))
        return;
    BeginShow(ShownKind::Rewarded, placement);
}

void AdManager::OnRewardedVideoOpened(Core::KEventSender,
                                      const FrameworkAds::KAdServiceRewardedVideoOpenedEventArgs&) {
    OnFullScreenAdOpened();
}

// The success can come before or after the close. Before it, _onAdShowing is true, only the flag
// is set, and EndShow then chooses the success callback. After it, the callback runs from here.
void AdManager::OnRewardedVideoSuccess(Core::KEventSender,
                                       const FrameworkAds::KAdServiceRewardedVideoSuccessEventArgs&) {
    _isSuccess = true;
    _activationState = AdActivationState::Disabled;
    // Reported after the close: the closed callback has run already, the reward follows.
    if (!_onAdShowing) Run(_onRewardedVideoSuccess);
}

void AdManager::OnRewardedVideoClosed(Core::KEventSender,
                                      const FrameworkAds::KAdServiceRewardedVideoClosedEventArgs&) {
    Platform::Log::Info("[{0}] - {1} - {2}", Now(), OWNER, "OnRewardedVideoClosed");
    // A close of an advert this manager is not showing (one already ended by a display
    // failure) would run a second callback.
    if (_shownKind != ShownKind::Rewarded) return;
    // Whether the reward is paid depends on _isSuccess, which the success event has set if it came
    // first.
    EndShow();
}

void AdManager::OnRewardedVideoFailed(Core::KEventSender,
                                      const FrameworkAds::KAdServiceRewardedVideoFailedEventArgs&) {
    // Between the show and the open the failure is the display of this advert; otherwise it
    // is a load failure, which the adapter retries by itself.
    if (_shownKind != ShownKind::Rewarded || _opened) return;
    Platform::Log::Warning("[{0}]-[{1}]: the rewarded advert failed to display, it ends without reward",
                           Now(), OWNER);
    EndShow();
}

void AdManager::OnRewardedVideoStateChanged(
    Core::KEventSender, const FrameworkAds::KAdServiceRewardedVideoStateChangedEventArgs& e) {
    // Passes the service's change on as the manager's own event, so listeners need no access to
    // the service.
    RaiseRewardedAdStateChanged(e.Available);
}

void AdManager::OnRewardedVideoClicked(Core::KEventSender,
                                       const FrameworkAds::KAdServiceRewardedVideoClickedEventArgs& e) {
    // Clicks on other placements are not reported, because the event describes the free box advert
    // only.
    if (e.PlacementName != Platform::EnumName(AdPlacementName::FREE_BOX_OPEN_ONE_MORE)) return;
    Analytics::FirebaseAnalyticModule* firebase =
        Analytics::AnalyticService::Firebase(OWNER, "OnRewardedVideoClicked");
    if (firebase == nullptr) return;
    Analytics::FirebaseAnalyticEventData_FreeBoxAdClicked data;
    data.EventName = Analytics::FirebaseAnalyticEventName::FreeBoxAdClicked;
    // A missing manager does not stop the report. Its fields keep the data type's initial values,
    // and the rest is sent.
    if (auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "OnRewardedVideoClicked"))
        data.Level = level->Level();
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnRewardedVideoClicked")) {
        data.BalanceGem = currency->Gem().Value;
        data.BalanceGold = currency->Coin().Value;
    }
    firebase->FreeBoxAdClicked(data);
}

void AdManager::RaiseRewardedAdStateChanged(bool isAvailable) {
    RewardedAdStateChangedEventArgs args;
    args.IsAvailable = isAvailable;
    Extensions::KExtensions::Raise(OnRewardedAdStateChangedEvent, this, args);
}

// Runs the callback for the last rewarded advert's result, or nothing while an advert is showing.
// EndShow keeps the callbacks and the result, so a call after it runs the same callback once more.
void AdManager::CheckRewardedVideoResult() {
    if (_onAdShowing) return;
    Run(_isSuccess ? _onRewardedVideoSuccess : _onRewardedVideoClosed);
}

// --- interstitial ---

bool AdManager::AllowShowInterstitialVideo() {
    // This is the rule for whether the player should see interstitials at all.
    // ShowInterstitialVideo does not ask it, so the caller has to. A manager or configuration that
    // cannot be found answers false, which means no advert.
    constexpr const char* STEP = "AllowShowInterstitialVideo";
    const NoAdsManager* noAds = App::Need<App::AppManagerSlot::NoAds>(OWNER, STEP);
    if (noAds == nullptr) return false;
    // Either form of ad removal is enough: a reward that is active now or a purchase.
    if (noAds->IsNoAdsRewardActive() || noAds->GetNoAdsPurchasedState()) return false;

    const StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, STEP);
    if (stats == nullptr) return false;
    const auto* config = App::NeedData<App::ConfigRepositorySlot::AdConfig>(OWNER, STEP);
    if (config == nullptr) return false;
    // The limit itself already allows the advert. With MatchCount 10, a player with 9 matches gets
    // none and one with 10 passes this test.
    if (stats->Stats().CareerData.TotalMatchCount < config->InterstitialAdsConfig.MatchCount) return false;

    PlayerProfileManager* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, STEP);
    if (profile == nullptr) return false;
    // A player marked as valuable is spared interstitials, whatever the match count.
    return !profile->GetPlayerValuableState();
}

// Tells whether an interstitial could be shown at this moment, from the connection and the
// service. The player's own conditions are the matter of AllowShowInterstitialVideo.
bool AdManager::IsInterstitialVideoAvailable(AdPlacementName placement) {
    Platform::Log::Info("AdManager.IsInterstitialVideoAvailable");
    if (!Platform::Device::IsInternetReachable()) {
        Platform::Log::Info("AdManager.IsInterstitialVideoAvailable - No Internet");
        return false;
    }
    AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "IsInterstitialVideoAvailable");
    return service != nullptr && service->AllowShowInterstitial(std::string(Platform::EnumName(placement)));
}

void AdManager::ShowInterstitialVideo(AdPlacementName placement, Callback onInterstitialVideoSuccess,
                                      Callback onInterstitialVideoClosed) {
    Platform::Log::Info("[{0}] - AdManager.ShowInterstitialVideo - AdPlacementName: {1}", Now(),
                        Platform::EnumName(placement));
    _onInterstitialVideoSuccess = std::move(onInterstitialVideoSuccess);
    _onInterstitialVideoClosed = std::move(onInterstitialVideoClosed);
    _activationState = AdActivationState::Enabled;
    // As with rewarded adverts, a refusal returns without running a callback, and the state set
    // above stays Enabled. The caller must not wait for an answer in that case.
    if (!IsInterstitialVideoAvailable(placement)) return;
    BeginShow(ShownKind::Interstitial, placement);
}

// Only sends the request. The outcome arrives later as a ready or a load failure event.
void AdManager::LoadInterstitialVideo() {
    Platform::Log::Info("[{0}] - AdManager.LoadInterstitialVideo", Now());
    if (AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "LoadInterstitialVideo"))
        service->LoadInterstitial();
}

// The interstitial form of CheckRewardedVideoResult. Both read the same _isSuccess, so the result
// belongs to the full-screen advert started last, of whichever kind.
void AdManager::CheckInterstitialVideoResult() {
    if (_onAdShowing) return;
    Run(_isSuccess ? _onInterstitialVideoSuccess : _onInterstitialVideoClosed);
}

void AdManager::OnInterstitialOpened(Core::KEventSender,
                                     const FrameworkAds::KAdServiceInterstitialOpenedEventArgs&) {
    OnFullScreenAdOpened();
}

void AdManager::OnInterstitialClosed(Core::KEventSender,
                                     const FrameworkAds::KAdServiceInterstitialClosedEventArgs&) {
    // An interstitial that a display failure has already ended must not run its callback again.
    if (_shownKind != ShownKind::Interstitial) return;
    EndShow();
    // The advert just shown is used up, so the next one is requested. This comes after EndShow,
    // when the app is back and the callback has run.
    LoadInterstitialVideo();
}

// Works like OnRewardedVideoSuccess for the two orders of success and close, and also requests the
// next interstitial.
void AdManager::OnInterstitialShowSuccess(Core::KEventSender,
                                          const FrameworkAds::KAdServiceInterstitialSuccessEventArgs&) {
    _isSuccess = true;
    _activationState = AdActivationState::Disabled;
    if (!_onAdShowing) Run(_onInterstitialVideoSuccess);
    LoadInterstitialVideo();
}

void AdManager::OnInterstitialShowFail(Core::KEventSender,
                                       const FrameworkAds::KAdServiceInterstitialShowFailEventArgs&) {
    Platform::Log::Info("[{0}] - AdManager.OnInterstitialShowFail", Now());
    // The interstitial being shown will never open or close: it ends here.
    if (_shownKind == ShownKind::Interstitial && !_opened) EndShow();
}

// Nothing is started here: a loaded interstitial waits until a caller asks for it through
// ShowInterstitialVideo.
void AdManager::OnInterstitialReady(Core::KEventSender,
                                    const FrameworkAds::KAdServiceInterstitialReadyEventArgs&) {
    Platform::Log::Info("[{0}] - AdManager.OnInterstitialReady", Now());
}

// The failure is only logged, and this handler sends no new request.
void AdManager::OnInterstitialLoadFail(Core::KEventSender,
                                       const FrameworkAds::KAdServiceInterstitialLoadFailEventArgs&) {
    Platform::Log::Info("[{0}] - AdManager.OnInterstitialLoadFail", Now());
}

void AdManager::OnInterstitialClicked(Core::KEventSender,
                                      const FrameworkAds::KAdServiceInterstitialClickedEventArgs&) {
    Platform::Log::Info("[{0}] - AdManager.OnInterstitialClicked", Now());
}

// --- in-scene adverts ---

void AdManager::LoadEmbeddedAd() {
    LogStep("LoadEmbeddedAd");
    if (AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "LoadEmbeddedAd"))
        service->LoadEmbeddedAd();
}

// Asks the service's load check, not its show check. ShowEmbeddedAd relies on
// IsEmbeddedAdAvailable instead, which also needs a connection.
bool AdManager::AllowShowEmbeddedAd() {
    LogStep("AllowShowEmbeddedAd");
    AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "AllowShowEmbeddedAd");
    return service != nullptr && service->AllowLoadEmbeddedAd("");
}

bool AdManager::IsEmbeddedAdAvailable() {
    LogStep("IsEmbeddedAdAvailable");
    if (!Platform::Device::IsInternetReachable()) {
        LogStep("IsEmbeddedAdAvailable - No Internet");
        return false;
    }
    AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "IsEmbeddedAdAvailable");
    return service != nullptr && service->AllowShowEmbeddedAd("");
}

// An in-scene advert does not pass through BeginShow. The app keeps running, the audio stays on,
// and the state of a full-screen advert is not touched.
void AdManager::ShowEmbeddedAd(Callback onEmbeddedAdSuccess, Callback onEmbeddedAdClosed) {
    LogStep("ShowEmbeddedAd");
    _onEmbeddedAdSuccess = std::move(onEmbeddedAdSuccess);
    _onEmbeddedAdClosed = std::move(onEmbeddedAdClosed);
    // When nothing is available the method returns here, with the new callbacks already stored.
    if (!IsEmbeddedAdAvailable()) return;
    LogStep("IsEmbeddedAdAvailable: true");
    if (AdService* service = App::Need<App::ServiceSlot::Ad>(OWNER, "ShowEmbeddedAd"))
        service->ShowEmbeddedAd("");
}

void AdManager::OnEmbeddedAdReady(Core::KEventSender,
                                  const FrameworkAds::KAdServiceEmbeddedAdReadyEventArgs&) {
    LogStep("OnEmbeddedAdReady");
}

void AdManager::OnEmbeddedAdLoadFail(Core::KEventSender,
                                     const FrameworkAds::KAdServiceEmbeddedAdLoadFailEventArgs&) {
    LogStep("OnEmbeddedAdLoadFail");
}

void AdManager::OnEmbeddedAdShowFail(Core::KEventSender,
                                     const FrameworkAds::KAdServiceEmbeddedAdShowFailEventArgs&) {
    LogStep("OnEmbeddedAdShowFail");
}

void AdManager::OnEmbeddedAdSuccess(Core::KEventSender,
                                    const FrameworkAds::KAdServiceEmbeddedAdSuccessEventArgs&) {
    LogStep("OnEmbeddedAdSuccess");
}

// --- paid impressions ---

void AdManager::OnAdImpressionSuccess(Core::KEventSender,
                                      const FrameworkAds::KAdServiceAdImpressionSuccessEventArgs& e) {
    Platform::Log::Info("[{0}] - AdManager.OnAdImpressionSuccess", Now());
    using Infrastructure::Services::Ads::AdImpressionData;
    // The pointer form of any_cast gives null instead of throwing when the event holds another
    // type. Such an event is dropped without a report.
    const AdImpressionData* impression = std::any_cast<AdImpressionData>(&e.Data);
    if (impression == nullptr) return;
    Platform::Log::Info(
        "[{0}] - AdManager.OnAdImpressionSuccess: (AdFormat: {1}, AdPlatform: {2}, AdNetwork: {3}, Currency: "
        "{4}, "
        "Revenue: {5}, Placement: {6}, Precision: {7})",
        Now(), impression->AdFormat, impression->AdPlatform, impression->AdNetwork, impression->Currency,
        impression->Revenue, impression->Placement, impression->Precision);

    // Adjust and Firebase are served independently, so a missing Adjust module does not keep the
    // impression from Firebase.
    if (Analytics::AdjustAnalyticModule* adjust =
            Analytics::AnalyticService::Adjust(OWNER, "OnAdImpressionSuccess")) {
        Analytics::AdjustAdRevenueEventData revenue;
        revenue.Revenue = impression->Revenue;
        revenue.Placement = impression->Placement;
        revenue.Unit = impression->AdUnit;
        // AdNetwork is sent as Network to Adjust and as AdSource to Firebase. The revenue keeps
        // its currency in both: 0.01 in USD arrives as Revenue 0.01 and as Value 0.01, each with
        // USD beside it.
        revenue.Network = impression->AdNetwork;
        revenue.Currency = impression->Currency;
        adjust->AdRevenue(revenue);
    }

    Analytics::FirebaseAnalyticModule* firebase =
        Analytics::AnalyticService::Firebase(OWNER, "OnAdImpressionSuccess");
    if (firebase == nullptr) return;
    Analytics::FirebaseAnalyticEventData_AdImpression data;
    data.EventName = Analytics::FirebaseAnalyticEventName::AdImpression;
    // Format, platform and precision go to Firebase only; the Adjust data above is not given them.
    data.AdFormat = impression->AdFormat;
    data.AdPlatform = impression->AdPlatform;
    data.AdSource = impression->AdNetwork;
    data.AdUnitName = impression->AdUnit;
    data.Currency = impression->Currency;
    data.Value = impression->Revenue;
    data.Placement = impression->Placement;
    data.Precision = impression->Precision;
    firebase->AdImpression(data);
}

}  // namespace Tessaly::Swishvale::Application::Managers
