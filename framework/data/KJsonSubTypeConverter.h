#pragma once

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"
#include "platform/json/PolymorphicRegistry.h"

namespace Tessaly::Data {

// Reads and writes std::unique_ptr<Base> records as the class their discriminator property
// names. Unlike the bare registry, a value without an entry of its own reads as the base
// record (a mission with "TaskSubType" "PlayMatch" is a plain TaskConfigData); only an
// abstract base skips such an element, with a warning.
template <typename Base>
class KJsonSubTypeConverter : public Platform::PolymorphicConverter<Base> {
public:
    explicit KJsonSubTypeConverter(std::string discriminator) : _registry(std::move(discriminator)) {}

    template <typename Derived>
    KJsonSubTypeConverter& Register(Platform::JsonDiscriminator value) {
        _registry.template Register<Derived>(std::move(value));
        _types.insert(std::type_index(typeid(Derived)));
        return *this;
    }

    const std::string& Discriminator() const { return _registry.Discriminator(); }

    std::unique_ptr<Base> Read(const Platform::Json& json,
                               Platform::JsonReadContext& context) const override {
        if (!json.is_object()) {
            context.Fail(std::string("expected an object, found ") + json.type_name());
            return nullptr;
        }
        auto member = json.find(_registry.Discriminator());
        if (member != json.end() && _registry.IsRegistered(*member)) return _registry.Read(json, context);
        if constexpr (std::is_abstract_v<Base>) {
            Platform::Log::Warning("[KJsonSubTypeConverter] - Read: unknown {0} ({1}); record skipped",
                                   _registry.Discriminator(),
                                   member == json.end() ? std::string("missing") : member->dump());
            return nullptr;
        } else {
            auto record = std::make_unique<Base>();
            Platform::JsonCodec::Read(json, *record, context);
            return context.Failed() ? nullptr : std::move(record);
        }
    }

    Platform::Json Write(const Base& value, const Platform::JsonOptions& options) const override {
        if (_types.contains(std::type_index(typeid(value)))) return _registry.Write(value, options);
        if constexpr (Platform::JsonRecord<Base> && !std::is_abstract_v<Base>) {
            return Platform::JsonCodec::Write(value, options);
        } else {
            return Platform::Json(nullptr);
        }
    }

private:
    Platform::PolymorphicRegistry<Base> _registry;
    std::set<std::type_index> _types;
};

}  // namespace Tessaly::Data
