/*
 * Puts a fixed layer between the converter interface and a concrete text format. The interface's
 * Serialize and Deserialize templates reach the protected hooks through final overrides, so a
 * format can change the hooks but not the route to them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/IKDataConverter.h"

namespace Tessaly::Data {

// Base of the converters: each operation only calls its hook.
class KDataConverter : public IKDataConverter {
public:
    std::string GetExtension() const final { return OnGetExtension(); }

protected:
    std::string SerializeValue(const Platform::Json& value) const final { return OnSerialize(value); }
    std::optional<Platform::Json> DeserializeValue(std::string_view text, std::string& detail) const final {
        return OnDeserialize(text, detail);
    }

    virtual std::string OnSerialize(const Platform::Json& value) const = 0;
    // When this returns nothing, Deserialize copies `detail` into the failure it reports, so fill
    // it first.
    virtual std::optional<Platform::Json> OnDeserialize(std::string_view text, std::string& detail) const = 0;
    virtual std::string OnGetExtension() const = 0;
};

}  // namespace Tessaly::Data
