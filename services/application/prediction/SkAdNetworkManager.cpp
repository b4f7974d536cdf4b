/*
 * Runs the tag requests from timer to stored answer. OnBuild creates the timers, OnRegister hooks
 * their restart events, and Init opens the session and starts the tag timer. Each restart of that
 * timer leads to GetLTVTag, which either stores the worthless tag directly or posts a JSON
 * request. The reply goes through OnGetLTVResult, which sorts it into success (analytics event,
 * then the stored tag) or failure (a log line). The app-state repository is where the tag is kept.
 */
#include "services/application/prediction/SkAdNetworkManager.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/AppConfig.h"
#include "app/AppStateDataRepository.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/numeric/Saturating.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* OWNER = "SkAdNetworkManager";
using Tessaly::Services::Timer::KTimer;
using AppStateRepository = Data::AppStateDataRepository;

}  // namespace

SkAdNetworkManager::SkAdNetworkManager() = default;
SkAdNetworkManager::~SkAdNetworkManager() = default;

// --- life cycle ---

void SkAdNetworkManager::OnBuild() {
    // Without the timer service both pointers stay null, which is why OnRegister and Init test
    // them before use.
    Infrastructure::Services::TimerService* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnBuild");
    if (timers == nullptr) return;
    _conversionValueTimer = timers->CreateTimer(CONVERSION_VALUE_TIMER_ID);
    _ltvTagTimer = timers->CreateTimer(LTV_TAG_TIMER_ID);
}

void SkAdNetworkManager::OnBegin() {
    Init();
}

void SkAdNetworkManager::OnRegister() {
    if (_ltvTagTimer)
        _subscriptions.Add(_ltvTagTimer->OnRestart, this, &SkAdNetworkManager::OnLTVTagTimerRestart);
    if (_conversionValueTimer)
        _subscriptions.Add(_conversionValueTimer->OnRestart, this,
                           &SkAdNetworkManager::OnConversionValueTimerRestart);
}

void SkAdNetworkManager::OnUnRegister() {
    // The handlers are bound to this object, so they must be detached before it goes away.
    _subscriptions.Clear();
}

void SkAdNetworkManager::Init() {
    // If the app state is not loaded, the session is not counted and no request is made here, but
    // the tag timer below still starts.
    AppStateRepository* repository = App::NeedLoaded<App::RepositorySlot::AppState>(OWNER, "Init");
    if (repository != nullptr) {
        Data::AppStateData& appState = repository->DataCollection()->AppStateData;
        // Kept in memory; saved with the repository's next save.
        Platform::Saturating::Increase(appState.SessionCount);
        _skAdNetworkInfoData = appState.SkAdNetworkInfoData;
        if (!_skAdNetworkInfoData) {
            // The install's first session: the first request waits for the timer.
            _isFirstSession = true;
            Data::SkAdNetworkInfoData record;
            record.ConversionValue = 0;
            record.LastUpdateTime = Platform::DateTime::UtcNow();
            record.LTVTag = AppStateRepository::LTV_TAG_WORTHLESS;
            _skAdNetworkInfoData = record;
            appState.SkAdNetworkInfoData = record;
            // With this record stored, the next launch takes the other branch and asks at once.
            // The save also writes the session count raised above, since both belong to the same
            // collection.
            repository->Save();
        } else {
            GetLTVTag();
        }
    }
    if (_ltvTagTimer)
        _ltvTagTimer->StartTimer(LTV_TAG_TRACE_TIMER_DURATION, LTV_TAG_TRACE_TIMER_DURATION, true);
    else
        Core::Missing(OWNER, "Init", "SkAdNetworkManager_LTVTagTimer");
}

void SkAdNetworkManager::OnLTVTagTimerRestart(KTimer&, float) {
    GetLTVTag();
}

void SkAdNetworkManager::OnConversionValueTimerRestart(KTimer& timer, float) {
    timer.StopTimer(true);
}

// --- the tag ---

bool SkAdNetworkManager::AllowGetLTVTag() const {
    // A false answer is not neutral: GetLTVTag turns it into a stored worthless tag, and that
    // includes a profile that is not loaded.
    const auto* profile = App::NeedData<App::RepositorySlot::PlayerProfile>(OWNER, "AllowGetLTVTag");
    if (profile == nullptr) return false;
    const std::string& countryCode = profile->PlayerProfileData.CountryCode;
    if (countryCode.empty()) return false;
    // Without the title data no country is listed.
    const auto& skad = Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData;
    // The null test must come first, as it guards the list access. Codes are compared exactly:
    // with "US" listed, "us" is refused.
    return skad != nullptr && std::ranges::find(skad->LTVRequestIncludedCountryCodes, countryCode) !=
                                  skad->LTVRequestIncludedCountryCodes.end();
}

void SkAdNetworkManager::SetLTVTag(const std::string& tag) {
    if (AppStateRepository* repository = App::NeedLoaded<App::RepositorySlot::AppState>(OWNER, "SetLTVTag"))
        repository->SetLTVTag(tag);
}

// Missing sources do not stop the request: without the Firebase module the user id is sent as an
// empty string, and without the title data the prediction id is 0.
std::string SkAdNetworkManager::GetLTVRequestData() const {
    std::string userPseudoId;
    if (auto* firebase =
            Infrastructure::Services::Analytics::AnalyticService::Firebase(OWNER, "GetLTVRequestData"))
        userPseudoId = firebase->UserPseudoId();
    const auto& skad = Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData;
    // The ordered variant keeps the keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json body;
    body["user_pseudo_id"] = userPseudoId;
    body["x-api-key"] = App::AppConfig::Current().AppNavaPredictionSecretKey;
    body["tag"] = LTV_TAG;
    body["firstSession"] = _isFirstSession;
    body["prediction_id"] = skad != nullptr ? skad->PredictionId_Android : 0;
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default would throw.
    // The indent of -1 keeps the text on one line.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SkAdNetworkManager::GetLTVTag() {
    Platform::Log::Info("GetLTV");
    if (!AllowGetLTVTag()) {
        SetLTVTag(AppStateRepository::LTV_TAG_WORTHLESS);
        return;
    }
    // Taken before sending and carried to the analytics event, so the event reports when the
    // question was asked, not when the answer came.
    const std::int64_t requestTime = Platform::DateTime::UtcNow().ToUnixMs();
    Platform::HttpRequest request;
    request.Url = App::AppConfig::Current().AppNavaPredictionUrl;
    request.Headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}};
    request.Body = GetLTVRequestData();
    request.TimeoutSeconds = REQUEST_TIMEOUT_SECONDS;
    // The lambda captures only the time, by value, and calls a static handler, so it needs no
    // living manager.
    Platform::HttpClient::Post(
        request, [requestTime](const Platform::HttpResult& result) { OnGetLTVResult(result, requestTime); });
}

void SkAdNetworkManager::OnGetLTVResult(const Platform::HttpResult& result, std::int64_t requestTime) {
    // The error text is read only when there was no reply, and the status only when there was one;
    // a 503 gives "HTTP status 503".
    if (!result.Replied() || !result.SuccessStatus()) {
        const std::string error =
            result.Replied() ? "HTTP status " + std::to_string(result.Status) : *result.Error;
        Platform::Log::Info("{0}: GetLTVRoutine: Error: {1}", OWNER, error);
        return OnGetLTVTagFail(error);
    }
    // Unparsable text and a missing tag are thrown to the catch below, so they share one failure
    // path. An exception leaving OnGetLTVTagSuccess ends there too, after the success line was
    // logged.
    try {
        GetLTVTagResponseData reply;
        if (auto error = Platform::JsonCodec::FromText(result.Body, reply))
            throw std::runtime_error(error->Text());
        // Without a tag the reply says nothing: a stored "Valuable" is kept.
        if (!reply.tag) throw std::runtime_error("the reply carries no text \"tag\"");
        Platform::Log::Info("{0}: GetLTVRoutine: Success\nResponse: {1}", OWNER,
                            reply.requestResultMessage.value_or(""));
        OnGetLTVTagSuccess(reply, requestTime);
    } catch (const std::exception& e) {
        Platform::Log::Info("{0}: GetLTVRoutine: Catch: {1}", OWNER, e.what());
        OnGetLTVTagFail(e.what());
    }
}

void SkAdNetworkManager::OnGetLTVTagSuccess(const GetLTVTagResponseData& reply, std::int64_t requestTime) {
    if (auto* firebase =
            Infrastructure::Services::Analytics::AnalyticService::Firebase(OWNER, "OnGetLTVTagSuccess")) {
        Infrastructure::Services::Analytics::FirebaseAnalyticEventData_AppNavaPredictionResponse data;
        data.ModelName = LTV_TAG;
        // Dereferenced without a test here and below: the caller must have checked that the tag is
        // present, as OnGetLTVResult does.
        data.Value = *reply.tag;
        data.RequestTime = requestTime;
        firebase->AppPredictionResponse(data);
    }
    // Independent of the analytics step: the tag is stored even without Firebase, and the event is
    // sent even if the repository is not loaded.
    if (AppStateRepository* repository =
            App::NeedLoaded<App::RepositorySlot::AppState>(OWNER, "OnGetLTVTagSuccess"))
        repository->SetLTVTag(*reply.tag);
}

// Only logs, with no retry of its own; the next attempt comes with the next timer restart or
// another GetLTVTag call.
void SkAdNetworkManager::OnGetLTVTagFail(const std::string& message) {
    Platform::Log::Error("[{0}] - GetLTVFromAppNava: Error: {1}", OWNER, message);
}

}  // namespace Tessaly::Swishvale::Application::Managers
