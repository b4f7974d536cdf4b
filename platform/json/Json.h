#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Tessaly::Platform {

// The one JSON value type of the game (nlohmann::json). Objects keep their members sorted
// by name; member order carries no meaning in any of the game's files.
using Json = nlohmann::json;

// The game's JSON shape check: false for an empty or blank text; the trimmed text must begin
// with "{" and end with "}" or begin with "[" and end with "]", and parse. A parse failure
// is logged at info level with the reader's message.
bool IsValidJson(std::string_view text);

// The text as JSON, or nothing; on failure `error` (when given) receives the reader's message.
// Never throws.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact text (indent -1) or indented; invalid UTF-8 in strings is replaced, never thrown.
std::string DumpJson(const Json& json, int indent = -1);

}  // namespace Tessaly::Platform
