#pragma once

#include <string>
#include <type_traits>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Platform {

// An enumeration field that JSON holds by its member's name ("Rookie") rather than its
// number. Reading takes the name (any case) or the number, as every enumeration field.
// Used inside a record's hand-written field list:
//
//     template <typename S, typename V>
//     static void JsonFields(S& self, V& visit) {
//         visit("Id", self.Id);
//         Platform::VisitEnumByName(visit, "ActivePeriod", self.ActivePeriod);
//     }
template <typename E>
struct JsonEnumName {
    E Value{};
};

template <typename E>
void to_json(Json& json, const JsonEnumName<E>& value) {
    std::string_view name = EnumName(value.Value);
    if (name.empty()) {
        json = static_cast<std::underlying_type_t<E>>(value.Value);
    } else {
        json = std::string(name);
    }
}

template <typename E>
void from_json(const Json& json, JsonEnumName<E>& value) {
    const JsonOptions options;
    JsonReadContext context(options);
    E read = value.Value;
    JsonCodec::Read(json, read, context);
    if (context.Failed()) throw Json::type_error::create(302, context.Error()->message, &json);
    value.Value = read;
}

template <typename Visitor, typename E>
requires std::is_enum_v<E>
void VisitEnumByName(Visitor& visit, const char* name, E& field) {
    JsonEnumName<E> boxed{field};
    visit(name, boxed);
    field = boxed.Value;
}

template <typename Visitor, typename E>
requires std::is_enum_v<E>
void VisitEnumByName(Visitor& visit, const char* name, const E& field) {
    JsonEnumName<E> boxed{field};
    visit(name, boxed);
}

}  // namespace Tessaly::Platform
