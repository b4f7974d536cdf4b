/*
 * Reads and writes the premium-character weights as a JSON object and can put back the order such
 * an object loses. from_json takes the entries in the JSON value's own order; ObjectMemberOrder
 * gets the names as the raw text lists them, and OrderLike rearranges the entries to match.
 * CharacterPeriodFromTitleText stands apart and turns a text into a period.
 */
#include "game/application/data/AIConfigData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace Tessaly::Swishvale::Data {

std::optional<int> PremiumCharacterRatioList::Find(std::string_view id) const {
    for (const auto& [key, weight] : Entries)
        if (key == id) return weight;
    return std::nullopt;
}

void PremiumCharacterRatioList::OrderLike(const std::vector<std::string>& ids) {
    std::vector<std::pair<std::string, int>> ordered;
    ordered.reserve(Entries.size());
    // Each match is moved out and erased, so a repeated id cannot take the same entry twice:
    // entries A, B, C with ids C, A, C become C, A, B.
    for (const std::string& id : ids) {
        auto it = std::find_if(Entries.begin(), Entries.end(),
                               [&](const auto& entry) { return entry.first == id; });
        if (it == Entries.end()) continue;
        ordered.push_back(std::move(*it));
        Entries.erase(it);
    }
    for (auto& rest : Entries) ordered.push_back(std::move(rest));
    Entries = std::move(ordered);
}

void to_json(Platform::Json& json, const PremiumCharacterRatioList& list) {
    json = Platform::Json::object();
    for (const auto& [id, weight] : list.Entries) json[id] = weight;
}

void from_json(const Platform::Json& json, PremiumCharacterRatioList& list) {
    // An array can be iterated too, with its indexes as keys, so without this check [5] would be
    // read as id "0" with weight 5.
    if (!json.is_object()) throw Platform::Json::type_error::create(302, "RatioList is no object", &json);
    // Filled apart from the target, so a throw halfway leaves the caller's list unchanged.
    PremiumCharacterRatioList read;
    for (const auto& [id, weight] : json.items()) {
        if (!weight.is_number_integer())
            throw Platform::Json::type_error::create(302, "RatioList weight of " + id + " is no integer",
                                                     &json);
        read.Entries.emplace_back(id, weight.get<int>());
    }
    list = std::move(read);
}

Common::CharacterPeriod CharacterPeriodFromTitleText(std::string_view text) {
    for (Common::CharacterPeriod period : Platform::EnumValues<Common::CharacterPeriod>()) {
        if (Platform::EnumName(period) == text) return period;
    }
    int number = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The number has to use up the whole text: "3x" stops before the end and falls through to
    // Rookie.
    if (!text.empty() && error == std::errc() && end == last) {
        for (Common::CharacterPeriod period : Platform::EnumValues<Common::CharacterPeriod>()) {
            if (static_cast<int>(period) == number) return period;
        }
    }
    return Common::CharacterPeriod::Rookie;
}

std::vector<std::string> ObjectMemberOrder(std::string_view text, const std::vector<std::string>& path) {
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded()) return {};
    const nlohmann::ordered_json* node = &root;
    for (const std::string& name : path) {
        if (!node->is_object()) return {};
        auto it = node->find(name);
        if (it == node->end()) return {};
        node = &*it;
    }
    if (!node->is_object()) return {};
    std::vector<std::string> names;
    for (const auto& item : node->items()) names.push_back(item.key());
    return names;
}

}  // namespace Tessaly::Swishvale::Data
