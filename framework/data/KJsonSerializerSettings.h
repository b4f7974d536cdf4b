#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/KJsonSubTypeConverter.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Data {

// Serializer settings of a JSON converter: the sub-type converters that choose the record
// class of polymorphic records by a discriminator property. No type names are ever written
// into or read from the JSON. The settings own their converters.
class KJsonSerializerSettings {
public:
    // Adds the converter for std::unique_ptr<Base> records and returns it for its table:
    //     settings->AddSubTypeConverter<MenuStateInfoData>("StateType")
    //         .Register<MenuStateUnlockInfoData>(MenuStateType::Unlock);
    template <typename Base>
    KJsonSubTypeConverter<Base>& AddSubTypeConverter(std::string discriminator) {
        auto converter = std::make_shared<KJsonSubTypeConverter<Base>>(std::move(discriminator));
        _options.Use(*converter);
        _owned.push_back(converter);
        return *converter;
    }

    const Platform::JsonOptions& Options() const { return _options; }

private:
    Platform::JsonOptions _options;
    std::vector<std::shared_ptr<void>> _owned;
};

}  // namespace Tessaly::Data
