/*
 * Fills and styles one calendar tile from the day record that its data points to. On show, Init
 * runs InitContent for the texts and pictures and then the virtual RefreshState for the look of
 * the day's state; a refresh repeats only the second step. The small tile overrides RefreshState
 * to colour its header and frame before the shared styling. Scene references are optional and are
 * tested before this code uses them directly.
 */
#include "freetv/presentation/dailyrewards/DailyRewardsItemUI.h"

#include <memory>

#include "app/ConfigRepositoryContainer.h"
#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "freetv/application/data/DailyRewardsDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponentData.h"

namespace Tessaly::Swishvale::FreeTV {
namespace {

using Data::DailyRewardsDayRewardState;
using Data::DailyRewardsDayRewardType;
using Extensions::KExtensions;
using Sprites = Infrastructure::Services::SpriteResourceProvider;
using Utilities::KRarityColor;

// The picture on both the reward image and its mask.
void SetPictures(Platform::Image* image, Platform::Image* mask, const Sprites::Sprite& sprite) {
    Sprites::SetPicture(image, sprite);
    Sprites::SetPicture(mask, sprite);
}

// "RARE BOX" for "box_rare" and "box_rare_default".
std::string BoxLabel(const std::string& boxId) {
    // The suffix has to go first, or "box_rare_default" would be cut at its last underscore and
    // read "DEFAULT BOX". With it gone, "box_rare" is cut to "rare"; an id without an underscore
    // is used whole.
    const std::string id = Sprites::RemoveDefaultSuffix(boxId);
    const std::size_t cut = id.rfind('_');
    return KExtensions::ToUpperInvariant(cut == std::string::npos ? id : id.substr(cut + 1)) + " BOX";
}

const Data::CharacterCardPackConfigData* PackConfig(const std::string& packId) {
    const auto* packs =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterCardPackConfig>();
    return packs != nullptr ? packs->GetCharacterCardPackConfigData(packId) : nullptr;
}

}  // namespace

// Null when the tile has no data or the data has no day. The result is the calendar's own record,
// so a changed State is picked up by the next RefreshState without new data being set.
template <typename TData>
Data::DailyRewardsDayRewardData* DailyRewardsItemUI<TData>::Day() const {
    const auto& data = this->Data();
    return data ? data->DailyRewardsDayRewardData : nullptr;
}

// Picks the layout by reward type. It runs only through Init, so a changed reward shows up on the
// next show, not on a refresh.
template <typename TData>
void DailyRewardsItemUI<TData>::InitContent() {
    const Data::DailyRewardsDayRewardData* day = Day();
    const Data::DailyRewardsDayRewardConfigData* config = day != nullptr ? day->ConfigData : nullptr;
    // Without a config the tile is left as it was, day text included.
    if (config == nullptr) return;
    const SceneReferences& r = _references;
    if (r.TxtDay != nullptr) r.TxtDay->SetText("DAY " + config->Id);
    // Starts from the plain text layout, which undoes the swap made by the currency case if the
    // tile showed coins or gems before.
    if (r.TxtReward != nullptr) r.TxtReward->Object().SetActive(true);
    if (r.IconTxtReward != nullptr) r.IconTxtReward->Object().SetActive(false);
    switch (config->Type) {
        case DailyRewardsDayRewardType::VC: {
            // The config type alone does not tell coins from gems, so the derived record is
            // consulted; if the cast fails the tile falls back to gold.
            const auto* currency = dynamic_cast<const Data::DailyRewardsDayCurrencyRewardConfigData*>(config);
            const bool gold =
                currency == nullptr || currency->VCType == Data::DailyRewardsCurrencyRewardType::GO;
            if (r.TxtReward != nullptr) r.TxtReward->Object().SetActive(false);
            if (Components::UI::ScalableIconTextUIComponent* amount = r.IconTxtReward) {
                amount->Object().SetActive(true);
                const Sprites::Sprite icon = gold ? Sprites::GetCurrencyIconGoldBorderedSmall()
                                                  : Sprites::GetCurrencyIconGemBorderedMedium();
                auto data = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
                // The component is given the icon by name, not as a sprite, so a fixed name can
                // stand in when the sprite lookup yields nothing.
                data->Icon = icon ? icon->name : (gold ? "Icon_Coin_Bordered_S" : "Icon_Gem_Bordered_M");
                data->Text = std::to_string(config->Amount);
                amount->SetData(std::move(data));
                amount->Show();
                amount->SetColor(KRarityColor::GetCurrencyTypeHex(gold ? "GO" : "GM"));
            }
            // Set outside the test for the amount component, so the picture appears even on a tile
            // without one. The amount also selects which picture is used.
            SetPictures(r.ImgReward, r.ImgRewardMask,
                        gold ? Sprites::GetStoreProductGoldInRange(config->Amount)
                             : Sprites::GetStoreProductGemInRange(config->Amount));
            return;
        }
        case DailyRewardsDayRewardType::Box: {
            const auto* box = dynamic_cast<const Data::DailyRewardsDayBoxRewardConfigData*>(config);
            // Leaving here keeps the previous reward text and picture, with only the day text
            // updated.
            if (box == nullptr) return;
            if (r.TxtReward != nullptr) r.TxtReward->SetText(BoxLabel(box->BoxId));
            SetPictures(r.ImgReward, r.ImgRewardMask,
                        Sprites::GetBoxSpriteLarge(Sprites::RemoveDefaultSuffix(box->BoxId)));
            return;
        }
        case DailyRewardsDayRewardType::CharacterCardPack: {
            const auto* pack =
                dynamic_cast<const Data::DailyRewardsDayCharacterCardPackRewardConfigData*>(config);
            // A failed cast and an unknown pack both end as null, because label, colour and
            // picture all come from the pack's rarity and not from the day's record.
            const Data::CharacterCardPackConfigData* packConfig =
                pack != nullptr ? PackConfig(pack->PackId) : nullptr;
            if (packConfig == nullptr) return;
            // Only the rarity word sits inside the colour tag; " PACK" keeps the component's own
            // colour. Upper-casing is applied to that word alone, so the tag stays intact.
            if (r.TxtReward != nullptr)
                r.TxtReward->SetText(
                    "<color=" + KRarityColor::GetCardPackRarityHex(packConfig->Rarity) + ">" +
                    KExtensions::ToUpperInvariant(Platform::EnumName(packConfig->Rarity)) + "</color> PACK");
            SetPictures(r.ImgReward, r.ImgRewardMask,
                        Sprites::GetStoreProductCharacterCardPack(packConfig->Rarity));
            return;
        }
    }
}

// Full opacity and a hidden overlay are restored before the state is looked at, so a tile going
// from Locked to Available loses its 0.6 fade. With no day the tile stays in this neutral look.
template <typename TData>
void DailyRewardsItemUI<TData>::RefreshState() {
    const Data::DailyRewardsDayRewardData* day = Day();
    const SceneReferences& r = _references;
    if (r.ContentGroup != nullptr) r.ContentGroup->SetAlpha(1.0f);
    if (r.ClaimedOverlay != nullptr) r.ClaimedOverlay->SetActive(false);
    if (day == nullptr) return;
    switch (day->State) {
        case DailyRewardsDayRewardState::Available:
            // Plays on every refresh while the day is claimable, not just on the change to it.
            if (r.Animator != nullptr) r.Animator->Play(CLAIMABLE_ANIMATION);
            return;
        case DailyRewardsDayRewardState::Claimed:
            if (r.ClaimedOverlay != nullptr) r.ClaimedOverlay->SetActive(true);
            if (r.Animator != nullptr) r.Animator->SetBool(IS_REWARD_CLAIMED, true);
            return;
        case DailyRewardsDayRewardState::Locked:
            if (r.ContentGroup != nullptr) r.ContentGroup->SetAlpha(LOCKED_ALPHA);
            return;
    }
}

void DailyRewardsItemSmallUI::SetHeaderColor(const std::string& hex) {
    if (_imgHeaderBackground != nullptr) KExtensions::SetColor(*_imgHeaderBackground, hex);
    if (_imgFrame != nullptr) KExtensions::SetColor(*_imgFrame, hex);
}

// Being virtual, this also runs from Init on show. The normal colour is applied first, so a day
// that has just been claimed drops the claimable colour, and a tile without a day gets the normal
// one.
void DailyRewardsItemSmallUI::RefreshState() {
    SetHeaderColor(_normalColorHex);
    const Data::DailyRewardsDayRewardData* day = Day();
    if (day != nullptr && day->State == DailyRewardsDayRewardState::Available)
        SetHeaderColor(_claimableColorHex);
    // The qualified name calls the base version directly; a plain RefreshState() would call this
    // override again without end.
    DailyRewardsItemUI::RefreshState();
}

// The member templates are defined in this file and the header declares these two instantiations
// extern, so a tile with another data type needs its own line here to link.
template class DailyRewardsItemUI<DailyRewardsItemMediumUIData>;
template class DailyRewardsItemUI<DailyRewardsItemSmallUIData>;

}  // namespace Tessaly::Swishvale::FreeTV
