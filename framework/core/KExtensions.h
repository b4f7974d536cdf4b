#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/random/Random.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
class Transform;
class RectTransform;
class Graphic;
class SpriteRenderer;
class WorldText;
class LineRenderer;
}  // namespace Tessaly::Platform

namespace Tessaly::Extensions {

// The one way the game raises its events, and the small shared helpers for child objects,
// texts, enumerations and lists. (The framework's own bases raise their events directly.)
class KExtensions {
public:
    KExtensions() = delete;

    // --- events ---
    // Calls every live handler with (sender, args) in the order they were added. With none,
    // logs the warning "Handler is NULL: (Sender: {0})" and does nothing else.
    template <typename TArgs>
    static void Raise(Platform::Event<Core::KEventSender, const TArgs&>& handler, Core::KEventSender sender,
                      const std::type_identity_t<TArgs>& args) {
        if (!handler.HasHandlers()) {
            Platform::Log::Warning("Handler is NULL: (Sender: {0})", SenderText(sender));
            return;
        }
        handler.Raise(sender, args);
    }
    // A plain event, raised with the empty arguments record.
    static void Raise(Core::KEventHandler<>& handler, Core::KEventSender sender) {
        Raise(handler, sender, Core::KEventArgs::Empty());
    }

    // A sender's text form for log lines: "Name (Type)" for a scene behaviour, the type's
    // name for anything else, the empty text for none.
    static std::string SenderText(const Platform::Trackable* sender);
    // An object's class name without its namespace ("AdService"), for log lines; the empty
    // text for none.
    static std::string ShortClassName(const Platform::Trackable* object);

    // --- child objects ---
    // Destroys every direct child's object (at the end of the frame); returns `transform`.
    static Platform::Transform& Clear(Platform::Transform& transform);
    // Direct children whose own active flag is set; the parents' flags do not count.
    static int GetActiveChildCount(const Platform::Transform& transform);
    static int GetActiveChildCount(const Platform::RectTransform& rectTransform);

    // --- colours of what is drawn ---
    // Sets the alpha and keeps red, green and blue: images and UI texts (graphics), sprite
    // renderers and world texts.
    static void SetAlpha(Platform::Graphic& target, float alpha);
    static void SetAlpha(Platform::SpriteRenderer& target, float alpha);
    static void SetAlpha(Platform::WorldText& target, float alpha);
    // Sets red, green and blue from an HTML colour ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or
    // a name) and keeps the alpha. A text that is no colour leaves the target as it was and
    // logs a warning (it would otherwise turn the target black).
    static void SetColor(Platform::Graphic& target, std::string_view colorHexString);
    static void SetColor(Platform::SpriteRenderer& target, std::string_view colorHexString);
    static void SetColor(Platform::WorldText& target, std::string_view colorHexString);
    // The whole line in one opaque colour: one colour key and one alpha key of 1, both at 0.
    static void SetFixedGradientColor(Platform::LineRenderer& line, std::string_view colorHexString);

    // --- texts ---
    // The first `count` characters (UTF-8 code points, never a cut sequence), or the whole
    // text when it is not longer; a negative count gives the empty text.
    static std::string TakeFromLeft(std::string_view text, int count);
    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 101st, 111th; below 1 the number alone.
    static std::string AddOrdinal(int num);
    // Lower-cases the whole text, then upper-cases the first letter of every word
    // ("hALL of fame" gives "Hall Of Fame"). Letters outside ASCII are left as they are.
    static std::string ToTitleCase(std::string_view str);
    // Every ASCII letter in capitals, the same on every device ("Gem Pack 2" gives "GEM PACK 2").
    static std::string ToUpperInvariant(std::string_view str);

    // --- enumerations ---
    // The value of a member; only 32-bit enumerations are accepted.
    template <typename TEnum>
    requires std::is_enum_v<TEnum> && std::is_same_v < std::underlying_type_t<TEnum>,
    int > static constexpr int ToInt(TEnum enumValue) { return static_cast<int>(enumValue); }

    // The member whose name equals the text exactly (case counts). A text that names no
    // member is a programming error: std::invalid_argument.
    template <Platform::NamedEnum TEnum>
    static TEnum ToEnum(std::string_view strEnumValue) {
        for (const auto& entry : TessalyEnumNames(TEnum{})) {
            if (entry.name == strEnumValue) return entry.value;
        }
        throw std::invalid_argument("ToEnum: no member named \"" + std::string(strEnumValue) + "\"");
    }

    // The member after `enumValue` in ascending order of value. No wrap-around: the last
    // member gives itself. A value that is no member gives the first member.
    template <Platform::NamedEnum TEnum>
    static TEnum Next(TEnum enumValue) {
        return Step(enumValue, +1);
    }
    // The member before `enumValue`; the first member gives itself, a value that is no
    // member gives the first member.
    template <Platform::NamedEnum TEnum>
    static TEnum Previous(TEnum enumValue) {
        return Step(enumValue, -1);
    }

    // The description declared with the member (a KEnumDescription overload next to the
    // enumeration), else the member's name, else (no member) the number.
    template <typename TEnum>
    requires std::is_enum_v<TEnum>
    static std::string GetDescriptionFromEnum(TEnum value) {
        if constexpr (requires { KEnumDescription(value); }) {
            std::string_view description = KEnumDescription(value);
            if (!description.empty()) return std::string(description);
        }
        std::string_view name = Platform::EnumName(value);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<TEnum>>(value));
    }

    // A member drawn with the shared generator's integer range [0, number of members).
    template <Platform::NamedEnum T>
    static T RandomEnumValue() {
        const std::vector<T> members = MembersByValue<T>();
        if (members.empty()) return T{};
        return members[static_cast<std::size_t>(
            Platform::Random::Shared().Range(0, static_cast<int>(members.size())))];
    }

    // --- lists ---
    template <typename T>
    static bool IsNotNullAndHasAny(const std::vector<T>* list) {
        return list != nullptr && !list->empty();
    }
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

    // An element at an index drawn uniformly from [0, count) with the helpers' generator;
    // the element type's default (0, empty, the enumeration's zero member) for an empty list.
    template <typename T>
    static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(list.size())))];
    }

    // Shuffles in place: for n from the count down to 2, draws k from [0, n) with the
    // helpers' generator and swaps the elements at k and n - 1. Fewer than two elements draw
    // nothing.
    template <typename TList>
    static void Shuffle(TList& list) {
        using std::swap;
        for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
            const int k = Rng().Range(0, n);
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

    // `count` elements chosen at random without repetition, by reservoir sampling with a new
    // generator for this call: the first `count` elements fill the slots, then each later
    // element i replaces slot j, j drawn from [0, i], when j < count. A count above the
    // length logs "SelectRandomElementsFromArray: Given count is bigger than given array's
    // length!" and gives every element in order; a negative count gives none.
    template <typename T>
    static std::vector<T> SelectRandomElementsFromArray(const std::vector<T>& items, int count) {
        if (count < 0) return {};
        if (static_cast<std::size_t>(count) > items.size()) {
            Platform::Log::Warning(
                "SelectRandomElementsFromArray: Given count is bigger than given array's length!");
            return items;
        }
        std::vector<T> slots(items.begin(), items.begin() + count);
        Platform::Random random = Platform::Random::Derive();
        for (std::size_t i = static_cast<std::size_t>(count); i < items.size(); ++i) {
            const int j = random.Range(0, static_cast<int>(i) + 1);
            if (j < count) slots[static_cast<std::size_t>(j)] = items[i];
        }
        return slots;
    }

    // Makes the helpers' generator again from the shared one. It is made once, on first use
    // (after the run has seeded the shared generator); tests call this after reseeding the
    // shared generator so the draws that follow repeat.
    static void ResetRandom();

    // The first element with the smallest key under `comparer` (ties keep the earlier one).
    // An empty sequence is a programming error: std::invalid_argument "Sequence contains no
    // elements".
    template <std::ranges::input_range TSource, typename TSelector, typename TComparer = std::less<>>
    static std::ranges::range_value_t<TSource> MinBy(const TSource& source, TSelector selector,
                                                     TComparer comparer = {}) {
        auto it = std::ranges::begin(source);
        auto end = std::ranges::end(source);
        if (it == end) throw std::invalid_argument("Sequence contains no elements");
        auto best = it;
        auto bestKey = std::invoke(selector, *it);
        for (++it; it != end; ++it) {
            auto key = std::invoke(selector, *it);
            if (std::invoke(comparer, key, bestKey)) {
                best = it;
                bestKey = std::move(key);
            }
        }
        return *best;
    }

    // --- time ---
    // Whole seconds from 1970-01-01 00:00:00 to the date-time's reading, cut toward zero.
    static std::int64_t TotalSeconds(const Platform::DateTime& dateTime);

private:
    // The generator of GetRandomItem and Shuffle.
    static Platform::Random& Rng();

    template <Platform::NamedEnum TEnum>
    static std::vector<TEnum> MembersByValue() {
        std::vector<TEnum> members = Platform::EnumValues<TEnum>();
        std::stable_sort(members.begin(), members.end(), [](TEnum a, TEnum b) {
            return static_cast<std::underlying_type_t<TEnum>>(a) <
                   static_cast<std::underlying_type_t<TEnum>>(b);
        });
        return members;
    }

    template <Platform::NamedEnum TEnum>
    static TEnum Step(TEnum value, int direction) {
        const std::vector<TEnum> members = MembersByValue<TEnum>();
        if (members.empty()) return value;
        const auto it = std::find(members.begin(), members.end(), value);
        if (it == members.end()) return members.front();
        const auto index = static_cast<std::ptrdiff_t>(it - members.begin()) + direction;
        return members[static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(members.size()) - 1))];
    }
};

}  // namespace Tessaly::Extensions
