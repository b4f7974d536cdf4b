#pragma once

#include <string>
#include <type_traits>

#include "platform/json/EnumNames.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Data {

// An enumeration field that a data file holds by its member's name ("Rookie") rather than
// its number. Reading takes the name (any case) or the number, as every enumeration field.
// Used inside a record's hand-written field list:
//
//     template <typename S, typename V>
//     static void JsonFields(S& self, V& visit) {
//         visit("Id", self.Id);
//         Data::VisitEnumByName(visit, "ActivePeriod", self.ActivePeriod);
//     }
template <typename E>
struct KJsonEnumName {
    E Value{};
};

template <typename E>
void to_json(Platform::Json& json, const KJsonEnumName<E>& value) {
    std::string_view name = Platform::EnumName(value.Value);
    if (name.empty()) {
        json = static_cast<std::underlying_type_t<E>>(value.Value);
    } else {
        json = std::string(name);
    }
}

template <typename E>
void from_json(const Platform::Json& json, KJsonEnumName<E>& value) {
    const Platform::JsonOptions options;
    Platform::JsonReadContext context(options);
    E read = value.Value;
    Platform::JsonCodec::Read(json, read, context);
    if (context.Failed()) throw Platform::Json::type_error::create(302, context.Error()->message, &json);
    value.Value = read;
}

template <typename Visitor, typename E>
requires std::is_enum_v<E>
void VisitEnumByName(Visitor& visit, const char* name, E& field) {
    KJsonEnumName<E> boxed{field};
    visit(name, boxed);
    field = boxed.Value;
}

template <typename Visitor, typename E>
requires std::is_enum_v<E>
void VisitEnumByName(Visitor& visit, const char* name, const E& field) {
    KJsonEnumName<E> boxed{field};
    visit(name, boxed);
}

// A field written with its current value and ignored when read (a ratio the record derives
// from its counts). `value` is the field's value as it is to be written.
template <typename Self, typename Visitor, typename T>
void VisitWriteOnly(Self&, Visitor& visit, const char* name, T value) {
    if constexpr (std::is_const_v<Self>) visit(name, value);
}

// A field read from the file but never written (a list the shipped default always gives).
template <typename Self, typename Visitor, typename T>
void VisitReadOnly(Self&, Visitor& visit, const char* name, T& field) {
    if constexpr (!std::is_const_v<Self>) visit(name, field);
}

}  // namespace Tessaly::Data
