/*
 * Maps rarities, leaderboard types and currency codes to fixed colours. For cards, glows, boxes,
 * avatar frames and card packs a private helper returns the hex text, and a pair of public methods
 * gives it as text or as a colour, so both forms come from one table. The leaderboard, currency
 * and season pass methods hold their own values and give text only. A value with no row gives
 * empty text in most lookups, but a few answer with a default colour.
 */
#include "framework/utilities/KRarityColor.h"

#include "framework/utilities/KHtmlColor.h"

namespace Tessaly::Utilities {
namespace {

using Swishvale::Common::BoxRarity;
using Swishvale::Common::CardRarity;
using Swishvale::Common::CharacterCardPackRarity;
using Swishvale::Common::CharacterRarity;
using Swishvale::Common::LeaderboardType;
using Swishvale::Common::MatchType;

constexpr std::string_view TUTORIAL_BOX_HEX = "#F98000";

// The table's hex text as an opaque colour; transparent black for a value with no row.
Platform::Color ToColor(std::string_view hex) {
    if (hex.empty()) return Platform::Color::Clear();
    auto color = KHtmlColor::Parse(hex);
    // Alpha is forced to 1 whatever the text says; a text that does not parse ends as the same
    // clear colour as a missing row.
    return color ? color->WithAlpha(1.0f) : Platform::Color::Clear();
}

// The view points at a string literal, so it stays valid after the call. With no default branch, a
// compiler can warn about an enumerator without a case, and a number cast to the enum from outside
// its values reaches the empty return.
std::string_view CardRarityHex(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return "#40EDAC";
        case CardRarity::Rare:
            return "#9D65F1";
        case CardRarity::Epic:
            return "#EC008C";
    }
    return {};
}

// Equals the card rarity table for Common and Rare, but Epic is #E843E3 instead of #EC008C, so the
// two cannot share one table.
std::string_view CardGlowHex(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return "#40EDAC";
        case CardRarity::Rare:
            return "#9D65F1";
        case CardRarity::Epic:
            return "#E843E3";
    }
    return {};
}

std::string_view BoxRarityHex(BoxRarity rarity, bool isTutorialBox) {
    // Tested before the switch, so the flag wins over the rarity: a Legendary tutorial box gives
    // #F98000, not #EE9B2F.
    if (isTutorialBox) return TUTORIAL_BOX_HEX;
    switch (rarity) {
        case BoxRarity::Common:
            return "#40EDAC";
        case BoxRarity::Rare:
            return "#9D65F1";
        case BoxRarity::Epic:
            return "#EC008C";
        case BoxRarity::Special:
            return "#58F7EC";
        case BoxRarity::Legendary:
            return "#EE9B2F";
    }
    return {};
}

// Has shades of its own: Rare is #986CE7 here, against #9D65F1 for cards, boxes and packs.
std::string_view AvatarFrameHex(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::Common:
            return "#7BE8AF";
        case CharacterRarity::Rare:
            return "#986CE7";
        case CharacterRarity::Epic:
            return "#D92A87";
        case CharacterRarity::Legendary:
            return "#FF6A00";
        // Named so that the switch covers it, yet it ends at the empty return, which the colour
        // getter turns into transparent black.
        case CharacterRarity::Default:
            break;
    }
    return {};
}

// Common, Rare, Epic and Legendary repeat the box table's values; a shade changed in one must be
// changed in the other to keep boxes and packs alike.
std::string_view CardPackHex(CharacterCardPackRarity rarity) {
    switch (rarity) {
        case CharacterCardPackRarity::Common:
            return "#40EDAC";
        case CharacterCardPackRarity::Rare:
            return "#9D65F1";
        case CharacterCardPackRarity::Epic:
            return "#EC008C";
        case CharacterCardPackRarity::Legendary:
            return "#EE9B2F";
        case CharacterCardPackRarity::Draft:
            return "#85C3FF";
    }
    return {};
}

// Both conditions must hold, so a Blacktop match that has not ended keeps the ordinary Crown
// colours.
bool IsBlacktopMatchEnd(bool isMatchEnd, MatchType matchType) {
    return isMatchEnd && matchType == MatchType::Blacktop;
}

}  // namespace

// Copies the view into a string the caller owns. A value with no row gives empty text here, while
// the colour getter gives transparent black.
std::string KRarityColor::GetCardRarityHex(CardRarity rarity) {
    return std::string(CardRarityHex(rarity));
}
Platform::Color KRarityColor::GetCardRarityColor(CardRarity rarity) {
    return ToColor(CardRarityHex(rarity));
}

std::string KRarityColor::GetCardGlowHex(CardRarity rarity) {
    std::string_view hex = CardGlowHex(rarity);
    // A missing row becomes black text here, but GetCardGlowColor reads the helper directly and
    // gives transparent black for the same value.
    return std::string(hex.empty() ? "#000000" : hex);
}
Platform::Color KRarityColor::GetCardGlowColor(CardRarity rarity) {
    return ToColor(CardGlowHex(rarity));
}

std::string KRarityColor::GetBoxRarityHex(BoxRarity rarity, bool isTutorialBox) {
    return std::string(BoxRarityHex(rarity, isTutorialBox));
}
Platform::Color KRarityColor::GetBoxRarityColor(BoxRarity rarity, bool isTutorialBox) {
    return ToColor(BoxRarityHex(rarity, isTutorialBox));
}

std::string KRarityColor::GetCharacterAvatarFrameHex(CharacterRarity rarity) {
    return std::string(AvatarFrameHex(rarity));
}
Platform::Color KRarityColor::GetCharacterAvatarFrameColor(CharacterRarity rarity) {
    return ToColor(AvatarFrameHex(rarity));
}

std::string KRarityColor::GetCardPackRarityHex(CharacterCardPackRarity rarity) {
    return std::string(CardPackHex(rarity));
}
Platform::Color KRarityColor::GetCardPackRarityColor(CharacterCardPackRarity rarity) {
    return ToColor(CardPackHex(rarity));
}

// Only the Crown row looks at the last two arguments: #2C2E3D at the end of a Blacktop match,
// #4A9620 otherwise.
std::string KRarityColor::GetLeaderboardBackgroundTypeHex(LeaderboardType type, bool isMatchEnd,
                                                          MatchType matchType) {
    switch (type) {
        case LeaderboardType::Crown:
            return IsBlacktopMatchEnd(isMatchEnd, matchType) ? "#2C2E3D" : "#4A9620";
        case LeaderboardType::Ring:
            return "#338E9D";
        case LeaderboardType::KingsCup:
            return "#CC3410";
        case LeaderboardType::GOAT:
            return "#063A93";
    }
    return {};
}

// Crown again depends on the match, but a type with no row gets the ordinary Crown shade #68A976
// instead of empty text.
std::string KRarityColor::GetLeaderboardEntityBackgroundTypeHex(LeaderboardType type, bool isMatchEnd,
                                                                MatchType matchType) {
    switch (type) {
        case LeaderboardType::Crown:
            return IsBlacktopMatchEnd(isMatchEnd, matchType) ? "#597484" : "#68A976";
        case LeaderboardType::Ring:
            return "#5FC5C7";
        case LeaderboardType::KingsCup:
            return "#A8776E";
        case LeaderboardType::GOAT:
            return "#467AAF";
    }
    return "#68A976";
}

// The parameters are unnamed because the answer is the same for all input; they match the two
// methods above, so a caller can pass the same arguments to all three.
std::string KRarityColor::GetLeaderboardEntityFrameTypeHex(LeaderboardType, bool, MatchType) {
    return "#133102";
}

// The comparison is exact and case-sensitive: "GM" gives #EC008C, while "gm" falls through to
// white.
std::string KRarityColor::GetCurrencyTypeHex(std::string_view currencyCode) {
    if (currencyCode == "GM") return "#EC008C";
    if (currencyCode == "GO") return "#FEAB23";
    return "#FFFFFF";
}

// These are not the box table's shades: Common is #41EDAC against #40EDAC there, and only Special
// is the same in both.
std::string KRarityColor::GetSeasonPassBoxRarityTextHex(BoxRarity rarity) {
    switch (rarity) {
        case BoxRarity::Common:
            return "#41EDAC";
        case BoxRarity::Rare:
            return "#B489F4";
        case BoxRarity::Epic:
            return "#FFA3F9";
        case BoxRarity::Special:
            return "#58F7EC";
        case BoxRarity::Legendary:
            return "#F4C289";
    }
    return {};
}

// Has the same cases as the text colours above, so a rarity with a text colour also has a border;
// a new rarity needs a row in both.
std::string KRarityColor::GetSeasonPassBoxRarityTextBorderHex(BoxRarity rarity) {
    switch (rarity) {
        case BoxRarity::Common:
            return "#022E25";
        case BoxRarity::Rare:
            return "#360186";
        case BoxRarity::Epic:
            return "#621251";
        case BoxRarity::Special:
            return "#0A2983";
        case BoxRarity::Legendary:
            return "#83500A";
    }
    return {};
}

// Repeats the first three rows of the box text colours; change both together if cards and boxes
// are to stay alike.
std::string KRarityColor::GetSeasonPassCardRarityTextHex(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return "#41EDAC";
        case CardRarity::Rare:
            return "#B489F4";
        case CardRarity::Epic:
            return "#FFA3F9";
    }
    return {};
}

// Likewise repeats the first three box border colours, and has a row for each rarity that has a
// card text colour.
std::string KRarityColor::GetSeasonPassCardRarityTextBorderHex(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return "#022E25";
        case CardRarity::Rare:
            return "#360186";
        case CardRarity::Epic:
            return "#621251";
    }
    return {};
}

}  // namespace Tessaly::Utilities
