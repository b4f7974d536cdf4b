/*
 * Runs the editor screen: it fills the list of card buttons, passes the tapped card to the info
 * panel and handles Reset All and Exit. The first successful show creates the buttons, and later
 * shows reuse them with new data. A tap comes in through the button's event, and ChangeInfoUIState
 * forwards its card id to the panel. The button list is shared by showing, hiding and event
 * wiring, so it must be filled before OnAddEvents can subscribe to its entries.
 */
#include "cards/presentation/config/CardConfigMenuView.h"

#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/config/CardConfigMenuInfoUI.h"
#include "cards/presentation/config/CardConfigMenuSelectionUI.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerSlot.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Common::CardId;
using Common::CardRarity;

constexpr const char* OWNER = "CardConfigMenuView";

// Makes a new data object for each call, so buttons do not share one. The rarity comes from the
// card's current configuration and falls back to Common when the manager or the configuration is
// missing.
std::shared_ptr<CardConfigMenuSelectionUIData> SelectionData(CardId cardId) {
    auto data = std::make_shared<CardConfigMenuSelectionUIData>();
    data->CardId = cardId;
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "InitSelectionUIList");
    const Data::CardConfigData* config = cards != nullptr ? cards->GetCardConfigData(cardId) : nullptr;
    data->CardRarity = config != nullptr ? config->Rarity : CardRarity::Common;
    return data;
}

}  // namespace

void CardConfigMenuView::OnShow() {
    InitSelectionUIList();
    if (CardConfigMenuInfoUI* info = _references.CardConfigMenuInfoUI) info->Show();
}

void CardConfigMenuView::InitSelectionUIList() {
    const std::vector<CardId> cardIds = Platform::EnumValues<CardId>();
    // Buttons left from an earlier show are reused. Creating them again would put a second set in
    // the container.
    if (!_cardConfigSelectionUIList.empty()) {
        // Buttons and ids are paired by position, and the double bound stops at the shorter of the
        // two lists.
        for (std::size_t i = 0; i < _cardConfigSelectionUIList.size() && i < cardIds.size(); ++i) {
            CardConfigMenuSelectionUI* selection = _cardConfigSelectionUIList[i];
            // Data goes in before Show, because the button draws itself from its data while being
            // shown.
            selection->SetData(SelectionData(cardIds[i]));
            selection->Show();
        }
        return;
    }
    Platform::SceneObject* container = _references.SelectionUIContainer;
    // The list stays empty in this case, so the next show tries to create the buttons again.
    if (container == nullptr) return;
    for (CardId cardId : cardIds) {
        Platform::SceneObject* object =
            Platform::ObjectTemplates::Instantiate(_references.CardConfigSelectionUIPrefab, container);
        auto* selection = object != nullptr ? object->Get<CardConfigMenuSelectionUI>() : nullptr;
        // Covers both a failed instantiation and a template without the behaviour; only usable
        // buttons enter the list, so the loops over it need no null check.
        if (selection == nullptr) continue;
        // The name joins the prefix and the card's id, for example
        // "CardConfigSelection_CleanShot".
        object->SetName(std::string(CardConfigMenuSelectionUI::NAME_PREFIX) +
                        std::string(Platform::EnumName(cardId)));
        selection->SetData(SelectionData(cardId));
        selection->Show();
        _cardConfigSelectionUIList.push_back(selection);
    }
}

void CardConfigMenuView::OnHide() {
    for (CardConfigMenuSelectionUI* selection : _cardConfigSelectionUIList) selection->Hide();
    if (CardConfigMenuInfoUI* info = _references.CardConfigMenuInfoUI) info->Hide();
}

void CardConfigMenuView::OnAddEvents() {
    // Both button listeners copy this weak reference and do nothing once the view is gone.
    const Platform::Weak<CardConfigMenuView> self(this);
    if (UI::Controls::KButton* button = _references.BtnResetAll)
        button->AddOnClickListener([self] {
            if (CardConfigMenuView* view = self.Get()) view->OnBtnResetAllClicked();
        });
    if (UI::Controls::KButton* button = _references.BtnExit)
        button->AddOnClickListener([self] {
            if (CardConfigMenuView* view = self.Get()) view->OnBtnExitClicked();
        });
    // Only buttons already in the list are subscribed; one added later would stay silent until
    // this runs again.
    for (CardConfigMenuSelectionUI* selection : _cardConfigSelectionUIList)
        _subscriptions.Add(selection->OnBtnSelectClickedEvent, this, &CardConfigMenuView::OnBtnSelectClicked);
}

void CardConfigMenuView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnResetAll) button->RemoveOnClickListener();
    if (UI::Controls::KButton* button = _references.BtnExit) button->RemoveOnClickListener();
    // Drops the subscriptions to all card buttons at once, without walking the list.
    _subscriptions.Clear();
}

void CardConfigMenuView::ChangeInfoUIState(CardId cardId) {
    if (CardConfigMenuInfoUI* info = _references.CardConfigMenuInfoUI) info->ChangeState(cardId);
}

// The sender is not needed, since the arguments carry the card id.
void CardConfigMenuView::OnBtnSelectClicked(Core::KEventSender,
                                            const CardConfigSelectionBtnSelectClickedEventArgs& e) {
    ChangeInfoUIState(e.CardId);
}

void CardConfigMenuView::OnBtnResetAllClicked() {
    if (App::ConfigDataConfigurator* configurator = App::ConfigDataConfigurator::Instance())
        configurator->ResetAllCardConfigs();
    else
        Core::Missing(OWNER, "OnBtnResetAllClicked", "ConfigDataConfigurator");
    // Reloads the active card's row and keeps that card selected. The other rows need nothing
    // here, as each loads from its asset when it is shown. This runs even if the configurator was
    // missing.
    if (CardConfigMenuInfoUI* info = _references.CardConfigMenuInfoUI) info->RefreshState();
}

void CardConfigMenuView::OnBtnExitClicked() {
    // Only asks the lobby to change the menu; nothing is hidden directly here.
    if (auto* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnBtnExitClicked"))
        lobby->ChangeLobbyMenu(Lobby::LobbyMenu::Home);
}

}  // namespace Tessaly::Swishvale::Cards
