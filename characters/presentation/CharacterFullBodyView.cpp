/*
 * Draws one period card of a premium character and keeps its ownership state in step with the
 * character's progress. The model looks the record up through the character manager on each call,
 * and the view's Set methods ask the model afresh, so no pointer to the record is kept between
 * draws. Showing the card sets pictures, texts and state. A refresh, which the controller requests
 * after a level-up, redoes just the state, because the pictures, the name and the level range
 * follow from the period and the configuration and not from progress.
 */
#include "characters/presentation/CharacterFullBodyView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "characters/application/CharacterHelper.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterConfigData.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Characters {
namespace {

using Application::Helpers::CharacterHelper;
using Common::CharacterPeriod;
using Extensions::KExtensions;
using Infrastructure::Services::SpriteResourceProvider;

// Works byte by byte, so "Rookie" becomes "ROOKIE". The lambda takes an unsigned char because
// std::toupper is undefined for negative values other than EOF, which a plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

const Data::PremiumCharacterData* CharacterFullBodyModel::PremiumCharacterData() const {
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr ? characters->GetPremiumCharacterData(CharacterId) : nullptr;
}

// Goes from record to configuration to period entry; a null at any step ends the walk with null.
const Data::CharacterPeriodConfigData* CharacterFullBodyModel::PeriodConfigData() const {
    const Data::PremiumCharacterData* character = PremiumCharacterData();
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    return config != nullptr ? config->GetCharacterPeriodConfigData(Period) : nullptr;
}

void CharacterFullBodyView::OnShow() {
    SetImages();
    SetTexts();
    SetState();
}

// Undoes the Show made in SetTexts. A refresh does not show the label again, but the next OnShow
// does, as it runs SetTexts.
void CharacterFullBodyView::OnHide() {
    if (Components::UI::ScalableIconTextUIComponent* owned = _references.TxtOwnedPeriod) owned->Hide();
}

void CharacterFullBodyView::SetImages() {
    const Data::PremiumCharacterData* character = _model ? _model->PremiumCharacterData() : nullptr;
    const Data::PremiumCharacterConfigData* config =
        character != nullptr ? character->GetConfigData() : nullptr;
    // A configuration can only have come through a model, so past this check _model is used
    // without another test. Without one the card keeps the pictures it had.
    if (config == nullptr) return;
    SpriteResourceProvider::SetPicture(
        _references.ImgCharacter,
        SpriteResourceProvider::GetCharacterLarge(config->Name, Data::CharacterEmotionType::Idle));
    SpriteResourceProvider::SetPicture(_references.ImgBackground,
                                       SpriteResourceProvider::GetCharacterItemBg(_model->Period));
    // SetColor takes the image by reference, so a null frame must be stopped here.
    if (_references.ImgFrame != nullptr)
        KExtensions::SetColor(*_references.ImgFrame,
                              CharacterHelper::GetCharacterRarityColorHEX(config->Rarity));
}

void CharacterFullBodyView::SetTexts() {
    const Data::PremiumCharacterData* character = _model ? _model->PremiumCharacterData() : nullptr;
    const Data::PremiumCharacterConfigData* config =
        character != nullptr ? character->GetConfigData() : nullptr;
    if (config == nullptr) return;
    const std::string color = CharacterHelper::GetCharacterPeriodColorHEX(_model->Period);
    const std::string name = Upper(KExtensions::GetDescriptionFromEnum(_model->Period));
    // Both name labels get the same name and colour whatever the character's progress. SetState
    // then decides which container is seen, so a level-up needs no new texts.
    if (Components::UI::ScalableIconTextUIComponent* owned = _references.TxtOwnedPeriod) {
        auto data = std::make_shared<Components::UI::ScalableIconTextUIComponentData>();
        data->Icon = CHECK_MARK_SPRITE;
        data->Text = name;
        owned->SetData(std::move(data));
        owned->SetColor(color);
        owned->Show();
    }
    if (Components::UI::BorderedTextUIComponent* notOwned = _references.TxtNotOwnedPeriod) {
        notOwned->SetText(name);
        notOwned->SetTextColor(color);
    }
    // A period that starts at level 11 and ends at 20 reads "Lvl 11 - 20".
    if (Components::UI::BorderedTextUIComponent* level = _references.TxtLevel)
        level->SetText(fmt::format("Lvl {0} - {1}",
                                   CharacterHelper::GetCharacterPeriodStartLevel(*config, _model->Period),
                                   CharacterHelper::GetCharacterPeriodEndLevel(*config, _model->Period)));
}

void CharacterFullBodyView::SetState() {
    // These four lines set the look of a period still ahead: not owned, locked, no glow. The early
    // returns below rely on it, both for a missing record and for a later period.
    UI::Controls::SetShown(_references.GoOwnedContainer, false);
    UI::Controls::SetShown(_references.GoNotOwnedContainer, true);
    UI::Controls::SetShown(_references.GoLockedContainer, true);
    UI::Controls::SetShown(_references.GoGlow, false);
    const Data::PremiumCharacterData* character = _model ? _model->PremiumCharacterData() : nullptr;
    if (character == nullptr) return;
    const CharacterPeriod period = _model->Period;
    // The comparison needs the enumerators to be numbered in order of progress. With the character
    // at Rookie, the All Star card returns here and stays locked.
    if (static_cast<int>(character->ActivePeriod) < static_cast<int>(period)) return;
    UI::Controls::SetShown(_references.GoLockedContainer, false);
    // After the return above, the active period is this one or a later one. A later one means this
    // period is complete. The maxed flag covers the final period, which has no later one to
    // complete it.
    if (static_cast<int>(character->ActivePeriod) > static_cast<int>(period) || character->IsCharacterMaxed) {
        UI::Controls::SetShown(_references.GoNotOwnedContainer, false);
        UI::Controls::SetShown(_references.GoOwnedContainer, true);
    }
    // Tested apart from ownership, so the active period of a maxed character is both owned and
    // glowing.
    if (character->ActivePeriod == period) UI::Controls::SetShown(_references.GoGlow, true);
}

// Clearing first keeps a repeated call from subscribing twice and refreshing the card twice for
// one level-up.
void CharacterFullBodyController::OnAddEvents() {
    _subscriptions.Clear();
    if (auto* characters =
            App::Need<App::AppManagerSlot::Character>("CharacterFullBodyController", "OnAddEvents"))
        _subscriptions.Add(characters->OnLevelUpCharacterSucceededEvent, this,
                           &CharacterFullBodyController::OnLevelUpCharacterSucceeded);
}

// The event's character is not compared with the model's: the refresh reads the card's own record
// again, so a level-up of another character redraws the same state.
void CharacterFullBodyController::OnLevelUpCharacterSucceeded(
    Core::KEventSender, const Application::Managers::CharacterLeveledUpEventArgs&) {
    if (CharacterFullBodyView* view = View()) view->Refresh();
}

}  // namespace Tessaly::Swishvale::Characters
