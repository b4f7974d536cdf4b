/*
 * Maps sprite names to placeholder forms and colours through a table of wildcard rules read from a
 * JSON text asset. Parse hands the text to PlaceholderArtReader, which checks it strictly and
 * returns either a whole table or an error, never a partial one. Shipped loads the asset on first
 * use and keeps the result until a process reset clears the slot. FormFor and ColorFor then try
 * the rules in file order, so an earlier rule beats a later one.
 */
#include "platform/render/PlaceholderArt.h"

#include <array>
#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/json/Json.h"
#include "platform/render/RichText.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Platform {
namespace {

constexpr std::array<std::pair<std::string_view, PlaceholderForm>, 12> FORM_NAMES{{
    {"plain", PlaceholderForm::Plain},
    {"box", PlaceholderForm::Box},
    {"boxLid", PlaceholderForm::BoxLid},
    {"boxBody", PlaceholderForm::BoxBody},
    {"card", PlaceholderForm::Card},
    {"coin", PlaceholderForm::Coin},
    {"gem", PlaceholderForm::Gem},
    {"court", PlaceholderForm::Court},
    {"ball", PlaceholderForm::Ball},
    {"hoop", PlaceholderForm::Hoop},
    {"ring", PlaceholderForm::Ring},
    {"avatar", PlaceholderForm::Avatar},
}};

// Owns the shared table; null means not loaded yet. A reset destroys the table, so a reference
// from Shipped must not be kept across one.
std::unique_ptr<PlaceholderArt>& ShippedSlot() {
    static std::unique_ptr<PlaceholderArt> art;
    return art;
}

// A test may point the text assets elsewhere: the next use reads the table from there.
const ProcessReset::Registrar resetShipped{"PlaceholderArt", [] { ShippedSlot().reset(); }};

}  // namespace

// Reads one table, stopping at the first fault with a message that names where it is.
class PlaceholderArtReader {
public:
    explicit PlaceholderArtReader(std::string_view origin) : _origin(origin) {}

    std::optional<PlaceholderArt> Read(std::string_view text, std::string* error) {
        std::string parseError;
        std::optional<Json> json = ParseJson(text, &parseError);
        if (!json) return Fail(error, "not JSON (" + parseError + ")");
        if (!json->is_object()) return Fail(error, "the table must be a JSON object");
        // Unknown members are refused, so a misspelt "color" list is reported instead of silently
        // having no effect.
        for (const auto& [key, value] : json->items())
            if (key != "version" && key != "forms" && key != "colors")
                return Fail(error, "unknown member \"" + key + "\"");
        if (json->contains("version") && !(*json)["version"].is_number_integer())
            return Fail(error, "\"version\" must be a whole number");

        PlaceholderArt art;
        // Either list may be absent, and an object with neither gives a valid table without rules.
        // Forms are read first, so a fault there is the one reported when both lists have one.
        for (const char* list : {"forms", "colors"}) {
            if (!json->contains(list)) continue;
            const Json& rules = (*json)[list];
            if (!rules.is_array())
                return Fail(error, std::string("\"") + list + "\" must be a list of rules");
            const bool forms = std::string_view(list) == "forms";
            for (std::size_t i = 0; i < rules.size(); ++i) {
                // Names the rule by its zero-based place: a fault in the third form rule is
                // reported at "forms[2]".
                const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
                std::vector<std::string> names;
                // ReadRule has already stored its message through Problem, so Fail is called
                // without one and reports that. Success also guarantees that the form or color
                // member is a string, which the get on the next line relies on.
                if (!ReadRule(rules[i], forms ? "form" : "color", where, names)) return Fail(error);
                const std::string value = rules[i][forms ? "form" : "color"].get<std::string>();
                if (forms) {
                    std::optional<PlaceholderForm> form = PlaceholderArt::FormNamed(value);
                    if (!form) return Fail(error, where + ": unknown form \"" + value + "\"");
                    art._forms.push_back({*form, std::move(names)});
                } else {
                    Color color;
                    if (!RichText::ParseColor(value, color))
                        return Fail(error, where + ": \"color\" must be a colour such as \"#RRGGBB\"");
                    art._colors.push_back({color, std::move(names)});
                }
            }
        }
        return art;
    }

private:
    // A rule object: its one text member `key` and a list of name patterns.
    bool ReadRule(const Json& rule, const char* key, const std::string& where,
                  std::vector<std::string>& names) {
        if (!rule.is_object()) return Problem(where, "a rule must be a JSON object");
        for (const auto& [member, value] : rule.items())
            if (member != key && member != "names")
                return Problem(where, "unknown member \"" + member + "\"");
        if (!rule.contains(key) || !rule[key].is_string())
            return Problem(where, std::string("\"") + key + "\" must be a text");
        const Json* list = rule.contains("names") ? &rule["names"] : nullptr;
        // An empty list is refused because a rule without patterns could never match.
        if (!list || !list->is_array() || list->empty())
            return Problem(where, "\"names\" must be a list of at least one name pattern");
        for (const Json& name : *list) {
            if (!name.is_string() || name.get<std::string>().empty())
                return Problem(where, "\"names\" must be a list of at least one name pattern");
            names.push_back(name.get<std::string>());
        }
        return true;
    }

    bool Problem(const std::string& where, const std::string& what) {
        _problem = where + ": " + what;
        return false;
    }

    // Puts the origin in front of the stored problem; `error` may be null when the caller wants no
    // message. An empty `what` keeps the problem stored earlier.
    std::optional<PlaceholderArt> Fail(std::string* error, const std::string& what = {}) {
        if (!what.empty()) _problem = what;
        if (error) *error = std::string(_origin) + ": " + _problem;
        return std::nullopt;
    }

    // Only a view, so the origin's text must outlive the reader; Parse uses the reader within a
    // single expression.
    std::string_view _origin;
    std::string _problem;
};

std::optional<PlaceholderArt> PlaceholderArt::Parse(std::string_view text, std::string_view origin,
                                                    std::string* error) {
    return PlaceholderArtReader(origin).Read(text, error);
}

PlaceholderArt& PlaceholderArt::Shipped() {
    std::unique_ptr<PlaceholderArt>& art = ShippedSlot();
    if (art) return *art;
    const std::string origin = TextAssets::Root() + "/" + SHIPPED_ASSET + ".json";
    std::optional<std::string> text = TextAssets::Load(SHIPPED_ASSET);
    std::string error;
    std::optional<PlaceholderArt> table;
    // A missing asset is a warning and a faulty one an error, but both store an empty table below.
    // The slot is then filled, so the file is not read, nor the problem logged, again until a
    // reset.
    if (!text) {
        Log::Warning("[PlaceholderArt] - Shipped: {0} is missing; every placeholder is plain", origin);
    } else if (!(table = Parse(*text, origin, &error))) {
        Log::Error("[PlaceholderArt] - Shipped: {0}; every placeholder is plain", error);
    }
    art = std::make_unique<PlaceholderArt>(table ? std::move(*table) : PlaceholderArt());
    return *art;
}

// The answer is remembered per name, including Plain for names without a match, so the patterns
// are tried once for each name. The rules must therefore not change after the first lookup.
PlaceholderForm PlaceholderArt::FormFor(std::string_view name) {
    if (auto it = _formOf.find(name); it != _formOf.end()) return it->second;
    PlaceholderForm form = PlaceholderForm::Plain;
    for (const FormRule& rule : _forms) {
        bool matched = false;
        for (const std::string& pattern : rule.names) matched = matched || Matches(pattern, name);
        if (matched) {
            form = rule.form;
            break;
        }
    }
    _formOf.emplace(std::string(name), form);
    return form;
}

// Nothing is cached here; each call walks the rules. An empty result means no rule names a colour,
// leaving the choice to the caller.
std::optional<Color> PlaceholderArt::ColorFor(std::string_view name) const {
    for (const ColorRule& rule : _colors)
        for (const std::string& pattern : rule.names)
            if (Matches(pattern, name)) return rule.color;
    return std::nullopt;
}

// The pattern must cover the whole name, and case counts: "coin" matches only "coin", while
// "*coin*" finds it anywhere.
bool PlaceholderArt::Matches(std::string_view pattern, std::string_view name) {
    // Greedy with one back-track point: the last "*" seen takes one more character each
    // time the rest fails, which is enough for patterns of literal runs and stars.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    // With "*ab" against "aab", the star first takes nothing and "a" matches, but "b" fails on the
    // second "a". The star then takes one character, `resume` becomes 1, and "ab" matches the
    // rest.
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so leftover pattern text other than stars means no match: "coin*"
    // accepts "coin", but "coin_*" does not.
    return p == pattern.size();
}

std::optional<PlaceholderForm> PlaceholderArt::FormNamed(std::string_view name) {
    for (const auto& [text, form] : FORM_NAMES)
        if (text == name) return form;
    return std::nullopt;
}

}  // namespace Tessaly::Platform
