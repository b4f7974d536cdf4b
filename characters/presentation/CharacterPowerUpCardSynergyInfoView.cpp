/*
 * Draws one card's synergy for one character and redraws it when a level-up succeeds. The model
 * holds ids only and looks up the records through the managers on each call, so no record pointer
 * outlives a draw. Showing sets images, texts and containers, while a refresh repeats just the
 * last two. The container step also stores the maximum flag and, once its data is found, the
 * locked flag, and the animation methods read both, so a refresh has to come before them.
 */
#include "characters/presentation/CharacterPowerUpCardSynergyInfoView.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "characters/application/CharacterManager.h"
#include "common/CardConfigData.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "lobby/application/LevelManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Characters {
namespace {

using Extensions::KExtensions;
using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "CharacterPowerUpCardSynergyInfoView";

}  // namespace

// The kind picks the manager's lookup: Premium has its own, and every other kind goes to the
// default one.
const Data::CharacterData* CharacterPowerUpCardSynergyInfoModel::CharacterData() const {
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    if (characters == nullptr) return nullptr;
    if (CharacterType == Data::CharacterType::Premium)
        return characters->GetPremiumCharacterData(CharacterId);
    return characters->GetDefaultCharacterData(CharacterId);
}

const Data::CardConfigData* CharacterPowerUpCardSynergyInfoModel::CardConfigData() const {
    const auto* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    return cards != nullptr ? cards->GetCardConfigData(CardId) : nullptr;
}

void CharacterPowerUpCardSynergyInfoView::SetShown(Platform::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A missing player or an unknown state is ignored, so a template without the synergy clips still
// draws. A misspelt state name therefore shows up only as an animation that does not play.
void CharacterPowerUpCardSynergyInfoView::Play(const char* state) {
    Platform::AnimationPlayer* animator = _references.Animator;
    if (animator != nullptr && animator->HasState(state)) animator->Play(state);
}

void CharacterPowerUpCardSynergyInfoView::OnShow() {
    SetImages();
    SetTexts();
    RefreshContainers();
}

// The images depend on the card id alone and were set by OnShow, so they are left out here.
// Changing the model's card while the view is shown needs SetImages as well.
void CharacterPowerUpCardSynergyInfoView::OnRefresh() {
    SetTexts();
    RefreshContainers();
}

void CharacterPowerUpCardSynergyInfoView::SetImages() {
    if (!_model) return;
    const std::string card(Platform::EnumName(_model->CardId));
    SpriteResourceProvider::SetPicture(_references.ImgCard, SpriteResourceProvider::GetCardSpriteSmall(card));
    // The picture is already set by now, so a template without a frame still shows its card and
    // just skips the rarity colour.
    if (_references.ImgCardFrame == nullptr) return;
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "SetImages");
    if (cards == nullptr) return;
    KExtensions::SetColor(*_references.ImgCardFrame,
                          Utilities::KRarityColor::GetCardRarityHex(cards->GetCardRarity(_model->CardId)));
}

void CharacterPowerUpCardSynergyInfoView::SetTexts() {
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    const Data::CardConfigData* card = _model ? _model->CardConfigData() : nullptr;
    const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "SetTexts");
    // If any of the three is missing, all texts keep what they showed before, the count included.
    if (character == nullptr || card == nullptr || characters == nullptr) return;
    // With a base duration of 5, a current boost of 0.75 and a next boost of 1.25, the value reads
    // 5.75 and the gain +0.50.
    const float current = characters->GetCharacterCurrentDurationBoostValue(*character, card->Id);
    const float next =
        characters->GetCharacterNextLevelDurationBoostValue(character->Type, character->Id, card->Id);
    if (_references.TxtValue != nullptr)
        _references.TxtValue->SetText(fmt::format("{0:.2f}", card->Duration + current));
    // Past the last level there is no next boost: the gain reads 0, never a loss.
    if (_references.TxtNextLevelAmount != nullptr)
        _references.TxtNextLevelAmount->SetText(fmt::format("+{0:.2f}", std::max(0.0f, next - current)));

    // Without the level manager the player counts as level 0. Below the card's unlock level, or
    // without a player record for the card, the count stays 0 and takes the colour for none.
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "SetTexts");
    const int playerLevel = level != nullptr ? level->Level() : 0;
    int count = 0;
    if (playerLevel >= card->UnlockLevel) {
        if (auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "SetTexts"))
            if (const Data::CardData* owned = cards->GetCardPlayerData(card->Id)) count = owned->Count;
    }
    if (Components::UI::BorderedTextUIComponent* text = _references.TxtCount) {
        text->SetText(std::to_string(count));
        text->SetTextColor(count != 0 ? COUNT_COLOR : COUNT_NONE_COLOR);
    }
}

void CharacterPowerUpCardSynergyInfoView::RefreshContainers() {
    // The locked look is set up first, so each early return below leaves a complete state on
    // screen instead of a mix of old and new containers.
    SetShown(_references.GoUpgradableContainer, false);
    SetShown(_references.GoMaxLevelContainer, false);
    SetShown(_references.GoLockedContainer, true);
    _isReachedMaxValue = false;
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    const Data::CardConfigData* card = _model ? _model->CardConfigData() : nullptr;
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    const auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "RefreshContainers");
    if (config == nullptr || card == nullptr || characters == nullptr) return;

    const Data::CharacterPeriodConfigData* period =
        config->GetCharacterPeriodConfigData(character->ActivePeriod);
    const Data::CharacterPowerUpCardBoostConfigData* boost =
        period != nullptr ? period->GetCharacterPowerUpCardBoostConfigData(card->Id) : nullptr;
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "RefreshContainers");
    const int playerLevel = level != nullptr ? level->Level() : 0;
    // Two things lock the synergy: the character is not unlocked at the player's level, or its
    // active period has no boost for this card.
    _isLocked = !character->IsUnlocked(playerLevel) || boost == nullptr;

    const bool periodMaxed = characters->IsCharacterPeriodLevelMaxed(character->Type, character->Id);
    const Data::CharacterPeriodConfigData* nextPeriod =
        config->GetCharacterPeriodConfigData(KExtensions::Next(character->ActivePeriod));
    const Data::CharacterPowerUpCardBoostConfigData* nextBoost =
        nextPeriod != nullptr ? nextPeriod->GetCharacterPowerUpCardBoostConfigData(card->Id) : nullptr;

    // When the active period lacks a boost, work goes on only if that period is maxed and the next
    // one boosts the card. Otherwise the locked look from the top stands.
    if (boost == nullptr && !(periodMaxed && nextBoost != nullptr)) return;
    SetShown(_references.GoLockedContainer, _isLocked);
    if (_isLocked) {
        // The next period upgrade brings this card.
        SetShown(_references.GoUpgradableContainer, boost == nullptr && periodMaxed && nextBoost != nullptr);
        return;
    }
    // The boost is not null from here on, because a null one sets the locked flag and has already
    // returned.
    const float current = characters->GetCharacterCurrentDurationBoostValue(*character, card->Id);
    // For a limit of 8 and a duration of 5, a boost of 3 gives 8 and counts as reached, while 2.5
    // gives 7.5 and leaves room to grow.
    _isReachedMaxValue = boost->MaxValue <= card->Duration + current;
    if (!_isReachedMaxValue && !character->IsCharacterMaxed) {
        SetShown(_references.GoUpgradableContainer, true);
        return;
    }
    // Also reached by a maxed character whose value is still under the limit; the maximum flag
    // then stays false.
    SetShown(_references.GoMaxLevelContainer, true);
    if (!_isSynergyMaxAnimationPlayedBefore) {
        _isSynergyMaxAnimationPlayedBefore = true;
        Play(SYNERGY_MAX);
    }
}

// On a locked synergy this shows the lock again and plays nothing. Once the value is at its limit
// the upgrade clip is skipped, so it does not replace the SynergyMax clip that the refresh may
// just have started.
void CharacterPowerUpCardSynergyInfoView::PlayLevelUpAnimation() {
    if (_isLocked) {
        SetActiveLockedContainer();
        return;
    }
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    if (character != nullptr && character->TotalLevel != 0 && !_isReachedMaxValue) Play(SYNERGY_UPGRADE);
}

void CharacterPowerUpCardSynergyInfoView::PlayPeriodUpgradeAnimation() {
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    if (!_isLocked && !_isReachedMaxValue && character != nullptr && !character->IsCharacterMaxed)
        Play(SYNERGY_UNLOCK);
}

void CharacterPowerUpCardSynergyInfoController::OnAddEvents() {
    // Clearing first keeps a repeated call from subscribing twice, which would run the refresh and
    // the animation twice per level-up.
    _subscriptions.Clear();
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(
            "CharacterPowerUpCardSynergyInfoController", "OnAddEvents"))
        _subscriptions.Add(characters->OnLevelUpCharacterSucceededEvent, this,
                           &CharacterPowerUpCardSynergyInfoController::OnLevelUpCharacterSucceeded);
}

void CharacterPowerUpCardSynergyInfoController::OnLevelUpCharacterSucceeded(
    Core::KEventSender, const Application::Managers::CharacterLeveledUpEventArgs& e) {
    CharacterPowerUpCardSynergyInfoView* view = View();
    if (view == nullptr) return;
    // The refresh comes first because the animation methods decide by the locked and maximum
    // flags, which must already describe the new level.
    view->Refresh();
    if (!e.IsPeriodUpgraded)
        view->PlayLevelUpAnimation();
    else
        view->PlayPeriodUpgradeAnimation();
}

}  // namespace Tessaly::Swishvale::Characters
