#pragma once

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

namespace Tessaly::Platform {
class Transform;
}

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

    // --- child objects ---
    // Destroys every direct child's object (at the end of the frame); returns `transform`.
    static Platform::Transform& Clear(Platform::Transform& transform);
    // Direct children whose own active flag is set; the parents' flags do not count.
    static int GetActiveChildCount(const Platform::Transform& transform);

    // --- texts ---
    // The first `count` characters (UTF-8 code points, never a cut sequence), or the whole
    // text when it is not longer; a negative count gives the empty text.
    static std::string TakeFromLeft(std::string_view text, int count);
    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 101st, 111th; below 1 the number alone.
    static std::string AddOrdinal(int num);
    // Lower-cases the whole text, then upper-cases the first letter of every word
    // ("hALL of fame" gives "Hall Of Fame"). Letters outside ASCII are left as they are.
    static std::string ToTitleCase(std::string_view str);

    // --- enumerations ---
    // The value of a member; only 32-bit enumerations are accepted.
    template <typename TEnum>
    requires std::is_enum_v<TEnum> && std::is_same_v < std::underlying_type_t<TEnum>,
    int > static constexpr int ToInt(TEnum enumValue) { return static_cast<int>(enumValue); }

    // --- lists ---
    template <typename T>
    static bool IsNotNullAndHasAny(const std::vector<T>* list) {
        return list != nullptr && !list->empty();
    }
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }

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
};

}  // namespace Tessaly::Extensions
