#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "backendsim/CloudFunction.h"
#include "platform/json/Json.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::BackendSim {

// Reads a cloud function's parameter object and checks every value: presence, JSON type,
// range and allowed names. The first problem is kept; later reads answer their fallback, so
// a function reads everything it needs and then asks Ok() once:
//
//     FunctionParameters in(parameters);
//     std::string id = in.Text("ItemInstanceId");
//     std::string type = in.OneOf("InventoryItemType", {"Box"});
//     if (!in.Ok()) return in.Fail();
//
// Texts must be non-empty unless said otherwise. Whole numbers must be JSON integers (1.0 and
// "1" are refused); null counts as absent.
class FunctionParameters {
public:
    explicit FunctionParameters(const Json& parameters);

    std::string Text(std::string_view key, bool allowEmpty = false);
    std::optional<std::string> OptionalText(std::string_view key, bool allowEmpty = false);
    // A text that is one of `allowed` (exactly, case counts).
    std::string OneOf(std::string_view key, std::initializer_list<std::string_view> allowed);
    std::int64_t Int(std::string_view key, std::int64_t min = std::numeric_limits<int>::min(),
                     std::int64_t max = std::numeric_limits<int>::max());
    std::optional<std::int64_t> OptionalInt(std::string_view key,
                                            std::int64_t min = std::numeric_limits<int>::min(),
                                            std::int64_t max = std::numeric_limits<int>::max());
    bool Bool(std::string_view key);
    std::optional<bool> OptionalBool(std::string_view key);
    // The array or object as it stands (null when absent and refused), for the caller to walk.
    const Json& Array(std::string_view key);
    const Json& Object(std::string_view key);

    // The parameters as a function's request record (its contract's Request), read by the
    // codec after the checks above: a value the codec refuses is the problem
    // ("VirtualCurrencies[0].Amount: expected a whole number, found string").
    template <typename TRequest>
    TRequest Read() {
        TRequest request{};
        if (_problem) return request;
        if (std::optional<Platform::JsonReadError> error =
                Platform::JsonCodec::FromJson(_parameters, request))
            _problem = error->Text();
        return request;
    }

    bool Ok() const { return !_problem.has_value(); }
    // "ItemInstanceId: missing", ...; empty while Ok.
    std::string Problem() const { return _problem.value_or(""); }
    // The Fail answer for the first problem (BAD_PARAMETERS).
    CloudFunctionResult Fail() const;

private:
    const Json* Find(std::string_view key, bool required);
    void Refuse(std::string_view key, const std::string& reason);

    const Json& _parameters;
    std::optional<std::string> _problem;
};

}  // namespace Tessaly::BackendSim
