/*
 * Finds the game's sprites by building an asset name from an id, an enum's text or fixed words and
 * asking the resource service for it in the group that the getter names. The getters go through
 * Find, which fetches the service anew on each call, so no sprite is cached here. The group has to
 * be loaded beforehand; otherwise the result is nullptr, which SetPicture accepts. The box getters
 * take one more step, FindBox, which rejects an empty id and derives the name from the id's last
 * piece. Two text helpers at the end tidy strings for use in names.
 */
#include "ui/assets/SpriteResourceProvider.h"

#include <cctype>

#include "app/ServiceContainer.h"
#include "backend/data/PlayFabDataStore.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"

namespace Tessaly::Swishvale::Infrastructure::Services {

using Common::CharacterCardPackRarity;
using Common::CharacterPeriod;
using Common::LeaderboardType;
using Common::MatchType;
using Platform::EnumName;
using Platform::Log;

// A null sprite leaves the image as it was, so a failed look-up keeps the earlier picture on
// screen instead of clearing it.
void SpriteResourceProvider::SetPicture(Platform::Image* image, const Sprite& sprite) {
    if (image == nullptr || !sprite) return;
    image->SetSprite(sprite->name);
    // The sprite's own colour replaces whatever tint the image had, so a caller that wants another
    // tint has to set it afterwards.
    image->SetColor(sprite->color);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::Find(const std::string& spriteName,
                                                            const char* mainKey) {
    // Container and service are looked up on each call. A getter used before they exist returns
    // nullptr, and the same getter works once they are there.
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (services == nullptr) {
        Core::Missing("SpriteResourceProvider", "Find", "ServiceContainer");
        return nullptr;
    }
    ResourceService* service = services->Get<App::ServiceSlot::Resource>();
    if (!service) {
        Log::Info("SpriteResourceProvider: ResourceService is NULL! (Sprite: {0}) (MainKey: {1})", spriteName,
                  mainKey);
        return nullptr;
    }
    return ResourceServiceExtensions::GetSprite(*service, spriteName, mainKey);
}

// --- avatars, balls, courts, leaderboards ---

SpriteResourceProvider::Sprite SpriteResourceProvider::GetAvatarSprite(const std::string& id) {
    // An id without a sprite falls back to avatar 0, so the result is nullptr only when that one
    // cannot be found either. The failed first look-up still leaves its line in the log.
    if (Sprite sprite = Find("Image_Avatar_" + id, MainKey::LocalCommon)) return sprite;
    return Find("Image_Avatar_0", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetAvatarGlowSprite(const std::string& id) {
    // The glow falls back on its own: an avatar that has a picture but no glow sprite is given the
    // glow of avatar 0.
    if (Sprite sprite = Find("Image_Avatar_Glow_" + id, MainKey::LocalCommon)) return sprite;
    return Find("Image_Avatar_Glow_0", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRateOnePointAvatarSprite(const std::string& id) {
    // Unlike the two getters above, the rate sprites have no fallback, so an unknown id gives
    // nullptr. The five of them differ just in the word before "Point".
    return Find("Image_Avatar_Rate_OnePoint_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRateTwoPointAvatarSprite(const std::string& id) {
    return Find("Image_Avatar_Rate_TwoPoint_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRateThreePointAvatarSprite(const std::string& id) {
    return Find("Image_Avatar_Rate_ThreePoint_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRateFourPointAvatarSprite(const std::string& id) {
    return Find("Image_Avatar_Rate_FourPoint_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRateFivePointAvatarSprite(const std::string& id) {
    return Find("Image_Avatar_Rate_FivePoint_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBallSmallSprite(const std::string& id) {
    // The id ends the name and the size stands before it: "4" gives "Image_Ball_Small_4".
    return Find("Image_Ball_Small_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBallMediumSprite(const std::string& id) {
    return Find("Image_Ball_Medium_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBallStoneSprite() {
    return Find("Image_Ball_Stone", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCharacterBall(const std::string& characterName) {
    // The name goes in unchanged, spaces included, so it has to be spelled as in the asset: "Ace"
    // gives "Image_Ace_Ball".
    return Find("Image_" + characterName + "_Ball", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetNormalModeCourtCupSprite(const std::string& id) {
    // The bare court id is expected, not a group key: "2" gives "Image_NormalMode_Court_2_Cup",
    // while "Court_2" would put the word in twice.
    return Find("Image_NormalMode_Court_" + id + "_Cup", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetNormalModeCourtBackgroundSprite(
    const std::string& id) {
    return Find("Image_NormalMode_Court_" + id + "_Background", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetNormalModeCourtMask(const std::string& id) {
    return Find("Image_NormalMode_Court_" + id + "_Mask", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetNormalModeCourtMaskNoGlow(const std::string& id) {
    return Find("Image_NormalMode_Court_" + id + "_Mask_NoGlow", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBlacktopCourt_Large(const std::string& courtName) {
    // The blacktop sprites are named after the court's name, where the normal mode ones above use
    // its id.
    return Find("Image_Blacktop_Court_" + courtName + "_Large", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBlacktopCourt_Small(const std::string& courtName) {
    return Find("Image_Blacktop_Court_" + courtName + "_Small", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetLevelUpPopupCourtImages(
    const std::string& courtId) {
    // This one lies in the Game group, unlike the court sprites above, so it is found only while
    // that group is loaded.
    return Find("Image_LevelUp_Court_" + courtId, MainKey::Game);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetHoopBlockHand(bool isGreen) {
    return Find(HoopBlockHandName(isGreen), MainKey::Game);
}

std::string SpriteResourceProvider::HoopBlockHandName(bool isGreen) {
    // The first literal is made a std::string because two character pointers cannot be joined with
    // +.
    return std::string("Image_Hoop_BlockHand_") + (isGreen ? "Green" : "Red");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetLeaderboardPlacementBackground(int placement) {
    // Places 1 to 3 have a word of their own. Any other number leaves it empty, so 4 asks for
    // "Image_Leaderboard_Placement__Background", with two underscores.
    const char* word = placement == 1 ? "First" : placement == 2 ? "Second" : placement == 3 ? "Third" : "";
    return Find(std::string("Image_Leaderboard_Placement_") + word + "_Background", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetLeaderboardRewardTableHeaderStatTier(
    LeaderboardType type, const std::string& tier) {
    // The tier comes before the type in the name, the reverse of the parameter order. The sprite
    // is in the Lobby group.
    return Find(fmt::format("Image_LeaderboardRewardsTablePopup_{0}_{1}", tier, EnumName(type)),
                MainKey::Lobby);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetLeaderboardTypeBackground(
    LeaderboardType leaderboardType, MatchType matchType) {
    // The match type counts only for the crown leaderboard, which has one background per match
    // type; for the other types it is ignored.
    if (leaderboardType == LeaderboardType::Crown)
        return Find(fmt::format("Image_{0}_{1}_Bg", EnumName(matchType), "Crown"), MainKey::RemoteCommon);
    return Find(fmt::format("Image_{0}_Bg", EnumName(leaderboardType)), MainKey::RemoteCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetLeaderboardTopBackground(
    LeaderboardType leaderboardType, MatchType matchType) {
    // The same split as in GetLeaderboardTypeBackground, with names that end in "TopBg".
    if (leaderboardType == LeaderboardType::Crown)
        return Find(fmt::format("Image_{0}_{1}_TopBg", EnumName(matchType), "Crown"), MainKey::RemoteCommon);
    return Find(fmt::format("Image_{0}_TopBg", EnumName(leaderboardType)), MainKey::RemoteCommon);
}

// --- cards, currencies, store packs ---

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCardSpriteBig(const std::string& id) {
    return Find(CardSpriteBigName(id), MainKey::LocalCommon);
}

std::string SpriteResourceProvider::CardSpriteBigName(const std::string& id) {
    // The size is a suffix here, B for big and S for small: card "12" gives "Image_Card_12_B" and
    // "Image_Card_12_S".
    return "Image_Card_" + id + "_B";
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCardSpriteSmall(const std::string& id) {
    return Find(CardSpriteSmallName(id), MainKey::LocalCommon);
}

std::string SpriteResourceProvider::CardSpriteSmallName(const std::string& id) {
    return "Image_Card_" + id + "_S";
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCardBurnSprite(const std::string& id) {
    return Find("Image_CardBurn_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCardBurnRarityFrameSprite(const std::string& id) {
    return Find("Image_CardBurn_Frame_" + id, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCardRarityHint(const std::string& rarity) {
    return Find("Image_CardRarity_Hint_" + rarity, MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCurrencyIconGold() {
    return Find("Icon_Coin", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCurrencyIconGoldBorderedSmall() {
    return Find("Icon_Coin_Bordered_S", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCurrencyIconGoldBorderedMedium() {
    return Find("Icon_Coin_Bordered_M", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCurrencyIconGem() {
    return Find("Icon_Gem", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCurrencyIconGemBorderedSmall() {
    return Find("Icon_Gem_Bordered_S", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCurrencyIconGemBorderedMedium() {
    return Find("Icon_Gem_Bordered_M", MainKey::LocalCommon);
}

namespace {

// The 1-based place of the pack among the catalogue's packs of one currency, in the data store's
// order (by amount, small to large): by exact amount (0 when none), or the first that holds at
// least `amount` (1 when none).
template <typename TProducts>
int PackNumber(const TProducts& products, int amount, bool inRange) {
    // With amounts 100, 500 and 1200, an exact search for 500 gives 2 and for 600 gives 0; in
    // range, 600 gives 3. The first match is the smallest sufficient pack only because the list
    // ascends.
    for (std::size_t i = 0; i < products.size(); ++i)
        if (inRange ? products[i].Amount >= amount : products[i].Amount == amount)
            return static_cast<int>(i) + 1;
    // Places start at 1, so 0 cannot be mistaken for a pack. In range, an amount above the largest
    // pack ends up with the first pack's number: 5000 gives 1 in the example above.
    return inRange ? 1 : 0;
}

}  // namespace

SpriteResourceProvider::Sprite SpriteResourceProvider::GetStoreProductGold(int amount) {
    // The picture number is the product's place in the catalogue, not part of the product, so
    // adding or removing a gold product shifts the pictures of those after it. An amount that is
    // not sold asks for "Image_StoreGoldPack_0".
    int pack = PackNumber(Backend::PlayFabDataStore::GetGoldProductDataList(), amount, false);
    return Find(fmt::format("Image_StoreGoldPack_{0}", pack), MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetStoreProductGoldInRange(int amount) {
    // For amounts that need not match a product: the picture is that of the smallest pack holding
    // at least this much.
    int pack = PackNumber(Backend::PlayFabDataStore::GetGoldProductDataList(), amount, true);
    return Find(fmt::format("Image_StoreGoldPack_{0}", pack), MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetStoreProductGem(int amount) {
    // Gems are numbered within their own product list, so equal amounts of gold and gems can have
    // different pack numbers.
    int pack = PackNumber(Backend::PlayFabDataStore::GetGemProductDataList(), amount, false);
    return Find(fmt::format("Image_StoreGemPack_{0}", pack), MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetStoreProductGemInRange(int amount) {
    int pack = PackNumber(Backend::PlayFabDataStore::GetGemProductDataList(), amount, true);
    return Find(fmt::format("Image_StoreGemPack_{0}", pack), MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetStoreProductCharacterCardPack(
    CharacterCardPackRarity rarity) {
    // A different sprite from the one GetCharacterCardPack returns for the same rarity: this name
    // has "Store" in it.
    return Find(fmt::format("Image_Store_CharacterCardPack_{0}", EnumName(rarity)), MainKey::RemoteCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetSeasonPassRewardBg(const std::string& rarity) {
    // The rarity text stands in the middle of the name and goes in unchanged. Background, banner
    // and card share the stem and differ in the suffix.
    return Find("Image_SeasonPass_Reward_" + rarity + "_Bg", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetSeasonPassRewardBanner(const std::string& rarity) {
    return Find("Image_SeasonPass_Reward_" + rarity + "_Banner", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetSeasonPassRewardCard(const std::string& rarity) {
    return Find("Image_SeasonPass_Reward_" + rarity + "_Card", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetTimerIcon() {
    return Find("Icon_Timer", MainKey::LocalCommon);
}

// --- boxes ---

SpriteResourceProvider::Sprite SpriteResourceProvider::FindBox(const char* getter, const std::string& id,
                                                               const char* suffix) {
    // Stopped here because an empty id would still produce a name, such as "Image_Box__Small". The
    // getter's name is passed in just for this error line.
    if (id.empty()) {
        Log::Error(std::string("SpriteResourceProvider ") + getter + ": Id is empty!");
        return nullptr;
    }
    return Find(BoxSpriteName(id, suffix), MainKey::LocalCommon);
}

// Only the last piece of the id counts: "box_common_gold" with "_Small" gives
// "Image_Box_Gold_Small". An id without an underscore is used whole, so "gold" gives the same, and
// ids that share their last piece share their sprites.
std::string SpriteResourceProvider::BoxSpriteName(const std::string& id, const char* suffix) {
    // The last "_" piece; an id ending in "_" has an empty one, which stays empty and names
    // a sprite no asset carries (the look-up logs the miss).
    std::string piece = id.substr(id.rfind('_') == std::string::npos ? 0 : id.rfind('_') + 1);
    // Just the first letter is raised; the rest keeps its case. The cast is needed because
    // std::toupper is undefined for negative values, which a plain char can hold.
    if (!piece.empty()) piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
    return "Image_Box_" + piece + suffix;
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteSmall(const std::string& id) {
    // The suffix carries its own leading underscore, as BoxSpriteName puts nothing between the
    // piece and the suffix.
    return FindBox("GetBoxSpriteSmall", id, "_Small");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteMedium(const std::string& id) {
    return FindBox("GetBoxSpriteMedium", id, "_Medium");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteMediumTop(const std::string& id) {
    // Top and bottom are sprites of their own, so either can be missing while the whole medium box
    // is found.
    return FindBox("GetBoxSpriteMediumTop", id, "_Medium_Top");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteMediumBottom(const std::string& id) {
    return FindBox("GetBoxSpriteMediumBottom", id, "_Medium_Bottom");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteMaskMedium(const std::string& id) {
    // The error text names the getter as the game's logs always have.
    return FindBox("GetBoxSpriteMediumMask_", id, "_Medium_Mask");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteLarge(const std::string& id) {
    return FindBox("GetBoxSpriteLarge", id, "_Large");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteLargeTop(const std::string& id) {
    return FindBox("GetBoxSpriteLargeTop", id, "_Large_Top");
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetBoxSpriteLargeBottom(const std::string& id) {
    return FindBox("GetBoxSpriteLargeBottom", id, "_Large_Bottom");
}

// --- crown, ring and leaderboard icons ---

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCrownIconBorderedSmall() {
    return Find("Icon_Crown_Bordered_S", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCrownIconBorderedMedium() {
    return Find("Icon_Crown_Bordered_M", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCrownIconBorderedGlow() {
    return Find("Icon_Crown_Bordered_Glow", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRingIconSmall() {
    return Find("Icon_Ring_S", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRingIconMedium() {
    return Find("Icon_Ring_M", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRingIconBig() {
    return Find("Icon_Ring_B", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRingIconWhiteBorderedSmall() {
    // The white-bordered rings repeat the sizes S, M and B of the plain ones and add a glow.
    return Find("Icon_Ring_WhiteBorder_S", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRingIconWhiteBorderedMedium() {
    return Find("Icon_Ring_WhiteBorder_M", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRingIconWhiteBorderedBig() {
    return Find("Icon_Ring_WhiteBorder_B", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetRingIconWhiteBorderedGlow() {
    return Find("Icon_Ring_WhiteBorder_Glow", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetKingsCupIcon() {
    return Find("Icon_KingsCup", MainKey::LocalCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetGOATBallIcon() {
    return Find("Icon_GOAT_Ball", MainKey::LocalCommon);
}

// --- characters ---

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCharacterItemBg(CharacterPeriod period) {
    // The enum's text is part of the asset name, so the two have to stay in step: if that text
    // changes, the sprite is no longer found.
    return Find(fmt::format("Image_Character_Card_{0}", EnumName(period)), MainKey::RemoteCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCharacterAvatarPeriodBackgroundSmall(
    CharacterPeriod period) {
    return Find(fmt::format("Image_Character_Avatar_{0}_Bg", EnumName(period)), MainKey::RemoteCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCharacterCardPack(CharacterCardPackRarity rarity) {
    return Find(fmt::format("Image_CharacterCardPack_{0}", EnumName(rarity)), MainKey::RemoteCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCharacterCardPackRippedTop(
    CharacterCardPackRarity packRarity) {
    // The ripped pack is two sprites, and both have to be asked for with the same rarity to match.
    return Find(fmt::format("Image_CharacterCardPack_Ripped_Top_{0}", EnumName(packRarity)),
                MainKey::RemoteCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCharacterCardPackRippedBottom(
    CharacterCardPackRarity packRarity) {
    return Find(fmt::format("Image_CharacterCardPack_Ripped_Bottom_{0}", EnumName(packRarity)),
                MainKey::RemoteCommon);
}

SpriteResourceProvider::Sprite SpriteResourceProvider::GetCharacterCardPackInfoPopupRarityCard(
    Common::CharacterRarity rarity) {
    // This takes the character's rarity, not the pack's, and its text is followed by "Card"
    // without an underscore: a text of "Rare" would give
    // "Image_CharacterCardPackInfoPopup_RareCard".
    return Find(fmt::format("Image_CharacterCardPackInfoPopup_{0}Card", EnumName(rarity)),
                MainKey::RemoteCommon);
}

// --- text utilities ---

std::string SpriteResourceProvider::RemoveWhiteSpaces(std::string_view text) {
    std::string result;
    // The result cannot be longer than the input, so this one reservation covers the whole loop.
    result.reserve(text.size());
    // Only the space character is dropped, wherever it stands; tabs and line breaks stay. "Big Man
    // 2" becomes "BigMan2".
    for (char c : text)
        if (c != ' ') result.push_back(c);
    return result;
}

std::string SpriteResourceProvider::RemoveDefaultSuffix(std::string_view text) {
    constexpr std::string_view suffix = "_default";
    // The length is tested first because the sizes are unsigned: for a shorter text the
    // subtraction would wrap round and substr would throw. One suffix is removed at most, so
    // "hero_default_default" becomes "hero_default", and "_default" alone becomes the empty text.
    if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        text.remove_suffix(suffix.size());
    // The view is copied into a string of its own, so the result does not depend on the caller's
    // buffer.
    return std::string(text);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services
