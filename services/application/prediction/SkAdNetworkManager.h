#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/KManager.h"
#include "platform/core/Subscriptions.h"
#include "platform/http/HttpRequest.h"
#include "platform/json/JsonCodec.h"
#include "common/SkAdNetworkInfoData.h"

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Application::Managers {

// The prediction service's reply. Absent members keep these defaults.
struct GetLTVTagResponseData {
    int requestResult = 0;
    std::optional<std::string> requestResultMessage;
    std::optional<std::string> tag;
    TESSALY_JSON_FIELDS(requestResult, requestResultMessage, tag)
};

// Asks the outside prediction service how much the player is likely to be worth and keeps
// its short answer, the lifetime-value tag, in the app-state data ("Worthless" until the
// service says otherwise); `SkAdNetwork` of the app manager container. It also counts the
// app's sessions.
//
// The service is asked at launch (from the second session of the install on; the first
// session waits) and every LTV_TAG_TRACE_TIMER_DURATION seconds of foreground time, and by
// GetLTVTag callers. A player whose profile has no country, or one the "SKADConfig" title
// data does not list, is never sent: the tag becomes "Worthless" at once. Requests are not
// serialised; the last reply to arrive sets the tag. A reply is handled even when the
// manager has gone meanwhile (it reaches the repository and the analytics through their
// containers).
//
// A request fails without touching the tag when it gets no reply within
// REQUEST_TIMEOUT_SECONDS, a status outside 2xx, or a reply without a text "tag"; only a
// successful reply sends the analytics event "Prediction". The secret key goes only into the
// request's body: it is never logged.
class SkAdNetworkManager : public Core::Managers::KManager {
public:
    static constexpr const char* CONVERSION_VALUE_TIMER_ID = "SkAdNetworkManager_ConversionValueTimer";
    static constexpr const char* LTV_TAG_TIMER_ID = "SkAdNetworkManager_LTVTagTimer";
    // The service's model the tag comes from.
    static constexpr const char* LTV_TAG = "ltv2";
    // Seconds of foreground time between two requests.
    static constexpr float LTV_TAG_TRACE_TIMER_DURATION = 180.0f;
    // Seconds a request may wait for its reply.
    static constexpr double REQUEST_TIMEOUT_SECONDS = 15.0;

    SkAdNetworkManager();
    ~SkAdNetworkManager() override;

    // Asks the service now, or stores "Worthless" when the player may not be asked.
    void GetLTVTag();
    // The profile's country code is set and listed in LTVRequestIncludedCountryCodes.
    bool AllowGetLTVTag() const;
    // Stores the tag in the app-state data and saves it.
    void SetLTVTag(const std::string& tag);

    // During the first session of the install (no stored record at launch).
    bool IsFirstSession() const { return _isFirstSession; }
    // The request body: "user_pseudo_id", "x-api-key", "tag", "firstSession",
    // "prediction_id", in this order.
    std::string GetLTVRequestData() const;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    void Init();
    void OnLTVTagTimerRestart(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    void OnConversionValueTimerRestart(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    // The reply's handling; static, so that a reply after the manager's end still counts.
    static void OnGetLTVResult(const Platform::HttpResult& result, std::int64_t requestTime);
    static void OnGetLTVTagSuccess(const GetLTVTagResponseData& reply, std::int64_t requestTime);
    static void OnGetLTVTagFail(const std::string& message);

    std::shared_ptr<Tessaly::Services::Timer::KTimer> _conversionValueTimer;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _ltvTagTimer;
    Platform::Subscriptions _subscriptions;
    std::optional<Data::SkAdNetworkInfoData> _skAdNetworkInfoData;
    bool _isFirstSession = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
