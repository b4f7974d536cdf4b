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
