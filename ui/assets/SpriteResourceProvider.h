#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/CharacterCardPackRarity.h"
#include "common/CharacterPeriod.h"
#include "common/CharacterRarity.h"
#include "common/LeaderboardType.h"
#include "common/MatchType.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "ui/assets/MainKey.h"

namespace Tessaly::Platform {
class Image;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Infrastructure::Services {

class ResourceService;

// The one place where a game id (card, character, box, court, rarity, leaderboard kind, pack
// amount) becomes a sprite name and the sprite is fetched from its asset group. The names
// are the vocabulary of the game's art: the assets must carry exactly these. No state, no
// cache: each call builds one name and does one look-up. A sprite that is missing, or whose
// group is not loaded, answers nullptr (the group or the adapter logs the miss); only the
// avatar getters fall back, to the "_0" sprite.
//
// The sprites come from the resource service (the service container's `Resource`), reached at
// each look-up; the gold and gem pack numbers from the catalogue's packs in the backend's data
// store (empty before the store's reply, when the fall-back numbers are used).
class SpriteResourceProvider {
public:
    using Sprite = std::shared_ptr<const Platform::Sprite>;

    SpriteResourceProvider() = delete;

    // Puts a loaded sprite with its tint on the image; without one (its group not loaded) the
    // image keeps its template look.
    static void SetPicture(Platform::Image* image, const Sprite& sprite);

    // --- avatars, balls, courts, leaderboards ---
    static Sprite GetAvatarSprite(const std::string& id);
    static Sprite GetAvatarGlowSprite(const std::string& id);
    static Sprite GetRateOnePointAvatarSprite(const std::string& id);
    static Sprite GetRateTwoPointAvatarSprite(const std::string& id);
    static Sprite GetRateThreePointAvatarSprite(const std::string& id);
    static Sprite GetRateFourPointAvatarSprite(const std::string& id);
    static Sprite GetRateFivePointAvatarSprite(const std::string& id);
    static Sprite GetBallSmallSprite(const std::string& id);
    static Sprite GetBallMediumSprite(const std::string& id);
    static Sprite GetBallStoneSprite();
    static Sprite GetCharacterBall(const std::string& characterName);
    static Sprite GetNormalModeCourtCupSprite(const std::string& id);
    static Sprite GetNormalModeCourtBackgroundSprite(const std::string& id);
    static Sprite GetNormalModeCourtMask(const std::string& id);
    static Sprite GetNormalModeCourtMaskNoGlow(const std::string& id);
    static Sprite GetBlacktopCourt_Large(const std::string& courtName);
    static Sprite GetBlacktopCourt_Small(const std::string& courtName);
    static Sprite GetLevelUpPopupCourtImages(const std::string& courtId);
    static Sprite GetHoopBlockHand(bool isGreen);
    // The sprite's name, for a view that draws its placeholder while the art is not loaded.
    static std::string HoopBlockHandName(bool isGreen);
    // "First", "Second", "Third" for 1 to 3; the empty word for any other placement.
    static Sprite GetLeaderboardPlacementBackground(int placement);
    // The tier first, the leaderboard type second.
    static Sprite GetLeaderboardRewardTableHeaderStatTier(Common::LeaderboardType type,
                                                          const std::string& tier);
    // The Crown kind carries the match type: "Image_NormalMode_Crown_Bg"; others "Image_Ring_Bg".
    static Sprite GetLeaderboardTypeBackground(Common::LeaderboardType leaderboardType,
                                               Common::MatchType matchType);
    static Sprite GetLeaderboardTopBackground(Common::LeaderboardType leaderboardType,
                                              Common::MatchType matchType);

    // --- cards, currencies, store packs ---
    static Sprite GetCardSpriteBig(const std::string& id);
    static std::string CardSpriteBigName(const std::string& id);
    static Sprite GetCardSpriteSmall(const std::string& id);
    static std::string CardSpriteSmallName(const std::string& id);
    static Sprite GetCardBurnSprite(const std::string& id);
    static Sprite GetCardBurnRarityFrameSprite(const std::string& id);
    static Sprite GetCardRarityHint(const std::string& rarity);
    static Sprite GetCurrencyIconGold();
    static Sprite GetCurrencyIconGoldBorderedSmall();
    static Sprite GetCurrencyIconGoldBorderedMedium();
    static Sprite GetCurrencyIconGem();
    static Sprite GetCurrencyIconGemBorderedSmall();
    static Sprite GetCurrencyIconGemBorderedMedium();
    // Pack number: the 1-based place of the first pack of exactly this amount, else 0.
    static Sprite GetStoreProductGold(int amount);
    // Pack number: the 1-based place of the first pack of at least this amount, else 1.
    static Sprite GetStoreProductGoldInRange(int amount);
    static Sprite GetStoreProductGem(int amount);
    static Sprite GetStoreProductGemInRange(int amount);
    static Sprite GetStoreProductCharacterCardPack(Common::CharacterCardPackRarity rarity);
    static Sprite GetSeasonPassRewardBg(const std::string& rarity);
    static Sprite GetSeasonPassRewardBanner(const std::string& rarity);
    static Sprite GetSeasonPassRewardCard(const std::string& rarity);
    static Sprite GetTimerIcon();

    // --- boxes: "Image_Box_" + the box id's last "_" piece, first letter upper-cased, + suffix.
    // An empty id logs an error and gives nullptr. ---
    static Sprite GetBoxSpriteSmall(const std::string& id);
    static Sprite GetBoxSpriteMedium(const std::string& id);
    static Sprite GetBoxSpriteMediumTop(const std::string& id);
    static Sprite GetBoxSpriteMediumBottom(const std::string& id);
    static Sprite GetBoxSpriteMaskMedium(const std::string& id);
    static Sprite GetBoxSpriteLarge(const std::string& id);
    static Sprite GetBoxSpriteLargeTop(const std::string& id);
    static Sprite GetBoxSpriteLargeBottom(const std::string& id);
    // The name a box getter looks up: the id's last "_" piece, capitalised, with the size suffix
    // ("_Large_Top" ...); for a view that draws its placeholder while the art is not loaded.
    static std::string BoxSpriteName(const std::string& id, const char* suffix);

    // --- crown, ring and leaderboard icons ---
    static Sprite GetCrownIconBorderedSmall();
    static Sprite GetCrownIconBorderedMedium();
    static Sprite GetCrownIconBorderedGlow();
    static Sprite GetRingIconSmall();
    static Sprite GetRingIconMedium();
    static Sprite GetRingIconBig();
    static Sprite GetRingIconWhiteBorderedSmall();
    static Sprite GetRingIconWhiteBorderedMedium();
    static Sprite GetRingIconWhiteBorderedBig();
    static Sprite GetRingIconWhiteBorderedGlow();
    static Sprite GetKingsCupIcon();
    static Sprite GetGOATBallIcon();

    // --- characters (the emotion is the characters' CharacterEmotionType) ---
    template <Platform::NamedEnum TEmotion>
    static Sprite GetCharacterSmall(const std::string& characterName, TEmotion emotionType) {
        return Find(fmt::format("Image_{0}_{1}_Small", characterName, Platform::EnumName(emotionType)),
                    MainKey::RemoteCommon);
    }
    template <Platform::NamedEnum TEmotion>
    static Sprite GetCharacterMedium(const std::string& characterName, TEmotion emotionType) {
        return Find(fmt::format("Image_{0}_{1}_Medium", characterName, Platform::EnumName(emotionType)),
                    MainKey::RemoteCommon);
    }
    template <Platform::NamedEnum TEmotion>
    static Sprite GetCharacterLarge(const std::string& characterName, TEmotion emotionType) {
        return Find(fmt::format("Image_{0}_{1}_Large", characterName, Platform::EnumName(emotionType)),
                    MainKey::RemoteCommon);
    }
    static Sprite GetCharacterItemBg(Common::CharacterPeriod period);
    static Sprite GetCharacterAvatarPeriodBackgroundSmall(Common::CharacterPeriod period);
    static Sprite GetCharacterCardPack(Common::CharacterCardPackRarity rarity);
    static Sprite GetCharacterCardPackRippedTop(Common::CharacterCardPackRarity packRarity);
    static Sprite GetCharacterCardPackRippedBottom(Common::CharacterCardPackRarity packRarity);
    static Sprite GetCharacterCardPackInfoPopupRarityCard(Common::CharacterRarity rarity);

    // --- text utilities for callers preparing ids ---
    // Removes every space; tabs and other white space stay.
    static std::string RemoveWhiteSpaces(std::string_view text);
    // Removes one trailing "_default" (exact case); any other text comes back unchanged.
    static std::string RemoveDefaultSuffix(std::string_view text);

private:
    // The sprite of that name in that group, through the resource service.
    static Sprite Find(const std::string& spriteName, const char* mainKey);
    static Sprite FindBox(const char* getter, const std::string& id, const char* suffix);
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services
