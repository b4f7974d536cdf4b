/*
 * Checks a function's parameters and hands them out by type. Each typed read goes through Find,
 * which answers null once a problem is held, so after the first failure the later reads fall
 * through to their fallbacks without looking. The required readers first test presence and then
 * leave the type and range checks to their optional twin. Fail turns the held problem into the
 * function's answer.
 */
#include "backendsim/FunctionParameters.h"

namespace Tessaly::BackendSim {
namespace {

// Array and Object return references, so their fallback has to outlive the call. Walking this null
// value yields no elements, so a loop that runs before Ok() is asked simply does nothing.
const Json NULL_JSON;

}  // namespace

// Keeps a reference, not a copy: the JSON must outlive this reader and whatever Array or Object
// handed out.
FunctionParameters::FunctionParameters(const Json& parameters) : _parameters(parameters) {
    if (!_parameters.is_object()) _problem = "the parameters are not an object";
}

// Null means absent, JSON null or an earlier problem; callers need not tell these apart, as the
// problem is already recorded where one applies.
const Json* FunctionParameters::Find(std::string_view key, bool required) {
    if (_problem) return nullptr;
    auto it = _parameters.find(key);
    if (it == _parameters.end() || it->is_null()) {
        if (required) Refuse(key, "missing");
        return nullptr;
    }
    return &*it;
}

void FunctionParameters::Refuse(std::string_view key, const std::string& reason) {
    if (!_problem) _problem = std::string(key) + ": " + reason;
}

std::optional<std::string> FunctionParameters::OptionalText(std::string_view key, bool allowEmpty) {
    const Json* value = Find(key, false);
    if (!value) return std::nullopt;
    if (!value->is_string()) {
        Refuse(key, "expected a text");
        return std::nullopt;
    }
    // get_ref looks at the text without copying it, but throws on another type, so the string
    // check has to come first.
    if (!allowEmpty && value->get_ref<const std::string&>().empty()) {
        Refuse(key, "must not be empty");
        return std::nullopt;
    }
    return value->get<std::string>();
}

// The first lookup is there to record "missing", which OptionalText would pass over in silence.
std::string FunctionParameters::Text(std::string_view key, bool allowEmpty) {
    if (!Find(key, true)) return {};
    return OptionalText(key, allowEmpty).value_or("");
}

std::string FunctionParameters::OneOf(std::string_view key, std::initializer_list<std::string_view> allowed) {
    std::string text = Text(key);
    // Without this stop, the fallback "" of a failed read would be compared with the allowed
    // names.
    if (!Ok()) return {};
    for (std::string_view name : allowed) {
        if (text == name) return text;
    }
    Refuse(key, "unknown value \"" + text + "\"");
    return {};
}

std::optional<std::int64_t> FunctionParameters::OptionalInt(std::string_view key, std::int64_t min,
                                                            std::int64_t max) {
    const Json* value = Find(key, false);
    if (!value) return std::nullopt;
    if (!value->is_number_integer()) {
        Refuse(key, "expected a whole number");
        return std::nullopt;
    }
    // Checked before the signed read below, which would turn 18446744073709551615 into -1 and
    // could let it pass a range that holds -1.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        Refuse(key, "out of range");
        return std::nullopt;
    }
    const std::int64_t number = value->get<std::int64_t>();
    // Both ends count as inside: with 0..4, 4 is accepted and 5 is refused.
    if (number < min || number > max) {
        Refuse(key, "out of range " + std::to_string(min) + ".." + std::to_string(max));
        return std::nullopt;
    }
    return number;
}

// The fallback 0 may lie outside min..max, for example with a min of 1, so the number means
// something only after Ok().
std::int64_t FunctionParameters::Int(std::string_view key, std::int64_t min, std::int64_t max) {
    if (!Find(key, true)) return 0;
    return OptionalInt(key, min, max).value_or(0);
}

std::optional<bool> FunctionParameters::OptionalBool(std::string_view key) {
    const Json* value = Find(key, false);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) {
        Refuse(key, "expected true or false");
        return std::nullopt;
    }
    return value->get<bool>();
}

bool FunctionParameters::Bool(std::string_view key) {
    if (!Find(key, true)) return false;
    return OptionalBool(key).value_or(false);
}

const Json& FunctionParameters::Array(std::string_view key) {
    const Json* value = Find(key, true);
    if (!value) return NULL_JSON;
    if (!value->is_array()) {
        Refuse(key, "expected a list");
        return NULL_JSON;
    }
    return *value;
}

const Json& FunctionParameters::Object(std::string_view key) {
    const Json* value = Find(key, true);
    if (!value) return NULL_JSON;
    if (!value->is_object()) {
        Refuse(key, "expected an object");
        return NULL_JSON;
    }
    return *value;
}

CloudFunctionResult FunctionParameters::Fail() const {
    return CloudFunctionResult::Fail(CloudFunctionStatus::BAD_PARAMETERS,
                                     "Bad parameters: " + _problem.value_or("unknown problem"));
}

}  // namespace Tessaly::BackendSim
