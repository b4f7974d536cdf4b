/*
 * Gives records their JSON text form; the formatting affects output only, while the settings serve
 * reading and writing alike.
 */
#include "framework/data/KDataConverterJson.h"

#include "platform/json/Json.h"

namespace Tessaly::Data {

const Platform::JsonOptions& KDataConverterJson::Options() const {
    // Options returns a reference, so the fallback for a null _settings must be static to outlive
    // the call.
    static const Platform::JsonOptions noSettings;
    return _settings ? _settings->Options() : noSettings;
}

std::string KDataConverterJson::OnSerialize(const Platform::Json& value) const {
    return Platform::DumpJson(value, _formatting == KJsonFormatting::Indented ? 2 : -1);
}

std::optional<Platform::Json> KDataConverterJson::OnDeserialize(std::string_view text,
                                                                std::string& detail) const {
    return Platform::ParseJson(text, &detail);
}

}  // namespace Tessaly::Data
