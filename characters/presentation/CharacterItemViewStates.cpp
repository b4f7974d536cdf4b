/*
 * Draws the four looks of a character item and turns taps on their buttons into events. A look's
 * OnShow passes its data and parts to the shared Draw, and the looks with buttons then put fresh
 * click listeners on them, which OnHide takes off again. A click raises the look's own event with
 * the look as sender, so the owner never deals with the buttons directly. The locked look also
 * forwards the end of its lock animation while it is shown.
 */
#include "characters/presentation/CharacterItemViewStates.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "characters/application/CharacterHelper.h"
#include "characters/application/CharacterManager.h"
#include "common/CharacterConfigData.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

using Application::Helpers::CharacterHelper;
using Common::CharacterPeriod;
using Extensions::KExtensions;
using Infrastructure::Services::SpriteResourceProvider;

// Ownership is read from the order of the enum's numbers: Rookie and whatever is numbered above it
// counts as owned, so a period added to the enum has to be placed with this test in mind.
bool IsOwned(CharacterPeriod period) {
    return static_cast<int>(period) >= static_cast<int>(CharacterPeriod::Rookie);
}

template <typename TView>
void Attach(UI::Controls::KButton* button, TView* view, Core::KEventHandler<>& event) {
    // The old listener goes first so that repeated shows do not pile listeners up. The lambda
    // keeps the event by reference, so the event must be a member of the view: the weak handle
    // then guards both.
    if (button == nullptr) return;
    button->RemoveOnClickListener();
    button->AddOnClickListener([self = Platform::Weak<TView>(view), &event] {
        if (TView* target = self.Get()) KExtensions::Raise(event, target);
    });
}

void Detach(UI::Controls::KButton* button) {
    if (button != nullptr) button->RemoveOnClickListener();
}

}  // namespace

void CharacterItemViewStateLook::Draw(const CharacterItemViewStateParts& parts,
                                      const CharacterItemViewStateData& data,
                                      Data::CharacterEmotionType emotion, bool withLevel) {
    const Data::CharacterData* character = data.CharacterData;
    const Data::CharacterConfigData* config = data.CharacterConfigData;
    // With either record missing the look keeps whatever it last showed; nothing is cleared.
    if (character == nullptr || config == nullptr) return;
    // A premium character shows its period's card (Rookie before it owns one) and its rarity;
    // a default one the Default card and frame.
    CharacterPeriod period = CharacterPeriod::Default;
    // Stays Default when the manager or the premium configuration cannot be found, so the frame
    // still gets a defined colour.
    Common::CharacterRarity rarity = Common::CharacterRarity::Default;
    if (character->Type == Data::CharacterType::Premium) {
        period = IsOwned(character->ActivePeriod) ? character->ActivePeriod : CharacterPeriod::Rookie;
        const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
        if (const auto* premium =
                characters != nullptr ? characters->GetPremiumCharacterConfigData(config->Id) : nullptr)
            rarity = premium->Rarity;
    }
    SpriteResourceProvider::SetPicture(parts.ImgCharacter,
                                       SpriteResourceProvider::GetCharacterLarge(config->Name, emotion));
    SpriteResourceProvider::SetPicture(parts.ImgBg, SpriteResourceProvider::GetCharacterItemBg(period));
    if (parts.ImgFrame != nullptr)
        KExtensions::SetColor(*parts.ImgFrame, CharacterHelper::GetCharacterRarityColorHEX(rarity));
    if (parts.TxtName != nullptr) parts.TxtName->SetText(config->Name);
    // The locked look stops here; its template builds no level text, stars or level container.
    if (!withLevel) return;
    if (parts.TxtLevel != nullptr) parts.TxtLevel->SetText(std::to_string(character->TotalLevel));
    // The same star objects serve each draw, so all go dark first; otherwise a redraw with fewer
    // stars would leave old ones lit.
    for (Platform::SceneObject* star : parts.GoStarList) UI::Controls::SetShown(star, false);
    if (character->Type == Data::CharacterType::Premium && IsOwned(character->ActivePeriod)) {
        // One star fewer than the period's number, capped by the list: number 3 lights stars 0 and
        // 1, while number 6 asks for five and lights four when the list holds four.
        const int stars = static_cast<int>(character->ActivePeriod) - 1;
        for (int i = 0; i < stars && i < static_cast<int>(parts.GoStarList.size()); ++i)
            UI::Controls::SetShown(parts.GoStarList[i], true);
    }
    UI::Controls::SetShown(parts.GoLevelContainer,
                           CharacterHelper::HasCharacterPowerUpCard(config->Type, config->Id) &&
                               IsOwned(character->ActivePeriod));
}

// --- normal ---

void CharacterItemViewState_Normal::OnShow() {
    if (Data()) CharacterItemViewStateLook::Draw(_parts, *Data(), Data::CharacterEmotionType::Idle, true);
    Attach(_parts.BtnSelect, this, OnBtnSelectClickedEvent);
}

void CharacterItemViewState_Normal::OnHide() {
    Detach(_parts.BtnSelect);
}

// --- selected ---

void CharacterItemViewState_Selected::SetWaitingResponseActive(bool isActive) {
    UI::Controls::SetShown(_parts.GoWaitingResponse, isActive);
}

void CharacterItemViewState_Selected::OnShow() {
    // Done before the data test, so even a show without data takes down a cover left by an earlier
    // Use.
    SetWaitingResponseActive(false);
    if (!Data()) return;
    CharacterItemViewStateLook::Draw(_parts, *Data(), Data::CharacterEmotionType::Happy, true);
    const bool owned = Data()->CharacterData != nullptr && IsOwned(Data()->CharacterData->ActivePeriod);
    // Use and Info share one place in the template, and these two opposite conditions keep just
    // one of them active.
    if (_parts.BtnUse != nullptr) _parts.BtnUse->Object().SetActive(owned);
    if (_parts.BtnInfo != nullptr) _parts.BtnInfo->Object().SetActive(!owned);
    // Not wired through Attach, because the waiting cover must go up before the event is raised:
    // whatever a handler does to the cover then comes after it.
    if (_parts.BtnUse != nullptr) {
        _parts.BtnUse->RemoveOnClickListener();
        _parts.BtnUse->AddOnClickListener([self = Platform::Weak<CharacterItemViewState_Selected>(this)] {
            CharacterItemViewState_Selected* view = self.Get();
            if (view == nullptr) return;
            view->SetWaitingResponseActive(true);
            KExtensions::Raise(view->OnBtnUseClickedEvent, view);
        });
    }
    Attach(_parts.BtnInfo, this, OnBtnInfoClickedEvent);
}

void CharacterItemViewState_Selected::OnHide() {
    Detach(_parts.BtnUse);
    Detach(_parts.BtnInfo);
}

// --- equipped ---

void CharacterItemViewState_Equipped::OnShow() {
    if (Data()) CharacterItemViewStateLook::Draw(_parts, *Data(), Data::CharacterEmotionType::Idle, true);
}

// --- locked ---

void CharacterItemViewState_Locked::OnShow() {
    if (Data()) {
        CharacterItemViewStateLook::Draw(_parts, *Data(), Data::CharacterEmotionType::Idle, false);
        if (_parts.TxtUnlockLevel != nullptr && Data()->CharacterConfigData != nullptr)
            _parts.TxtUnlockLevel->SetText(std::to_string(Data()->CharacterConfigData->UnlockLevel));
    }
    // Undoes PlayUnlockAnimation, which turns the button off.
    if (_parts.BtnLocked != nullptr) _parts.BtnLocked->SetInteractable(true);
    Attach(_parts.BtnLocked, this, OnBtnLockedClickedEvent);
    // Clearing first keeps one subscription per show, so one finished animation is not reported
    // twice.
    _subscriptions.Clear();
    if (_parts.AnimViewControllerLock != nullptr)
        _subscriptions.Add(_parts.AnimViewControllerLock->AnimationFinishedEvent, this,
                           &CharacterItemViewState_Locked::OnAnimationFinished);
}

void CharacterItemViewState_Locked::OnHide() {
    Detach(_parts.BtnLocked);
    _subscriptions.Clear();
}

void CharacterItemViewState_Locked::PlayUnlockAnimation() {
    if (_parts.BtnLocked != nullptr) _parts.BtnLocked->SetInteractable(false);
    if (_parts.AnimatorLock != nullptr) _parts.AnimatorLock->Play(UNLOCK_ANIMATION);
    // Without a character the animation still plays, but nothing is marked as played.
    if (!Data() || Data()->CharacterData == nullptr) return;
    if (auto* characters =
            App::Need<App::AppManagerSlot::Character>("CharacterItemViewState_Locked", "PlayUnlockAnimation"))
        characters->SetUnlockAnimationPlayed(*Data()->CharacterData);
}

void CharacterItemViewState_Locked::OnAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    KExtensions::Raise(OnUnlockAnimationFinishedEvent, this);
}

}  // namespace Tessaly::Swishvale::Lobby::Presentation
