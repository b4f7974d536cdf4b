#pragma once

#include <string>
#include <string_view>

#include "common/BoxRarity.h"
#include "common/CardRarity.h"
#include "common/CharacterCardPackRarity.h"
#include "common/CharacterRarity.h"
#include "common/LeaderboardType.h"
#include "common/MatchType.h"
#include "platform/core/Color.h"

namespace Tessaly::Utilities {

// The fixed tints of rarities, leaderboards, currencies and season-pass texts. Hex texts are
// "#" and six hex digits; a colour is that text as opaque red, green and blue. A value with
// no row gives the empty text, or transparent black (all four components 0), unless an
// operation says otherwise.
class KRarityColor {
public:
    using CardRarity = Swishvale::Common::CardRarity;
    using BoxRarity = Swishvale::Common::BoxRarity;
    using CharacterRarity = Swishvale::Common::CharacterRarity;
    using CharacterCardPackRarity = Swishvale::Common::CharacterCardPackRarity;
    using LeaderboardType = Swishvale::Common::LeaderboardType;
    using MatchType = Swishvale::Common::MatchType;

    static std::string GetCardRarityHex(CardRarity rarity);
    static Platform::Color GetCardRarityColor(CardRarity rarity);

    // "#000000" for a rarity with no row; the colour is transparent black then.
    static std::string GetCardGlowHex(CardRarity rarity);
    static Platform::Color GetCardGlowColor(CardRarity rarity);

    // A tutorial box has its own tint whatever its rarity.
    static std::string GetBoxRarityHex(BoxRarity rarity, bool isTutorialBox);
    static Platform::Color GetBoxRarityColor(BoxRarity rarity, bool isTutorialBox);

    // Default characters have no frame tint.
    static std::string GetCharacterAvatarFrameHex(CharacterRarity rarity);
    static Platform::Color GetCharacterAvatarFrameColor(CharacterRarity rarity);

    static std::string GetCardPackRarityHex(CharacterCardPackRarity rarity);
    static Platform::Color GetCardPackRarityColor(CharacterCardPackRarity rarity);

    // The Crown board has darker tints at the end of a Blacktop match.
    static std::string GetLeaderboardBackgroundTypeHex(LeaderboardType type, bool isMatchEnd,
                                                       MatchType matchType);
    // "#68A976" for a type with no row.
    static std::string GetLeaderboardEntityBackgroundTypeHex(LeaderboardType type, bool isMatchEnd,
                                                             MatchType matchType);
    // One frame tint for every board.
    static std::string GetLeaderboardEntityFrameTypeHex(LeaderboardType type, bool isMatchEnd,
                                                        MatchType matchType);

    // "GM" gems, "GO" coins, white for any other code.
    static std::string GetCurrencyTypeHex(std::string_view currencyCode);

    static std::string GetSeasonPassBoxRarityTextHex(BoxRarity rarity);
    static std::string GetSeasonPassBoxRarityTextBorderHex(BoxRarity rarity);
    static std::string GetSeasonPassCardRarityTextHex(CardRarity rarity);
    static std::string GetSeasonPassCardRarityTextBorderHex(CardRarity rarity);
};

}  // namespace Tessaly::Utilities
