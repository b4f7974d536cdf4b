/*
 * Runs the panel that edits one card at a time. ChangeState picks the active card, and the buttons
 * and the refresh methods then act on that card through _propertyActiveState. Saving moves the
 * row's values into the card's asset and has the configurator apply them; resetting goes through
 * the configurator and reloads the row; adding and removing go to the card manager and change only
 * the count. Scene references may be null, and a missing control is skipped.
 */
#include "cards/presentation/config/CardConfigMenuInfoUI.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/config/CardConfigMenuInfoPropertyUI.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Common::CardId;

constexpr const char* OWNER = "CardConfigMenuInfoUI";

// Fetches the configurator for a button handler and reports its absence under the handler's name.
// Callers still have to check for null.
App::ConfigDataConfigurator* Configurator(const char* step) {
    App::ConfigDataConfigurator* configurator = App::ConfigDataConfigurator::Instance();
    if (configurator == nullptr) Core::Missing(OWNER, step, "ConfigDataConfigurator");
    return configurator;
}

}  // namespace

// The card is selected before the listeners are attached, so a click finds a row that is already
// loaded.
void CardConfigMenuInfoUI::OnShow() {
    ChangeState(CardId::CleanShot);
    AddEvents();
}

void CardConfigMenuInfoUI::AddEvents() {
    // Clearing first means that a second show without a hide in between does not leave two
    // listeners on a button, which for Add would give two copies per click.
    RemoveEvents();
    // The listeners hold a weak reference because a button can outlive the panel; once the panel
    // is gone, a click does nothing.
    const Platform::Weak<CardConfigMenuInfoUI> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (CardConfigMenuInfoUI::*handler)()) {
        if (button != nullptr)
            button->AddOnClickListener([self, handler] {
                if (CardConfigMenuInfoUI* info = self.Get()) (info->*handler)();
            });
    };
    listen(_references.BtnSave, &CardConfigMenuInfoUI::OnBtnSaveClicked);
    listen(_references.BtnReset, &CardConfigMenuInfoUI::OnBtnResetClicked);
    listen(_references.BtnAdd, &CardConfigMenuInfoUI::OnBtnAddClicked);
    listen(_references.BtnRemove, &CardConfigMenuInfoUI::OnBtnRemoveClicked);
}

void CardConfigMenuInfoUI::RemoveEvents() {
    for (UI::Controls::KButton* button :
         {_references.BtnSave, _references.BtnReset, _references.BtnAdd, _references.BtnRemove})
        if (button != nullptr) button->RemoveOnClickListener();
}

ICardConfigMenuInfoPropertyUI* CardConfigMenuInfoUI::PropertyUI(CardId cardId) const {
    const int index = static_cast<int>(cardId);
    // The id is used as an array index, so values outside 0 to 11 are turned into null before the
    // lookup. An entry in range can also be null if no row was set.
    if (index < 0 || index >= CARD_COUNT) return nullptr;
    return _references.PropertyUIs[static_cast<std::size_t>(index)];
}

void CardConfigMenuInfoUI::ChangeState(CardId cardId) {
    // Hides all rows and not just the previous one, so it also gives the right picture on the
    // first call, when any row might be visible.
    for (ICardConfigMenuInfoPropertyUI* row : _references.PropertyUIs)
        if (row != nullptr) row->HideProperty();
    // Must be set before RefreshCardCount below, which reads the active card from this field.
    _propertyActiveState = cardId;
    if (ICardConfigMenuInfoPropertyUI* row = PropertyUI(cardId)) row->ShowProperty();
    if (_references.TxtCardId != nullptr)
        _references.TxtCardId->SetText(std::string(Platform::EnumName(cardId)));
    RefreshCardCount();
}

void CardConfigMenuInfoUI::RefreshState() {
    // Reloads the row from its asset without hiding it, which drops values that were not saved.
    if (ICardConfigMenuInfoPropertyUI* row = PropertyUI(_propertyActiveState)) row->RefreshProperty();
    RefreshCardCount();
}

void CardConfigMenuInfoUI::RefreshCardCount() {
    if (_references.TxtCardAmount == nullptr) return;
    auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "RefreshCardCount");
    // A missing card manager and a card the player has no record of both show as "0".
    const Data::CardData* owned = cards != nullptr ? cards->GetCardPlayerData(_propertyActiveState) : nullptr;
    _references.TxtCardAmount->SetText(std::to_string(owned != nullptr ? owned->Count : 0));
}

void CardConfigMenuInfoUI::OnBtnSaveClicked() {
    ICardConfigMenuInfoPropertyUI* row = PropertyUI(_propertyActiveState);
    // The row writes its asset first, because SetCardConfigData below receives only the card id
    // and not the values. A row that finds no asset ends the click here, with nothing applied or
    // logged.
    if (row == nullptr || !row->SaveProperties()) return;
    App::ConfigDataConfigurator* configurator = Configurator("OnBtnSaveClicked");
    if (configurator == nullptr) return;
    configurator->SetCardConfigData(_propertyActiveState);
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "OnBtnSaveClicked");
    // Read back from the card manager after applying, so the log shows the duration of the live
    // configuration and not the slider's. Without a configuration it prints 0.00.
    const Data::CardConfigData* config =
        cards != nullptr ? cards->GetCardConfigData(_propertyActiveState) : nullptr;
    Platform::Log::Info("[CardConfigMenuInfoUI] - OnBtnSaveClicked: {0} saved (Duration {1:.2f})",
                        Platform::EnumName(_propertyActiveState),
                        config != nullptr ? config->Duration : 0.0f);
}

void CardConfigMenuInfoUI::OnBtnResetClicked() {
    if (App::ConfigDataConfigurator* configurator = Configurator("OnBtnResetClicked"))
        configurator->ResetCardConfig(_propertyActiveState);
    // The controls do not follow the asset by themselves, so they are loaded again after the
    // reset.
    RefreshState();
}

void CardConfigMenuInfoUI::OnBtnAddClicked() {
    if (auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "OnBtnAddClicked"))
        cards->AddCardToPlayer(_propertyActiveState, 1);
    // The label is not bound to the collection, so the count is read again after the change.
    RefreshCardCount();
}

void CardConfigMenuInfoUI::OnBtnRemoveClicked() {
    if (auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "OnBtnRemoveClicked"))
        cards->RemoveCardFromPlayer(_propertyActiveState, 1);
    RefreshCardCount();
}

}  // namespace Tessaly::Swishvale::Cards
