#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/KTitleData.h"
#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Data {

// The inject hooks' way into title data. An absent record is skipped with one info line, a
// record of the wrong shape with one error line; neither ever reaches the collection, which
// then keeps its shipped values.
class KTitleDataReader {
public:
    KTitleDataReader() = delete;

    // The record of `key`, or nullptr (logged) when there is none. `owner` names the reader
    // in the log line.
    static const Platform::Json* Record(std::string_view owner, std::string_view key) {
        const Platform::Json* record = KTitleData::Find(key);
        if (record == nullptr) {
            Platform::Log::Info(
                "[{0}] - OnInjectDataCollection: no title data (Key: {1}); the shipped values stay", owner,
                key);
        }
        return record;
    }

    // The member of an object, or nullptr when it is absent or null.
    static const Platform::Json* Member(const Platform::Json& object, std::string_view name) {
        if (!object.is_object()) return nullptr;
        auto it = object.find(name);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }

    // `json` read as a new T (absent members keep T's defaults), or nothing (logged).
    template <typename T>
    static std::optional<T> Read(std::string_view owner, std::string_view key, const Platform::Json& json,
                                 const Platform::JsonOptions& options = {}) {
        std::optional<T> value;
        value.emplace();
        if (std::optional<Platform::JsonReadError> error =
                Platform::JsonCodec::FromJson(json, *value, options)) {
            Platform::Log::Error(
                "[{0}] - OnInjectDataCollection: title data unreadable (Key: {1}) - {2}; the shipped values "
                "stay",
                owner, key, error->Text());
            value.reset();
        }
        return value;
    }

    // Reads the record of `key` as a new TTitle and hands it to `apply`; does nothing (logged)
    // when the record is absent or unreadable. True when `apply` ran.
    template <typename TTitle, typename F>
    static bool Take(std::string_view owner, std::string_view key, F&& apply,
                     const Platform::JsonOptions& options = {}) {
        const Platform::Json* record = Record(owner, key);
        if (record == nullptr) return false;
        std::optional<TTitle> title = Read<TTitle>(owner, key, *record, options);
        if (!title) return false;
        apply(*title);
        return true;
    }

    // The member `name` of the record read as a new T, or nothing (logged when it is unreadable;
    // an absent member gives nothing silently).
    template <typename T>
    static std::optional<T> ReadMember(std::string_view owner, std::string_view key,
                                       const Platform::Json& record, std::string_view name,
                                       const Platform::JsonOptions& options = {}) {
        const Platform::Json* member = Member(record, name);
        if (member == nullptr) return std::nullopt;
        return Read<T>(owner, std::string(key) + "." + std::string(name), *member, options);
    }
};

}  // namespace Tessaly::Data
