/*
 * Supplies the helpers for log names, child objects, texts and time, plus the generator behind the
 * random list draws. That generator sits in one function-local slot: Rng fills it on demand,
 * ResetRandom replaces its contents and the process reset empties it. A reference from Rng should
 * therefore not be kept across a process reset.
 */
#include "framework/core/KExtensions.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "platform/core/ProcessReset.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Extensions {
namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, so std::free must release it; if demangling
    // fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsAsciiLetter(char c) {
    // The cast is needed because std::isalpha has undefined behaviour for negative char values
    // other than EOF.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Made from the shared generator on first use, so a reset leaves it to be made again from
// whatever seed comes next.
std::optional<Platform::Random>& RngSlot() {
    static std::optional<Platform::Random> rng;
    return rng;
}

const Platform::ProcessReset::Registrar resetRng{"KExtensions.Rng", [] { RngSlot().reset(); }};

}  // namespace

Platform::Random& KExtensions::Rng() {
    std::optional<Platform::Random>& rng = RngSlot();
    if (!rng) rng = Platform::Random::Derive();
    return *rng;
}

void KExtensions::ResetRandom() {
    Rng() = Platform::Random::Derive();
}

std::int64_t KExtensions::TotalSeconds(const Platform::DateTime& dateTime) {
    // Integer division drops the fraction: 1.9 seconds after the epoch gives 1, and 1.9 seconds
    // before it gives -1.
    return (dateTime.Ticks() - Platform::DateTime::UNIX_EPOCH_TICKS) / Platform::DateTime::TICKS_PER_SECOND;
}

std::string KExtensions::SenderText(const Platform::Trackable* sender) {
    if (sender == nullptr) return {};
    // Dereferencing makes typeid report the derived class, as Trackable is polymorphic.
    std::string type = TypeName(typeid(*sender));
    if (auto* behaviour = dynamic_cast<const Platform::Behaviour*>(sender)) {
        return behaviour->Object().Name() + " (" + type + ")";
    }
    return type;
}

std::string KExtensions::ShortClassName(const Platform::Trackable* object) {
    if (object == nullptr) return {};
    const std::string name = TypeName(typeid(*object));
    const std::size_t colon = name.rfind("::");
    // Skips both colons: in "A::B" rfind gives 1, so the text from index 3, "B", remains.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Platform::Transform& KExtensions::Clear(Platform::Transform& transform) {
    // Destruction waits for the end of the frame, so the child list stays whole meanwhile.
    for (const auto& child : transform.Owner().Children()) Platform::SceneObject::Destroy(child.get());
    return transform;
}

int KExtensions::GetActiveChildCount(const Platform::Transform& transform) {
    int count = 0;
    for (const auto& child : transform.Owner().Children()) {
        if (child->ActiveSelf()) ++count;
    }
    return count;
}

std::string KExtensions::TakeFromLeft(std::string_view text, int count) {
    if (count <= 0) return {};
    std::size_t end = 0;
    // Each pass takes one lead byte and the continuation bytes behind it. With a two-byte
    // character followed by "a" and a count of 1, `end` moves to 1, then 2, and the character
    // stays whole.
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && IsUtf8Continuation(text[end])) ++end;
    }
    return std::string(text.substr(0, end));
}

std::string KExtensions::AddOrdinal(int num) {
    std::string text = std::to_string(num);
    if (num < 1) return text;
    // The last two digits are tested first, since 11 to 13 would otherwise take the endings of 1
    // to 3: 111 leaves 11 and gives "111th", while 121 leaves 21 and goes on to "121st".
    switch (num % 100) {
        case 11:
        case 12:
        case 13:
            return text + "th";
    }
    switch (num % 10) {
        case 1:
            return text + "st";
        case 2:
            return text + "nd";
        case 3:
            return text + "rd";
        default:
            return text + "th";
    }
}

std::string KExtensions::ToUpperInvariant(std::string_view str) {
    std::string upper(str);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string KExtensions::ToTitleCase(std::string_view str) {
    std::string text(str);
    // True while the previous byte continues a word, so the next letter is lowered; a space or
    // hyphen clears it, and "o'NEIL" becomes "O'neil".
    bool inWord = false;
    for (char& c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (IsAsciiLetter(c)) {
            c = static_cast<char>(inWord ? std::tolower(u) : std::toupper(u));
            inWord = true;
        } else {
            // Digits and apostrophes keep a word going ("1st", "o'neil"); UTF-8 bytes of other
            // letters do too, so their neighbours are not taken for word starts.
            inWord = std::isdigit(u) != 0 || c == '\'' || u >= 0x80;
        }
    }
    return text;
}

}  // namespace Tessaly::Extensions
