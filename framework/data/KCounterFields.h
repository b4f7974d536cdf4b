#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/json/JsonCodec.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Data {

// For a record whose whole numbers are all counts (career statistics, streaks, card copies):
// brings every int field, in the record and in the records, lists and text-keyed dictionaries
// inside it, into 0..int max as it was read, with one warning per value outside
// (Platform::Saturating::ClampLoadedCount). The fields are those the record declares for
// JSON; the warning names them by path below `path`, the record's own ("StatsData" gives
// "StatsData.CareerData.CourtStatsList[0].WinCount", a dictionary entry "RewardPairs[GO]").
// True when every value was inside already.
class KCounterFields {
public:
    template <typename TRecord>
    static bool ClampLoaded(TRecord& record, std::string_view owner, std::string path) {
        Visitor visitor{owner, std::move(path)};
        TRecord::JsonFields(record, visitor);
        return visitor.inside;
    }

private:
    // Knows a field's kind by the JSON codec's own traits, as the reader does.
    struct Visitor {
        std::string_view owner;
        std::string prefix;
        bool inside = true;

        template <typename F>
        void operator()(const char* name, F& field) {
            Walk(field, prefix.empty() ? std::string(name) : prefix + "." + name);
        }

        template <typename F>
        void Walk(F& field, const std::string& path) {
            if constexpr (std::is_same_v<F, int>) {
                inside = Platform::Saturating::ClampLoadedCount(field, owner, path) && inside;
            } else if constexpr (Platform::JsonRecord<F>) {
                Visitor nested{owner, path};
                F::JsonFields(field, nested);
                inside = nested.inside && inside;
            } else if constexpr (Platform::JsonDetail::IsVector<F>::value) {
                for (std::size_t i = 0; i < field.size(); ++i)
                    Walk(field[i], path + "[" + std::to_string(i) + "]");
            } else if constexpr (Platform::JsonDetail::IsMap<F>::value) {
                // Only text keys name an entry in the warning; the game keeps no other map of counts.
                if constexpr (std::is_same_v<typename F::key_type, std::string>)
                    for (auto& [key, value] : field) Walk(value, path + "[" + key + "]");
            } else if constexpr (Platform::JsonDetail::IsOptional<F>::value) {
                if (field) Walk(*field, path);
            }
        }
    };
};

}  // namespace Tessaly::Data
