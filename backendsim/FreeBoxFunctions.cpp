#include "backendsim/FreeBoxFunctions.h"

#include <cstdint>
#include <optional>
#include <string>

#include "backendsim/BackendService.h"
#include "backendsim/BoxRules.h"
#include "contracts/FreeBoxInitialize.h"
#include "contracts/FreeBoxRefreshTimer.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/time/DateTime.h"

namespace Tessaly::BackendSim {
namespace {

using InitializeContract = Swishvale::Contracts::FreeBoxInitialize;
using RefreshTimerContract = Swishvale::Contracts::FreeBoxRefreshTimer;
constexpr const char* FREE_BOX_DATA = "FreeBoxData";
constexpr std::int64_t MS_PER_SECOND = 1000;

struct Period {
    std::int64_t StartMs = 0;
    std::int64_t EndMs = 0;

    Platform::DateTime Start() const { return Platform::DateTime::FromUnixMs(StartMs); }
    Platform::DateTime End() const { return Platform::DateTime::FromUnixMs(EndMs); }
    // The stored record "FreeBoxData", the dates as the replies carry them.
    std::string StoredText() const {
        return Platform::JsonCodec::ToText(InitializeContract::Reply{Start(), End()});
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
    if (std::optional<Period> current = ReadPeriod(context)) {
        return CloudFunctionResult::Success(InitializeContract::Reply{current->Start(), current->End()},
                                            "The free box was initialised before");
    }
    const Period first{context.NowMs(), context.NowMs()};
    context.SetReadOnlyData(FREE_BOX_DATA, first.StoredText());
    return CloudFunctionResult::Success(InitializeContract::Reply{first.Start(), first.End()});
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
        return CloudFunctionResult::Success(
            RefreshTimerContract::Reply{false, current->Start(), current->End()},
            "The free box is not due yet");
    }
    const Period next{now, now + *duration * MS_PER_SECOND};
    context.SetReadOnlyData(FREE_BOX_DATA, next.StoredText());
    return CloudFunctionResult::Success(RefreshTimerContract::Reply{true, next.Start(), next.End()});
}

}  // namespace

void AddFreeBoxFunctions(BackendService& service) {
    service.RegisterFunction(InitializeContract::NAME, Initialize);
    service.RegisterFunction(RefreshTimerContract::NAME, RefreshTimer);
}

}  // namespace Tessaly::BackendSim
