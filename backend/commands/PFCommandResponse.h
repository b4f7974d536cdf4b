#pragma once

#include <optional>
#include <string>

#include "framework/data/KJsonEnumName.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The outcome of the economy action a cloud function ran, as its envelope names it.
enum class PFCommandResponseState : int { Success = 1, Fail = 2 };
TESSALY_ENUM_NAMES(PFCommandResponseState, Success, Fail)

// Base of the reply records still written on the client's side (the "Data" of a cloud
// function's "responseResult"); any record with JSON fields reads as a reply.
struct PFCommandResponseData {
    PFCommandResponseData() = default;
    PFCommandResponseData(const PFCommandResponseData&) = default;
    PFCommandResponseData(PFCommandResponseData&&) = default;
    PFCommandResponseData& operator=(const PFCommandResponseData&) = default;
    PFCommandResponseData& operator=(PFCommandResponseData&&) = default;
    ~PFCommandResponseData() = default;

    TESSALY_JSON_FIELDS()
};

// A cloud function's reply envelope, the object under "responseResult":
// {"Status": "Success" | "Fail", "StatusCode": int, "StatusMessage": text, "Data": {...}}.
// Status 0 (no member of the enumeration) means the envelope named none.
template <typename TData>
struct PFCommandResponse {
    PFCommandResponseState Status{};
    int StatusCode = 0;
    // The server's message ("StatusMessage").
    std::string Message;
    // Absent when the envelope carries no "Data" (or carries null).
    std::optional<TData> Data;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Tessaly::Data::VisitEnumByName(visit, "Status", self.Status);
        visit("StatusCode", self.StatusCode);
        visit("StatusMessage", self.Message);
        visit("Data", self.Data);
    }
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
