/*
 * Fills one item of an opened box's rewards and plays the highlight for its rarer cards. Init sets
 * picture, frame colour and amount from the reward record, while PlayRewardCardAnimation is a
 * separate step that works out the card's rarity anew and lights glow and rarity text for Rare and
 * Epic. Both look the card up through CardConfig and treat a card that cannot be found as an
 * ordinary one. Widgets are fetched and checked for null before use, so an item without some of
 * them still works.
 */
#include "boxes/presentation/BoxRewardItemUI.h"

#include <optional>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "common/CardId.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Common::CardRarity;
using Data::BoxRewardType;
using Infrastructure::Services::SpriteResourceProvider;
using Utilities::KRarityColor;

constexpr const char* OWNER = "BoxRewardItemUI";

// Gives null both when there is no card manager and when the manager has no such card; the callers
// do not tell the two apart.
Data::CardConfigData* CardConfig(Common::CardId cardId, const char* step) {
    if (auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, step))
        return cards->GetCardConfigData(cardId);
    return nullptr;
}

}  // namespace

void BoxRewardItemUI::SetSceneReferences(Platform::Image* imgCard, Platform::Image* imgCardFrame,
                                         Components::UI::BorderedTextUIComponent* txtAmount,
                                         Platform::AnimationPlayer* animator, Platform::Text* txtRarity,
                                         Platform::SceneObject* goTxtRarityContainer,
                                         Platform::Image* imgCardRarityGlow) {
    _imgCard = imgCard;
    _imgCardFrame = imgCardFrame;
    _txtAmount = txtAmount;
    _animator = animator;
    _txtRarity = txtRarity;
    _goTxtRarityContainer = goTxtRarityContainer;
    _imgCardRarityGlow = imgCardRarityGlow;
}

void BoxRewardItemUI::Init() {
    // Without a record nothing is touched, and the widgets keep what they showed before.
    if (!Data()) return;
    const Data::BoxRewardData& reward = Data()->RewardData;

    if (Platform::Image* picture = _imgCard.Get()) {
        // The picture is looked up by the reward's text id for currencies and cards alike, so this
        // step does not depend on the reward type.
        if (SpriteResourceProvider::Sprite sprite = SpriteResourceProvider::GetCardSpriteBig(reward.CardId)) {
            picture->SetSprite(sprite->name);
            picture->SetColor(sprite->color);
        } else {
            // The art is not loaded: the placeholder of the same name, so it still reads.
            const std::string name = SpriteResourceProvider::CardSpriteBigName(reward.CardId);
            picture->SetSprite(name);
            picture->SetColor(Platform::Sprite::ColorFor(name));
        }
    }

    // Currencies, and cards the configuration does not know, keep the frame's own colour.
    if (reward.RewardType == BoxRewardType::Card) {
        // The frame goes by the enum id, whereas RewardRarity parses the text id, so both ids of a
        // card reward have to name the same card for frame and highlight to agree.
        if (const Data::CardConfigData* config = CardConfig(reward.CardIdType, "Init"))
            if (Platform::Image* frame = _imgCardFrame.Get())
                frame->SetColor(KRarityColor::GetCardRarityColor(config->Rarity));
    }

    if (auto* amount = _txtAmount.Get()) amount->SetText(AmountText(reward));
}

std::string BoxRewardItemUI::AmountText(const Data::BoxRewardData& reward) {
    const std::string value = std::to_string(reward.RewardAmount);
    // Cards are counted and currencies added: 5 of a card reads "x5", 100 of a currency reads
    // "+100".
    return reward.RewardType == BoxRewardType::Card ? "x" + value : "+" + value;
}

std::string BoxRewardItemUI::RarityText(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Rare:
            return "<color=" + KRarityColor::GetCardRarityHex(CardRarity::Rare) + ">RARE";
        case CardRarity::Epic:
            return "<color=" + KRarityColor::GetCardRarityHex(CardRarity::Epic) + ">EPIC";
        // Other rarities get no words, in line with PlayRewardCardAnimation, which returns before
        // it asks for their text.
        default:
            return "";
    }
}

// Falls back to Common when there is no record, when the text id names no card, as a currency's
// may not, or when the card has no configuration. Common gets no highlight, so an unknown reward
// just stays plain.
CardRarity BoxRewardItemUI::RewardRarity() const {
    if (!Data()) return CardRarity::Common;
    const std::optional<Common::CardId> cardId =
        Platform::EnumFromName<Common::CardId>(Data()->RewardData.CardId);
    if (!cardId) return CardRarity::Common;
    const Data::CardConfigData* config = CardConfig(*cardId, "PlayRewardCardAnimation");
    return config != nullptr ? config->Rarity : CardRarity::Common;
}

void BoxRewardItemUI::PlayRewardCardAnimation() {
    const CardRarity rarity = RewardRarity();
    Platform::Image* glow = _imgCardRarityGlow.Get();
    Platform::SceneObject* rarityContainer = _goTxtRarityContainer.Get();
    // Glow and rarity text are switched off before the rarity is tested. An item reused for a
    // plain reward would otherwise keep the highlight of the one before.
    if (glow != nullptr) glow->Object().SetActive(false);
    if (rarityContainer != nullptr) rarityContainer->SetActive(false);
    if (rarity != CardRarity::Rare && rarity != CardRarity::Epic) return;

    if (Platform::AnimationPlayer* animator = _animator.Get())
        animator->Play(rarity == CardRarity::Rare ? RARE_ANIMATION : EPIC_ANIMATION);
    if (Platform::Text* text = _txtRarity.Get()) text->SetText(RarityText(rarity));
    // The text is set before its container is shown, so the former reward's rarity does not
    // appear.
    if (rarityContainer != nullptr) rarityContainer->SetActive(true);
    if (glow != nullptr) {
        // Coloured while still inactive, for the same reason: a reused glow must not light up in
        // the previous rarity's colour.
        glow->SetColor(KRarityColor::GetCardGlowColor(rarity));
        glow->Object().SetActive(true);
    }
}

}  // namespace Tessaly::Swishvale::Lobby
