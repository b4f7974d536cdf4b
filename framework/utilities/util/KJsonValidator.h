#pragma once

#include <string_view>

#include "platform/json/Json.h"

namespace Tessaly::Util {

// The shape check the cloud-save reader and writer run on JSON texts.
class KJsonValidator {
public:
    KJsonValidator() = delete;

    // False for an empty or blank text. The text, trimmed of blanks, must begin with "{"
    // and end with "}", or begin with "[" and end with "]" (else false without parsing),
    // and parse; a parse failure is logged at info level with the reader's message.
    static bool IsValidJson(std::string_view text) { return Platform::IsValidJson(text); }
};

}  // namespace Tessaly::Util
