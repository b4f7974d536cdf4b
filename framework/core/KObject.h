#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "framework/core/KBehaviourData.h"

namespace Tessaly::Core::Behaviours {

// An untyped, shared reference to any record: what views, popup requests and their owners
// pass around when the receiver's record type is not known where the record is handed on.
// It keeps the record alive for as long as it is held (a queued popup request keeps its
// data), and tells whether the record is of a wanted type:
//
//     KObject data = std::make_shared<ErrorPopupData>();
//     if (auto error = data.As<ErrorPopupData>()) ...
//
// As<T>() answers the record when it was given as exactly a T, or, for records derived from
// KBehaviourData, when it is a T or derives from one; otherwise nothing. To hand a view a
// record that somebody else owns (a repository's entry), give it a non-owning
// std::shared_ptr (the aliasing constructor) and keep the owner alive while it is shown.
class KObject {
public:
    KObject() = default;
    KObject(std::nullptr_t) {}
    template <typename U>
    KObject(std::shared_ptr<U> value) {
        if (!value) return;
        _address = static_cast<const void*>(value.get());
        if constexpr (std::is_base_of_v<KBehaviourData, U>) _record = value;
        _value = std::move(value);
    }

    bool HasValue() const { return _address != nullptr; }
    explicit operator bool() const { return HasValue(); }

    template <typename T>
    std::shared_ptr<T> As() const {
        if (!HasValue()) return nullptr;
        if (const auto* exact = std::any_cast<std::shared_ptr<T>>(&_value)) return *exact;
        if constexpr (std::is_base_of_v<KBehaviourData, T>) return std::dynamic_pointer_cast<T>(_record);
        return nullptr;
    }
    template <typename T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    // The record's address, for identity only.
    const void* Address() const { return _address; }
    // Two references are equal when they refer to the same record (or both to none).
    friend bool operator==(const KObject& a, const KObject& b) { return a._address == b._address; }

private:
    std::any _value;
    std::shared_ptr<KBehaviourData> _record;
    const void* _address = nullptr;
};

}  // namespace Tessaly::Core::Behaviours
