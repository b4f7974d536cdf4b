#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/data/KDataConvertResult.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Data {

// Turns a record into text and back. The typed entry points are generic over the record
// (any class that declares its fields for the platform's JsonCodec); a concrete converter
// only decides the text form of the JSON value and the settings records are read with.
class IKDataConverter {
public:
    virtual ~IKDataConverter() = default;

    // The record's text. Cannot fail: every record declares its fields.
    template <typename T>
    std::string Serialize(const T& object) const {
        return SerializeValue(Platform::JsonCodec::Write(object, Options()));
    }

    // A new record read from the text, or "Data DeSerialization Fail!" when the text is not
    // JSON or a member has the wrong type. Never throws.
    template <typename T>
    KDataConvertResult<T> Deserialize(std::string_view text) const {
        KDataConvertResult<T> result;
        std::string detail;
        std::optional<Platform::Json> json = DeserializeValue(text, detail);
        if (!json) {
            result.Failure = DataConvertDeSerializeFailException{.Detail = detail};
            return result;
        }
        auto value = std::make_unique<T>();
        if (std::optional<Platform::JsonReadError> error =
                Platform::JsonCodec::FromJson(*json, *value, Options())) {
            result.Failure = DataConvertDeSerializeFailException{.Detail = error->Text()};
            return result;
        }
        result.Value = std::move(value);
        return result;
    }

    virtual std::string GetExtension() const = 0;
    // The sub-type converters records are read and written with.
    virtual const Platform::JsonOptions& Options() const = 0;

protected:
    virtual std::string SerializeValue(const Platform::Json& value) const = 0;
    // The text as JSON, or nothing with the reader's message in `detail`.
    virtual std::optional<Platform::Json> DeserializeValue(std::string_view text,
                                                           std::string& detail) const = 0;
};

}  // namespace Tessaly::Data
