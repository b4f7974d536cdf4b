/*
 * Shows one premium character and lets the player level it up, drawing from the live record and
 * not from the copy in the popup's data. OnShow creates controllers for the views that have data,
 * fills the widgets through the Init and Refresh methods and subscribes last; OnHide takes this
 * down again. A click on Upgrade only sends a request and shows the waiting object: the widgets
 * are redrawn when the character manager answers by event. InitProgress sets its values at once,
 * while RefreshProgress animates toward them. The three tween members hold the latest animations,
 * so that a newer one or OnHide can kill them.
 */
#include "characters/presentation/PremiumCharacterInfoPopup.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "cards/application/CardManager.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterInfoPopupSupport.h"
#include "common/CharacterData.h"
#include "common/StoreProductType.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/CoinBarView.h"
#include "ui/views/GemBarView.h"

namespace Tessaly::Swishvale::Characters {

TESSALY_POPUP(PremiumCharacterInfoPopup, Lobby);

namespace {

using Common::CharacterPeriod;
using Store::StoreProductType;
namespace Support = CharacterInfoPopupSupport;

// Handed to the log, the feedback and the support calls to say which popup is asking.
constexpr const char* OWNER = "PremiumCharacterInfoPopup";
// The order is a contract: index k also picks the view in both reference lists and the entry in a
// period's boost list, so a reordering here must be made there too.
constexpr CharacterPeriod PERIODS[PremiumCharacterInfoPopup::PERIOD_COUNT] = {
    CharacterPeriod::Rookie, CharacterPeriod::AllStar, CharacterPeriod::Prime, CharacterPeriod::HallOfFame};

// The level pop: up to 1.3 in 0.3 s, the new number, back to 1 in 0.2 s.
constexpr float POP_SCALE = 1.3f;
constexpr float POP_UP_SECONDS = 0.3f;
constexpr float POP_DOWN_SECONDS = 0.2f;
// Runs beside the level pop and outlasts it: the pop takes 0.3 + 0.2 = 0.5 s, the slider 0.8 s.
constexpr float SLIDER_SECONDS = 0.8f;

using Support::SetText;
using UI::Controls::SetShown;

}  // namespace

// Looks the record up by id on each call instead of keeping a pointer, so callers see the state
// after the latest reply. The result is null without popup data or without a character manager,
// and callers test for that before they read.
const Data::PremiumCharacterData* PremiumCharacterInfoPopup::Character() const {
    if (!Data()) return nullptr;
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr ? characters->GetPremiumCharacterData(Data()->PremiumCharacterData.Id)
                                 : nullptr;
}

void PremiumCharacterInfoPopup::OnShow() {
    const Data::PremiumCharacterData* character = Character();
    // Events are added even here, so the close button still answers on a popup with nothing to
    // show. The controllers stay unset on this path, which is why OnHide tests the info controller
    // first.
    if (character == nullptr) {
        Platform::Log::Warning("[{0}] - OnShow: no character to show", OWNER);
        AddEvents();
        return;
    }
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();

    auto info = factory.CreateModel<PremiumCharacterInfoModel>();
    info->CharacterId = character->Id;
    _premiumCharacterInfoController =
        factory.CreateController<PremiumCharacterInfoController>(info, _references.InfoView);

    // One full-body card and one synergy per period; a period the configuration does not
    // list, or whose boost list lacks its entry, leaves its view hidden.
    const Data::CharacterConfigData* config = character->ConfigData();
    // Without a card manager the loop below hides the synergy views, while the full-body cards are
    // still set up.
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "OnShow");
    _characterFullBodyControllerList.clear();
    _characterPowerUpCardSynergyInfoControllerList.clear();
    for (int k = 0; k < PERIOD_COUNT; ++k) {
        const Data::CharacterPeriodConfigData* period =
            config != nullptr ? config->GetCharacterPeriodConfigData(PERIODS[k]) : nullptr;
        // A view list shorter than PERIOD_COUNT yields null here, and that period's view is
        // skipped instead of read past the end.
        CharacterFullBodyView* body = k < static_cast<int>(_references.CharacterFullBodyViewList.size())
                                          ? _references.CharacterFullBodyViewList[k]
                                          : nullptr;
        if (body != nullptr && period != nullptr) {
            auto model = factory.CreateModel<CharacterFullBodyModel>();
            model->CharacterId = character->Id;
            model->Period = PERIODS[k];
            // Only periods with a view and a configuration get in, so a position in this list is
            // not a period index: with Prime missing, Hall Of Fame sits at 2 and not at 3.
            _characterFullBodyControllerList.push_back(
                factory.CreateController<CharacterFullBodyController>(model, body));
        } else if (body != nullptr) {
            body->Object().SetActive(false);
        }

        CharacterPowerUpCardSynergyInfoView* synergy =
            k < static_cast<int>(_references.CharacterPowerUpCardSynergyInfoViewList.size())
                ? _references.CharacterPowerUpCardSynergyInfoViewList[k]
                : nullptr;
        // Period k reads entry k of its own boost list, not the first one. Prime is k = 2, so its
        // list needs at least three entries; with two, 2 > 2 is false and the synergy is hidden.
        const bool hasEntry =
            period != nullptr && static_cast<int>(period->CharacterPowerUpCardBoostConfigDataList.size()) > k;
        // CleanShot only fills the variable when there is no entry; the test below checks hasEntry
        // first, so that value is never looked up or shown.
        const Common::CardId cardId = hasEntry
                                          ? period->CharacterPowerUpCardBoostConfigDataList[k].PowerUpCardId
                                          : Common::CardId::CleanShot;
        // The card must also be known to the card manager: an entry that names a card without
        // configuration hides the synergy just as a missing entry does.
        if (synergy != nullptr && hasEntry && cards != nullptr &&
            cards->GetCardConfigData(cardId) != nullptr) {
            auto model = factory.CreateModel<CharacterPowerUpCardSynergyInfoModel>();
            model->CharacterId = character->Id;
            model->CharacterType = Data::CharacterType::Premium;
            model->CardId = cardId;
            _characterPowerUpCardSynergyInfoControllerList.push_back(
                factory.CreateController<CharacterPowerUpCardSynergyInfoController>(model, synergy));
        } else if (synergy != nullptr) {
            synergy->Object().SetActive(false);
        }
    }

    // Showing starts after the loop, when the models have their ids, periods and cards.
    _premiumCharacterInfoController->Show();
    for (auto& controller : _characterFullBodyControllerList) controller->Show();
    for (auto& controller : _characterPowerUpCardSynergyInfoControllerList) controller->Show();
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Show();
    if (_references.GemBarView != nullptr) _references.GemBarView->Show();

    // These calls read the record again through Character() and do not depend on the controllers
    // above. InitProgress must run on each show, since it also undoes what a killed level pop left
    // behind.
    InitTexts();
    InitButtons();
    InitProgress();
    RefreshUpgradableState();
    RefreshContainers();
    // Clears a waiting state left from an earlier showing: a popup hidden before the answer came
    // no longer hears the event that would clear it.
    SetShown(_references.GoWaitingResponse, false);
    // Subscribing comes last, so the event handlers work on widgets that already hold their first
    // values.
    AddEvents();
}

// Also runs after an OnShow that stopped early, so everything here must cope with an unset
// controller, empty lists and unset tweens. Events go first, so that no handler runs while the
// rest is taken down.
void PremiumCharacterInfoPopup::OnHide() {
    RemoveEvents();
    if (_premiumCharacterInfoController) _premiumCharacterInfoController->DeInit();
    _premiumCharacterInfoController.reset();
    for (auto& controller : _characterFullBodyControllerList) controller->DeInit();
    for (auto& controller : _characterPowerUpCardSynergyInfoControllerList) controller->DeInit();
    _characterFullBodyControllerList.clear();
    _characterPowerUpCardSynergyInfoControllerList.clear();
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Hide();
    if (_references.GemBarView != nullptr) _references.GemBarView->Hide();
    // A running pop or slider animation would go on writing to widgets of a hidden popup.
    // Resetting the pointers lets the next show start without old tweens.
    for (Platform::TweenPtr* tween : {&_currentLevelTween, &_nextLevelTween, &_sliderTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void PremiumCharacterInfoPopup::OnAddEvents() {
    // Dropping the old listeners first makes a second call harmless to the count: one event still
    // leads to one handler call, not two.
    OnRemoveEvents();
    Support::Listen(_references.BtnHide, this, &PremiumCharacterInfoPopup::OnBtnHideClicked);
    Support::Listen(_references.BtnUpgrade, this, &PremiumCharacterInfoPopup::OnBtnUpgradeClicked);
    Support::Listen(_references.BtnGetCards, this, &PremiumCharacterInfoPopup::OnBtnGetCardsClicked);
    if (UI::Views::CoinBarView* coin = _references.CoinBarView)
        _subscriptions.Add(coin->OnBtnCoinClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               // The store is opened before it is told which section to move to;
                               // SnapStore takes the product type that matches the bar clicked.
                               OpenStore("OnBtnCoinClicked");
                               Support::SnapStore(StoreProductType::Gold);
                           });
    if (UI::Views::GemBarView* gem = _references.GemBarView)
        _subscriptions.Add(gem->OnBtnGemClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               OpenStore("OnBtnGemClicked");
                               Support::SnapStore(StoreProductType::Gem);
                           });
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnAddEvents")) {
        // Success and failure lead to the same handler. It takes nothing from the event and reads
        // the record again, which after a failure simply shows the unchanged numbers.
        _subscriptions.Add(
            characters->OnLevelUpCharacterSucceededEvent, this,
            [this](Core::KEventSender, const Application::Managers::CharacterLeveledUpEventArgs&) {
                OnLevelUpAnswered();
            });
        _subscriptions.Add(characters->OnLevelUpCharacterFailedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnLevelUpAnswered(); });
        // Cards can arrive while the popup is open, from an opened pack or a direct increase; both
        // may turn Get Cards into Upgrade.
        _subscriptions.Add(
            characters->OnOpenCardPackSucceededEvent, this,
            [this](Core::KEventSender, const Application::Managers::OpenCardPackSucceededEventArgs&) {
                OnCardsChanged();
            });
        _subscriptions.Add(characters->OnCharactersIncreaseCardSucceededEvent, this,
                           [this](Core::KEventSender,
                                  const Application::Managers::CharactersIncreaseCardSucceededEventArgs&) {
                               OnCardsChanged();
                           });
    }
    // Coins decide neither the card progress nor which button is shown, so a new balance refreshes
    // only the upgradable state.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OnAddEvents"))
        _subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const Application::Managers::CoinValueChangedEventArgs&) {
                RefreshUpgradableState();
            });
}

void PremiumCharacterInfoPopup::OnRemoveEvents() {
    // This covers the managers' and the bars' events. The three buttons keep their click listener
    // themselves, so it is removed from them one by one.
    _subscriptions.Clear();
    for (UI::Controls::KButton* button :
         {_references.BtnHide, _references.BtnUpgrade, _references.BtnGetCards})
        if (button != nullptr) button->RemoveOnClickListener();
}

// Fills both lines whatever state the character is in; RefreshContainers decides which one is
// seen. An UnlockLevel of 12 ends the first line in "At Level 12".
void PremiumCharacterInfoPopup::InitTexts() {
    const Data::PremiumCharacterData* character = Character();
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    if (config == nullptr) return;
    SetText(_references.TxtLockedInfo,
            fmt::format("{0} Gets Unlocked At Level {1}", config->Name, config->UnlockLevel));
    SetText(_references.TxtMaxedInfo, config->Name + " Reached Maximum Level");
}

// Shows at most one of the two buttons and looks at cards only, never at gold. With 50 cards
// needed, 49 give Get Cards and 50 give Upgrade, because the comparison is strict. Gold is checked
// on the click.
void PremiumCharacterInfoPopup::InitButtons() {
    const Data::PremiumCharacterData* character = Character();
    if (character == nullptr) return;
    if (character->IsCharacterMaxed) {
        Support::SetButtonShown(_references.BtnUpgrade, false);
        Support::SetButtonShown(_references.BtnGetCards, false);
        return;
    }
    const Data::CharacterLevelUpRequirementsConfigData* requirement = Support::Requirement(*character, OWNER);
    // Without a next level there is nothing to collect cards for: neither button.
    const bool short_ = requirement != nullptr && character->CardCount < requirement->CardAmount;
    Support::SetButtonShown(_references.BtnGetCards, short_);
    Support::SetButtonShown(_references.BtnUpgrade, requirement != nullptr && !short_);
}

// Sets the progress without animation, for a popup that has just opened. With 30 cards, 50 needed
// and a TotalLevel of 7 it writes "30/50", 7 and 8. A maxed character is left out, as its progress
// container is hidden.
void PremiumCharacterInfoPopup::InitProgress() {
    const Data::PremiumCharacterData* character = Character();
    if (character == nullptr || character->IsCharacterMaxed) return;
    const Data::CharacterLevelUpRequirementsConfigData* requirement = Support::Requirement(*character, OWNER);
    // Without a requirement the needed amount falls back to 0, here and in RefreshProgress.
    const int needed = requirement != nullptr ? requirement->CardAmount : 0;
    SetText(_references.TxtProgress, fmt::format("{0}/{1}", character->CardCount, needed));
    SetText(_references.TxtCurrentLevel, std::to_string(character->TotalLevel));
    SetText(_references.TxtNextLevel, std::to_string(character->TotalLevel + 1));
    // OnHide may kill a level pop halfway, leaving the text at, say, 1.2 times its size. Setting
    // the scale back to 1 keeps that from showing on the next open.
    for (Components::UI::BorderedTextUIComponent* text :
         {_references.TxtCurrentLevel, _references.TxtNextLevel})
        if (text != nullptr) text->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Platform::Slider* slider = _references.SliderProgress) {
        // A slider tween still running would overwrite the value set below on its next step.
        if (_sliderTween) _sliderTween->Kill();
        _sliderTween.reset();
        slider->SetRange(0.0f, static_cast<float>(needed));
        slider->SetValueWithoutNotify(static_cast<float>(character->CardCount));
    }
}

// Serves both level texts: the pointer to member says which tween field to use, so one text's pop
// does not stop the other's. The text keeps its old number until the upward scaling completes,
// then changes at full size and shrinks back.
void PremiumCharacterInfoPopup::PopLevelText(Components::UI::BorderedTextUIComponent* text, int level,
                                             Platform::TweenPtr PremiumCharacterInfoPopup::*tween) {
    if (text == nullptr) return;
    int shown = 0;
    const std::string& current = text->Text();
    const auto parsed = std::from_chars(current.data(), current.data() + current.size(), shown);
    // The number on screen is compared, not a stored one. With "7" shown and level 7 nothing
    // moves; level 8 starts the pop. Text that does not parse, such as an empty one, also counts
    // as different.
    if (parsed.ec == std::errc() && shown == level) return;
    if (this->*tween) (this->*tween)->Kill();
    this->*tween = Platform::Tweens::Scale(&text->Object(), POP_SCALE, POP_UP_SECONDS);
    (this->*tween)->SetEase(Platform::Ease::OutCirc);
    (this->*tween)
        ->OnComplete([self = Platform::Weak<PremiumCharacterInfoPopup>(this),
                      weak = Platform::Weak<Components::UI::BorderedTextUIComponent>(text), level, tween] {
            // The callback runs later, when the popup or the text may be gone; weak references
            // turn that case into a plain return.
            PremiumCharacterInfoPopup* popup = self.Get();
            Components::UI::BorderedTextUIComponent* target = weak.Get();
            if (popup == nullptr || target == nullptr) return;
            target->SetText(std::to_string(level));
            // The downward tween goes into the same member as the upward one, so OnHide or a newer
            // pop can kill whichever half is running.
            popup->*tween = Platform::Tweens::Scale(&target->Object(), 1.0f, POP_DOWN_SECONDS);
            (popup->*tween)->SetEase(Platform::Ease::OutBounce);
        });
}

// The animated counterpart of InitProgress. Say a level-up from 7 leaves 5 cards with 80 needed:
// the text reads "5/80" at once, the levels pop to 8 and 9, and the slider glides from its old
// value to 5.
void PremiumCharacterInfoPopup::RefreshProgress() {
    const Data::PremiumCharacterData* character = Character();
    if (character == nullptr || character->IsCharacterMaxed) return;
    const Data::CharacterLevelUpRequirementsConfigData* requirement = Support::Requirement(*character, OWNER);
    const int needed = requirement != nullptr ? requirement->CardAmount : 0;
    SetText(_references.TxtProgress, fmt::format("{0}/{1}", character->CardCount, needed));
    PopLevelText(_references.TxtCurrentLevel, character->TotalLevel,
                 &PremiumCharacterInfoPopup::_currentLevelTween);
    PopLevelText(_references.TxtNextLevel, character->TotalLevel + 1,
                 &PremiumCharacterInfoPopup::_nextLevelTween);
    if (Platform::Slider* slider = _references.SliderProgress) {
        // The new limits are set before the tween starts, so the glide is measured against the
        // next level's card amount from its first step.
        slider->SetRange(0.0f, static_cast<float>(needed));
        // Two tweens on one slider would write different values in turn, so the older one has to
        // end first.
        if (_sliderTween) _sliderTween->Kill();
        _sliderTween = Platform::Tweens::To(
            Platform::WeakAny(slider), [slider] { return slider->Value(); },
            [slider](float value) { slider->SetValueWithoutNotify(value); },
            static_cast<float>(character->CardCount), SLIDER_SECONDS);
        _sliderTween->SetEase(Platform::Ease::OutQuart);
    }
}

// Shows the price container when the character manager finds the requirements filled. The price
// itself is written even while the container is hidden, so it is current when the container
// appears.
void PremiumCharacterInfoPopup::RefreshUpgradableState() {
    const Data::PremiumCharacterData* character = Character();
    if (character == nullptr) return;
    if (character->IsCharacterMaxed) {
        SetShown(_references.GoUpgradableContainer, false);
        return;
    }
    auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "RefreshUpgradableState");
    const Data::CharacterLevelUpRequirementsConfigData* requirement = Support::Requirement(*character, OWNER);
    SetShown(
        _references.GoUpgradableContainer,
        characters != nullptr && characters->IsPremiumCharacterRequirementsFilled(character, requirement));
    if (requirement != nullptr)
        Support::SetUpgradePrice(_references.TxtUpgradePrice, requirement->GoldAmount, OWNER);
}

// With UnlockLevel 12, a player at level 11 sees the locked line; at 12 the progress and buttons
// replace it, unless the character is maxed.
void PremiumCharacterInfoPopup::RefreshContainers() {
    const Data::PremiumCharacterData* character = Character();
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    if (config == nullptr) return;
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "RefreshContainers");
    // A missing level manager counts as level 0, which reads as locked for an UnlockLevel of 1 or
    // more.
    const int playerLevel = level != nullptr ? level->Level() : 0;
    SetShown(_references.GoLockedInfoContainer, playerLevel < config->UnlockLevel);
    SetShown(_references.GoUnlockedContainer,
             playerLevel >= config->UnlockLevel && !character->IsCharacterMaxed);
    SetShown(_references.GoMaxedInfoContainer, character->IsCharacterMaxed);
}

void PremiumCharacterInfoPopup::OnBtnUpgradeClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnUpgradeClicked");
    const Data::PremiumCharacterData* character = Character();
    auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnBtnUpgradeClicked");
    if (character == nullptr || characters == nullptr) return;
    if (!characters->AllowRequestLevelUpPremiumCharacter(character->Id)) {
        // With the button shown, the gold is short.
        OpenStore("OnBtnUpgradeClicked");
        return;
    }
    // The waiting object must go up before the request: if the answer came during the call, the
    // handler would hide it first, and showing it afterwards would leave it up.
    SetShown(_references.GoWaitingResponse, true);
    characters->RequestCommand_LevelUpCharacter(character->Id);
}

void PremiumCharacterInfoPopup::OnBtnGetCardsClicked() {
    // Tested before the feedback, so a click without an initialized store leaves only a log line.
    if (!App::ServiceContainer::IsStoreInitialized()) {
        Platform::Log::Info(STORE_NOT_INITIALIZED);
        return;
    }
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnGetCardsClicked");
    OpenStore("OnBtnGetCardsClicked");
    Support::SnapStore(StoreProductType::CharacterPack);
}

void PremiumCharacterInfoPopup::OnBtnHideClicked() {
    // The manager is told before the popup hides; without a manager the popup still closes.
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "OnBtnHideClicked"))
        characters->DeactivateCharacterInfoPopup();
    Hide();
}

void PremiumCharacterInfoPopup::OpenStore(const char* step) {
    Support::OpenStore(OWNER, step);
}

// The waiting object goes first, whatever the answer was. If the new level is the last,
// RefreshProgress returns early and RefreshContainers swaps the progress for the maxed line.
void PremiumCharacterInfoPopup::OnLevelUpAnswered() {
    SetShown(_references.GoWaitingResponse, false);
    RefreshProgress();
    InitButtons();
    RefreshContainers();
    RefreshUpgradableState();
}

// Leaves the containers alone: they depend on the player's level and on being maxed, not on the
// card count.
void PremiumCharacterInfoPopup::OnCardsChanged() {
    RefreshProgress();
    InitButtons();
    RefreshUpgradableState();
}

}  // namespace Tessaly::Swishvale::Characters
