#include "backendsim/FreeBoxFunctions.h"

#include <cstdint>
#include <optional>
#include <string>

#include "backendsim/BackendService.h"
#include "backendsim/BoxRules.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

namespace Tessaly::BackendSim {
namespace {

constexpr const char* INITIALIZE = "FreeBoxAction_Initialize_v2";
constexpr const char* REFRESH_TIMER = "FreeBoxAction_RefreshTimer_v2";
constexpr const char* FREE_BOX_DATA = "FreeBoxData";
constexpr std::int64_t MS_PER_SECOND = 1000;

struct Period {
    std::int64_t StartMs = 0;
    std::int64_t EndMs = 0;

    Json ToJson() const {
        return {{"StartDate", Platform::DateTime::FromUnixMs(StartMs).ToIso8601()},
                {"EndDate", Platform::DateTime::FromUnixMs(EndMs).ToIso8601()}};
    }
};

// The player's current period; nothing before the first. A record that does not read (the
// server wrote it) is logged and counts as none, so the player is not locked out for good.
std::optional<Period> ReadPeriod(CloudFunctionContext& context) {
    std::optional<std::string> text = context.ReadOnlyData(FREE_BOX_DATA);
    if (!text) return std::nullopt;
    const Json json = Json::parse(*text, nullptr, false);
    auto date = [&json](const char* key) -> std::optional<std::int64_t> {
        const Json value = json.is_object() ? json.value(key, Json()) : Json();
        if (!value.is_string()) return std::nullopt;
        std::optional<Platform::DateTime> parsed = Platform::DateTime::ParseIso8601(value.get<std::string>());
        if (!parsed) return std::nullopt;
        return parsed->ToUnixMs();
    };
    std::optional<std::int64_t> start = date("StartDate");
    std::optional<std::int64_t> end = date("EndDate");
    if (!start || !end) {
        Platform::Log::Warning("[FreeBoxFunctions] - ReadPeriod: unreadable {0}; a new period may start",
                               FREE_BOX_DATA);
        return std::nullopt;
    }
    return Period{*start, *end};
}

// The first period, both dates now, so the first free box is due at once. A player with a
// period already (a second device, a reinstall, a retry) keeps it unchanged.
CloudFunctionResult Initialize(CloudFunctionContext& context, const Json&) {
    if (std::optional<Period> current = ReadPeriod(context))
        return CloudFunctionResult::Success(current->ToJson(), "The free box was initialised before");
    const Period first{context.NowMs(), context.NowMs()};
    context.SetReadOnlyData(FREE_BOX_DATA, first.ToJson().dump());
    return CloudFunctionResult::Success(first.ToJson());
}

CloudFunctionResult RefreshTimer(CloudFunctionContext& context, const Json&) {
    std::optional<BoxRules> rules = BoxRules::Read(context);
    std::optional<std::int64_t> duration = rules ? rules->FreeBoxDurationSeconds() : std::nullopt;
    if (!duration) {
        return CloudFunctionResult::Fail(CloudFunctionStatus::SERVER_ERROR,
                                         "The free box's period is not configured");
    }
    const std::int64_t now = context.NowMs();
    if (std::optional<Period> current = ReadPeriod(context); current && now < current->EndMs) {
        Json reply = current->ToJson();
        reply["IsSuccess"] = false;
        return CloudFunctionResult::Success(std::move(reply), "The free box is not due yet");
    }
    const Period next{now, now + *duration * MS_PER_SECOND};
    context.SetReadOnlyData(FREE_BOX_DATA, next.ToJson().dump());
    Json reply = next.ToJson();
    reply["IsSuccess"] = true;
    return CloudFunctionResult::Success(std::move(reply));
}

}  // namespace

void AddFreeBoxFunctions(BackendService& service) {
    service.RegisterFunction(INITIALIZE, Initialize);
    service.RegisterFunction(REFRESH_TIMER, RefreshTimer);
}

}  // namespace Tessaly::BackendSim
