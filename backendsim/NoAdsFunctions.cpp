#include "backendsim/NoAdsFunctions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/BackendService.h"
#include "backendsim/MatchmakingFunctions.h"
#include "contracts/GiveNoAdsReward.h"
#include "contracts/InitializeNoAdsReward.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::BackendSim {
namespace {

using GiveContract = Swishvale::Contracts::GiveNoAdsReward;
using InitializeContract = Swishvale::Contracts::InitializeNoAdsReward;
constexpr const char* NO_ADS_REWARD_DATA = "NoAdsRewardData";
constexpr const char* AD_CONFIG = "AdConfig_v3";
constexpr const char* SKAD_CONFIG = "SKADConfig";
constexpr std::int64_t MS_PER_SECOND = 1000;

// The player's period as the replies carry it and the internal data "NoAdsRewardData" keeps
// it; before the first give, not given with the default dates.
using NoAdsPeriod = GiveContract::Reply;

// The stored period; none before the first give. A record that does not read (the server
// wrote it) is logged and counts as none.
std::optional<NoAdsPeriod> ReadPeriod(CloudFunctionContext& context) {
    std::optional<std::string> text = context.InternalData(NO_ADS_REWARD_DATA);
    if (!text) return std::nullopt;
    const Json json = Json::parse(*text, nullptr, false);
    auto date = [&json](const char* key) -> std::optional<Platform::DateTime> {
        const Json value = json.is_object() ? json.value(key, Json()) : Json();
        return value.is_string() ? Platform::DateTime::ParseIso8601(value.get<std::string>()) : std::nullopt;
    };
    const Json given = json.is_object() ? json.value("NoAdsRewardGiven", Json()) : Json();
    std::optional<Platform::DateTime> start = date("StartDate");
    std::optional<Platform::DateTime> end = date("EndDate");
    if (!given.is_boolean() || !start || !end) {
        Platform::Log::Warning("[NoAdsFunctions] - ReadPeriod: unreadable {0}", NO_ADS_REWARD_DATA);
        return std::nullopt;
    }
    return NoAdsPeriod{given.get<bool>(), *start, *end};
}

// NoAdsConfig.Duration of "AdConfig_v3" in seconds; none when missing or not above 0.
std::optional<std::int64_t> DurationSeconds(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(AD_CONFIG);
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    const Json noAds = config.is_object() ? config.value("NoAdsConfig", Json()) : Json();
    const Json duration = noAds.is_object() ? noAds.value("Duration", Json()) : Json();
    if (!duration.is_number_integer() || duration.get<std::int64_t>() <= 0) return std::nullopt;
    return duration.get<std::int64_t>();
}

// Who may have the period, from the server's title data: at least MatchCount matches
// ("InterstitialAdsConfig" of "AdConfig_v3") and a country listed in "SKADConfig" (either of
// its two lists), the same facts the device offers the period by.
struct Eligibility {
    std::int64_t MatchCount = 0;
    std::vector<std::string> CountryCodes;
};

// Nothing when either title data is missing or does not read.
std::optional<Eligibility> ReadEligibility(const CloudFunctionContext& context) {
    auto parse = [&context](const char* key) {
        std::optional<std::string> text = context.TitleData(key);
        return text ? Json::parse(*text, nullptr, false) : Json();
    };
    const Json ads = parse(AD_CONFIG);
    const Json interstitial = ads.is_object() ? ads.value("InterstitialAdsConfig", Json()) : Json();
    const Json matches = interstitial.is_object() ? interstitial.value("MatchCount", Json()) : Json();
    if (!matches.is_number_integer() || matches.get<std::int64_t>() < 0) return std::nullopt;
    Eligibility eligibility{matches.get<std::int64_t>(), {}};

    const Json skad = parse(SKAD_CONFIG);
    if (!skad.is_object()) return std::nullopt;
    for (const char* list : {"LTVRequestIncludedCountryCodes", "RegularInterstitialIncludedAdCountryCodes"}) {
        // A list left out lists no country, as on the device.
        const Json codes = skad.value(list, Json::array());
        if (!codes.is_array()) return std::nullopt;
        for (const Json& code : codes) {
            if (!code.is_string()) return std::nullopt;
            eligibility.CountryCodes.push_back(code.get<std::string>());
        }
    }
    return eligibility;
}

// The one period of the player: started at the first call of an eligible player (Fail 403
// for anyone else: too few matches of the server's own records, or a country not listed),
// kept unchanged afterwards.
CloudFunctionResult Give(CloudFunctionContext& context, const Json&) {
    if (std::optional<NoAdsPeriod> stored = ReadPeriod(context); stored && stored->NoAdsRewardGiven)
        return CloudFunctionResult::Success(*stored, "The no-ads reward was given before");
    std::optional<std::int64_t> duration = DurationSeconds(context);
    std::optional<Eligibility> eligibility = ReadEligibility(context);
    if (!duration || !eligibility) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                         duration ? "The no-ads reward's players are not configured"
                                                  : "The no-ads reward's duration is not configured");
    }
    const std::int64_t matches = RecordedMatchEntries(context);
    if (matches < eligibility->MatchCount) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The no-ads reward needs " +
                                             std::to_string(eligibility->MatchCount) + " matches, " +
                                             std::to_string(matches) + " were played");
    }
    const std::string& country = context.Caller().CountryCode;
    if (std::ranges::find(eligibility->CountryCodes, country) == eligibility->CountryCodes.end()) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::NOT_ALLOWED,
                                         "The no-ads reward is not offered in \"" + country + "\"");
    }
    const std::int64_t now = context.NowMs();
    const NoAdsPeriod period{true, Platform::DateTime::FromUnixMs(now),
                             Platform::DateTime::FromUnixMs(now + *duration * MS_PER_SECOND)};
    context.SetInternalData(NO_ADS_REWARD_DATA, Platform::JsonCodec::ToText(period));
    return CloudFunctionResult::Success(period);
}

CloudFunctionResult Initialize(CloudFunctionContext& context, const Json&) {
    const NoAdsPeriod period = ReadPeriod(context).value_or(NoAdsPeriod{});
    return CloudFunctionResult::Success(
        InitializeContract::Reply{period.NoAdsRewardGiven, period.StartDate, period.EndDate});
}

}  // namespace

void AddNoAdsFunctions(BackendService& service) {
    service.RegisterFunction(InitializeContract::NAME, Initialize);
    service.RegisterFunction(GiveContract::NAME, Give);
}

}  // namespace Tessaly::BackendSim
