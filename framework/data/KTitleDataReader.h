#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/data/KRepositoryDataCollection.h"
#include "framework/data/KTitleData.h"
#include "framework/data/KTitleDataMerge.h"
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
            LogUnreadable(owner, key, *error);
            value.reset();
        }
        return value;
    }

    // Merges `json` into `record` (KTitleDataMerge): the members the object names change, the
    // others keep their values; an unreadable member leaves the whole record untouched (logged).
    // True when the record took the object.
    template <Platform::JsonRecord T>
    static bool Merge(std::string_view owner, std::string_view key, const Platform::Json& json, T& record,
                      const Platform::JsonOptions& options = {}) {
        if (std::optional<Platform::JsonReadError> error = KTitleDataMerge::Merge(json, record, options)) {
            LogUnreadable(owner, key, *error);
            return false;
        }
        return true;
    }

    // Merges the record of `key` into a config collection (see Merge); does nothing (logged)
    // when it is absent or unreadable. The collection's version and file stamps are the
    // repository's own: title data never changes them. True when the collection took it.
    template <typename TCollection>
    requires std::is_base_of_v<KRepositoryDataCollection, TCollection>
    static bool MergeRecord(std::string_view owner, std::string_view key, TCollection& collection,
                            const Platform::JsonOptions& options = {}) {
        const Platform::Json* record = Record(owner, key);
        if (record == nullptr) return false;
        std::optional<Platform::Json> trimmed;
        StampNames names{*record, trimmed};
        KRepositoryDataCollection stamps;
        KRepositoryDataCollection::JsonFields(stamps, names);
        return Merge(owner, key, trimmed ? *trimmed : *record, collection, options);
    }

    // The collection's members (not its stamps) replaced by the record of `key` read as a new
    // collection: a member the record lacks takes its type's default, as a fresh read gives it.
    // Does nothing (logged) when the record is absent or unreadable. True when it was taken.
    template <typename TCollection>
    requires std::is_base_of_v<KRepositoryDataCollection, TCollection>
    static bool TakeRecord(std::string_view owner, std::string_view key, TCollection& collection,
                           const Platform::JsonOptions& options = {}) {
        TCollection fresh;
        if (!MergeRecord(owner, key, fresh, options)) return false;
        static_cast<KRepositoryDataCollection&>(fresh) =
            static_cast<const KRepositoryDataCollection&>(collection);
        collection = std::move(fresh);
        return true;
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

private:
    // Leaves out of `trimmed` (a copy of `record`, made on the first one found) each stamp
    // member the record names.
    struct StampNames {
        const Platform::Json& record;
        std::optional<Platform::Json>& trimmed;
        template <typename F>
        void operator()(const char* name, F&) {
            if (!record.is_object() || !record.contains(name)) return;
            if (!trimmed) trimmed = record;
            trimmed->erase(name);
        }
    };

    static void LogUnreadable(std::string_view owner, std::string_view key,
                              const Platform::JsonReadError& error) {
        Platform::Log::Error(
            "[{0}] - OnInjectDataCollection: title data unreadable (Key: {1}) - {2}; the shipped values stay",
            owner, key, error.Text());
    }
};

}  // namespace Tessaly::Data
