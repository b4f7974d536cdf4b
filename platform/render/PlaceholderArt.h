#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Color.h"

namespace Tessaly::Platform {

// What a placeholder sprite is drawn as. The game ships no art, so the kinds a player must
// tell apart get a simple drawn form instead of a picture; everything else is a plain fill.
enum class PlaceholderForm { Plain, Box, BoxLid, BoxBody, Card, Coin, Gem, Court, Ball, Hoop, Ring, Avatar };

// The rules that give a placeholder its form and, for some, its colour, chosen by the
// sprite's name. The shipped table is data/assets/placeholders.json:
//
//   {"version": 1,
//    "forms":  [{"form": "coin", "names": ["Icon_Coin*", ...]}, ...],
//    "colors": [{"color": "#FFCC33", "names": ["Icon_Coin*", ...]}, ...]}
//
// A name pattern matches the whole name; "*" stands for any run of characters (also none).
// The first rule with a matching pattern decides; a name no rule matches is Plain and keeps
// the colour of its name. A colour reads as a text's colour tag reads it. Main thread only.
class PlaceholderArt {
public:
    static constexpr const char* SHIPPED_ASSET = "assets/placeholders";

    // The table in `text`, or nothing with the reason in `error` ("<origin>: forms[2]: ...").
    // Unknown members and forms are refused, so a misspelt rule cannot silently drop out.
    static std::optional<PlaceholderArt> Parse(std::string_view text, std::string_view origin,
                                               std::string* error);
    // The shipped table, read on first use. Missing or malformed, it is logged once and every
    // placeholder is plain.
    static PlaceholderArt& Shipped();

    PlaceholderForm FormFor(std::string_view name);
    // The colour a rule gives the name; nothing when the name keeps its own.
    std::optional<Color> ColorFor(std::string_view name) const;

    // Whether `pattern` ("*" as any run) matches all of `name`.
    static bool Matches(std::string_view pattern, std::string_view name);
    // The form of a table's form name ("boxLid"); nothing for an unknown one.
    static std::optional<PlaceholderForm> FormNamed(std::string_view name);

private:
    struct FormRule {
        PlaceholderForm form = PlaceholderForm::Plain;
        std::vector<std::string> names;
    };
    struct ColorRule {
        Color color;
        std::vector<std::string> names;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    friend class PlaceholderArtReader;

    std::vector<FormRule> _forms;
    std::vector<ColorRule> _colors;
    // Drawing asks every frame for the same few names.
    std::unordered_map<std::string, PlaceholderForm, Hash, std::equal_to<>> _formOf;
};

}  // namespace Tessaly::Platform
