#pragma once

#include <type_traits>

#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Data {

// Whether the file a record was read from held one member. Reading keeps the constructor's
// values for an absent member, so a record read from a file without "GemData" looks just
// like one with zero gems; a migration that must keep the player's value only where the
// file had one asks this flag. Absent and null count as not held. Never written.
struct JsonMemberPresence {
    bool Held = false;
};

// Any value at all, once the member is there.
inline void from_json(const Platform::Json&, JsonMemberPresence& presence) {
    presence.Held = true;
}

// Visits a member and, when reading, notes in `held` that the file had it.
template <typename Self, typename Visitor, typename T, typename P>
void VisitNotingPresence(Self&, Visitor& visit, const char* name, T& field, P& held) {
    visit(name, field);
    if constexpr (!std::is_const_v<Self>) visit(name, held);
}

}  // namespace Tessaly::Swishvale::Data
