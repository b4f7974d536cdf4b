#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Data {

// A JSON object merged into a record that already holds values, member by member: each member
// the object names takes its value (a nested record is merged the same way, a list or
// dictionary is replaced whole, null empties an optional and keeps anything else), every other
// member keeps its own. Nothing changes unless every named member reads: the values are read
// aside first and only then moved in, so records holding lists of owned pointers merge too.
class KTitleDataMerge {
public:
    KTitleDataMerge() = delete;

    // The error that stopped the merge (the record untouched), or nothing when it took the object.
    template <Platform::JsonRecord T>
    static std::optional<Platform::JsonReadError> Merge(const Platform::Json& json, T& record,
                                                        const Platform::JsonOptions& options = {}) {
        Platform::JsonReadContext context(options);
        Staging staging{context, {}};
        staging.Record(json, record);
        if (context.Failed()) return context.Error();
        for (const std::function<void()>& commit : staging.commits) commit();
        return std::nullopt;
    }

private:
    template <typename T>
    struct IsEmptiable : std::false_type {};
    template <typename T>
    struct IsEmptiable<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsEmptiable<std::unique_ptr<T>> : std::true_type {};

    template <typename T>
    struct IsOptionalRecord : std::false_type {};
    template <Platform::JsonRecord T>
    struct IsOptionalRecord<std::optional<T>> : std::true_type {};

    struct Staging {
        Platform::JsonReadContext& context;
        std::vector<std::function<void()>> commits;

        template <typename T>
        void Record(const Platform::Json& json, T& record) {
            // Not an object: the codec reports it (or, for null, keeps the record) untouched.
            if (!json.is_object()) return Platform::JsonCodec::Read(json, record, context);
            Visitor visitor{*this, json};
            T::JsonFields(record, visitor);
        }

        template <typename F>
        void Member(const Platform::Json& json, F& field) {
            if constexpr (Platform::JsonRecord<F>) {
                Record(json, field);
            } else if constexpr (IsOptionalRecord<F>::value) {
                // A held record is merged; an empty one starts from its defaults like the codec's.
                if (field && !json.is_null()) return Record(json, *field);
                Replace(json, field);
            } else if (json.is_null() && !IsEmptiable<F>::value && !std::is_same_v<F, Platform::Json>) {
                // Null keeps the value of anything that cannot be empty.
            } else {
                Replace(json, field);
            }
        }

        // Read whole into a fresh value, moved in once the merge has read every member.
        template <typename F>
        void Replace(const Platform::Json& json, F& field) {
            auto value = std::make_shared<F>();
            Platform::JsonCodec::Read(json, *value, context);
            if (!context.Failed()) commits.push_back([&field, value] { field = std::move(*value); });
        }
    };

    struct Visitor {
        Staging& staging;
        const Platform::Json& object;
        template <typename F>
        void operator()(const char* name, F& field) {
            if (staging.context.Failed()) return;
            auto it = object.find(name);
            if (it == object.end()) return;
            staging.context.PushMember(name);
            staging.Member(*it, field);
            staging.context.Pop();
        }
    };
};

}  // namespace Tessaly::Data
