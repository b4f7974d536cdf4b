#pragma once

#include <string>
#include <type_traits>

#include "platform/json/JsonEnumName.h"

namespace Tessaly::Data {

// An enumeration field that a data file holds by its member's name ("Rookie") rather than
// its number: the platform's by-name visit, under the namespace the game's records use.
using Platform::VisitEnumByName;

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
