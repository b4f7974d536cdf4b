/*
 * Wraps nlohmann parsing and dumping so that malformed text comes back as an empty result;
 * IsValidJson tests the outer brackets before it pays for a full parse through ParseJson.
 */
#include "platform/json/Json.h"

#include "platform/core/Log.h"

namespace Tessaly::Platform {
namespace {

bool IsBlank(char c) {
    // JSON's own whitespace lacks \f and \v, so ParseJson accepts these around a value only once
    // they are trimmed.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        // Written only on failure; after a success the caller's string keeps its old content.
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

bool IsValidJson(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin == end) return false;
    const std::string_view trimmed = text.substr(begin, end - begin);
    const bool object = trimmed.front() == '{' && trimmed.back() == '}';
    const bool array = trimmed.front() == '[' && trimmed.back() == ']';
    // A bare scalar such as 12 parses as JSON but stops here, unlogged.
    if (!object && !array) return false;
    std::string error;
    if (ParseJson(trimmed, &error)) return true;
    Log::Info("[Json] - IsValidJson: {0}", error);
    return false;
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Tessaly::Platform
