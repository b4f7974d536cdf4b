/*
 * Runs the characters menu: the view shows the currency bars and handles their taps and the hide
 * button, while the controller owns a controller for the equipped panel and one for each item
 * card. OnInit builds them from the character manager's records, and OnAddEvents then listens to
 * the panel, the items and the manager. A selection is passed to all items, so the old one is
 * cleared in the same pass. A Use the manager allows turns the Select buttons off until its
 * success or failure event turns them on again; success also updates the panel.
 */
#include "characters/presentation/CharacterMenu.h"

#include <algorithm>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterInfoPopupSupport.h"
#include "characters/presentation/CharacterItemViewStates.h"
#include "common/CharacterData.h"
#include "common/StoreProductType.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/views/CoinBarView.h"
#include "ui/views/GemBarView.h"

namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

using Extensions::KExtensions;
namespace Support = Characters::CharacterInfoPopupSupport;

constexpr const char* VIEW = "CharacterMenuView";
constexpr const char* CONTROLLER = "CharacterMenuController";

// A missing configuration counts as level 0, which keeps the comparison below valid for any
// record.
int UnlockLevel(const Data::CharacterData* character) {
    const Data::CharacterConfigData* config = character->ConfigData();
    return config != nullptr ? config->UnlockLevel : 0;
}

// By unlock level; characters of one level keep their order in the list.
void SortByUnlockLevel(std::vector<const Data::CharacterData*>& characters) {
    // Levels 5, 3, 5 come out as 3, then the first 5, then the second.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const Data::CharacterData* a, const Data::CharacterData* b) {
                         return UnlockLevel(a) < UnlockLevel(b);
                     });
}

}  // namespace

// --- the view ---

void CharacterMenuView::OnShow() {
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Show();
    if (_references.GemBarView != nullptr) _references.GemBarView->Show();
}

void CharacterMenuView::OnHide() {
    if (_references.CoinBarView != nullptr) _references.CoinBarView->Hide();
    if (_references.GemBarView != nullptr) _references.GemBarView->Hide();
}

void CharacterMenuView::OnAddEvents() {
    // Clearing first means that adding the events twice still leaves one subscription to each bar.
    _subscriptions.Clear();
    if (UI::Controls::KButton* hide = _references.BtnHide) {
        hide->RemoveOnClickListener();
        // The button holds this listener, so the view is captured weakly and a tap after the view
        // is gone does nothing.
        hide->AddOnClickListener([self = Platform::Weak<CharacterMenuView>(this)] {
            if (CharacterMenuView* view = self.Get()) view->OnBtnHideClicked();
        });
    }
    if (UI::Views::CoinBarView* coin = _references.CoinBarView)
        _subscriptions.Add(coin->OnBtnCoinClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnCoinClicked(); });
    if (UI::Views::GemBarView* gem = _references.GemBarView)
        _subscriptions.Add(gem->OnBtnGemClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnGemClicked(); });
}

void CharacterMenuView::OnRemoveEvents() {
    _subscriptions.Clear();
    // The click listener is not part of _subscriptions, so Clear does not remove it.
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
}

void CharacterMenuView::OnBtnHideClicked() {
    KExtensions::Raise(OnBtnHideClickedEvent, this);
}

void CharacterMenuView::ShowStore() {
    Support::OpenStore(VIEW, "ShowStore");
}

void CharacterMenuView::OnBtnCoinClicked() {
    // The store is opened first and only then moved to the gold products; the gem handler keeps
    // the same order.
    ShowStore();
    Support::SnapStore(Store::StoreProductType::Gold);
}

void CharacterMenuView::OnBtnGemClicked() {
    ShowStore();
    Support::SnapStore(Store::StoreProductType::Gem);
}

// --- the controller ---

CharacterMenuController::CharacterMenuController() = default;
CharacterMenuController::~CharacterMenuController() = default;

// Both steps have to come before OnAddEvents, which subscribes only to the panel and items that
// exist at that moment.
void CharacterMenuController::OnInit() {
    InitializeCharacterEquippedMVC();
    InitializeCharacterItemMVC();
}

// Puts the currently equipped id into the panel's model. False means no manager, no equipped
// character or no panel, and tells the caller not to show the panel. `step` is the caller's name,
// passed on to Need.
bool CharacterMenuController::TakeEquippedCharacter(const char* step) {
    const auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, step);
    const Data::CharacterData* equipped =
        characters != nullptr ? characters->EquippedCharacterData() : nullptr;
    if (equipped == nullptr || !_characterEquippedController) return false;
    if (const auto& model = _characterEquippedController->Model()) model->CharacterId = equipped->Id;
    return true;
}

void CharacterMenuController::InitializeCharacterEquippedMVC() {
    CharacterMenuView* view = View();
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<CharacterEquippedModel>();
    // With nothing equipped the panel's model stays empty until a show or an equip answer.
    const auto* characters =
        App::Need<App::AppManagerSlot::Character>(CONTROLLER, "InitializeCharacterEquippedMVC");
    if (const Data::CharacterData* equipped =
            characters != nullptr ? characters->EquippedCharacterData() : nullptr)
        model->CharacterId = equipped->Id;
    // The controller is made even when the view is null or the model is empty, so a later equip
    // answer has a panel to fill.
    _characterEquippedController = factory.CreateController<CharacterEquippedController>(
        model, view != nullptr ? view->CharacterEquippedView() : nullptr);
}

void CharacterMenuController::InitializeCharacterItemMVC() {
    CharacterMenuView* view = View();
    const auto* characters =
        App::Need<App::AppManagerSlot::Character>(CONTROLLER, "InitializeCharacterItemMVC");
    const Data::CharacterUserData* users = characters != nullptr ? characters->CharacterUserData() : nullptr;
    // Without the view or the user data the item list stays empty, and the loops over it elsewhere
    // simply do nothing.
    if (view == nullptr || users == nullptr) return;
    const auto* levels = App::Need<App::AppManagerSlot::Level>(CONTROLLER, "InitializeCharacterItemMVC");
    // Without the level manager the player counts as level 0, so a premium character with any
    // higher unlock level lands among the locked.
    const int level = levels != nullptr ? levels->Level() : 0;

    // These point straight into the user data's lists and are used only within this call; the item
    // models keep the id and type instead. The player's level itself counts as unlocked: at level
    // 7, unlock level 7 goes to `unlocked` and 8 to `locked`.
    std::vector<const Data::CharacterData*> unlocked;
    std::vector<const Data::CharacterData*> locked;
    std::vector<const Data::CharacterData*> defaults;
    // A record without its configuration (a character the title data no longer has) is no item.
    for (const Data::PremiumCharacterData& premium : users->PremiumCharacterDataList)
        if (premium.ConfigData() != nullptr)
            (UnlockLevel(&premium) <= level ? unlocked : locked).push_back(&premium);
    // Default characters are not split by level; they all go into one group.
    for (const Data::DefaultCharacterData& character : users->DefaultCharacterDataList)
        if (character.ConfigData() != nullptr) defaults.push_back(&character);
    SortByUnlockLevel(unlocked);
    SortByUnlockLevel(defaults);
    SortByUnlockLevel(locked);

    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // A missing container drops its whole group, while an item that cannot be created is skipped
    // alone and the rest still follow.
    auto place = [&](const std::vector<const Data::CharacterData*>& list, Platform::SceneObject* container) {
        if (container == nullptr) return;
        for (const Data::CharacterData* character : list) {
            // Each item becomes the container's last child, so the sorted order of the list is the
            // order on screen.
            CharacterItemView* item = CharacterItemView::Instantiate(*container);
            if (item == nullptr) continue;
            item->Object().SetName(ITEM_PREFIX + character->Id);
            auto model = factory.CreateModel<CharacterItemModel>();
            model->CharacterId = character->Id;
            model->CharacterType = character->Type;
            // All three groups end up in this one list, so selecting, showing and freeing the
            // buttons reach unlocked, default and locked items alike.
            _characterItemControllerList.push_back(
                factory.CreateController<CharacterItemController>(model, item));
        }
    };
    place(unlocked, view->UnlockedPremiumCharacterItemContainer());
    place(defaults, view->DefaultCharacterItemContainer());
    place(locked, view->LockedPremiumCharacterItemContainer());
}

void CharacterMenuController::OnDeInit() {
    if (_characterEquippedController) _characterEquippedController->DeInit();
    DeInitializeCharacterItemMVC();
}

void CharacterMenuController::DeInitializeCharacterItemMVC() {
    // The items' objects stay; they go with the lobby scene.
    for (const auto& item : _characterItemControllerList) item->DeInit();
    // Emptied only after each controller has been shut down, since clearing releases the list's
    // hold on them.
    _characterItemControllerList.clear();
}

void CharacterMenuController::OnShow() {
    // With nothing equipped the panel stays hidden; the first successful equip shows it.
    if (TakeEquippedCharacter("OnShow")) _characterEquippedController->Show();
    for (const auto& item : _characterItemControllerList) item->Show();
    // The menu may have been closed while a Use was still waiting for its answer, so each show
    // starts with the buttons on.
    SetSelectButtonsInteractable(true);
    // The indicator is reported as shown only if the menu state manager still allows it for this
    // menu.
    if (auto* menuState = App::Need<App::AppManagerSlot::MenuState>(CONTROLLER, "OnShow");
        menuState != nullptr && menuState->AllowShowNewIndicator(Data::MenuStateId::CharactersMenu))
        menuState->MenuStateNewIndicatorShown(Data::MenuStateId::CharactersMenu);
}

void CharacterMenuController::OnHide() {
    if (_characterEquippedController) _characterEquippedController->Hide();
    for (const auto& item : _characterItemControllerList) item->Hide();
}

void CharacterMenuController::OnAddEvents() {
    // Starts from an empty set, so adding the events again cannot make one tap run its handler
    // twice.
    _subscriptions.Clear();
    using namespace Application::Managers;
    if (CharacterMenuView* view = View())
        _subscriptions.Add(view->OnBtnHideClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnHideClicked(); });
    if (CharacterEquippedController* panel = _characterEquippedController.get()) {
        _subscriptions.Add(panel->OnBtnUpgradeClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnUpgradeClicked(); });
        _subscriptions.Add(panel->OnBtnInfoClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnInfoClicked(); });
    }
    for (const auto& item : _characterItemControllerList) {
        _subscriptions.Add(item->OnBtnSelectClickedEvent, this,
                           [this](Core::KEventSender, const OnCharacterItemBtnSelectedClickedEventArgs& e) {
                               OnBtnSelectClicked(e);
                           });
        // The Use event carries no data, so the item is captured to tell the handler which card
        // was tapped. It is a bare pointer to a controller in the list, so these subscriptions
        // must not outlive the list's entries.
        const CharacterItemController* clicked = item.get();
        _subscriptions.Add(
            item->OnBtnUseClickedEvent, this,
            [this, clicked](Core::KEventSender, const Core::KEventArgs&) { OnBtnUseClicked(*clicked); });
    }
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "OnAddEvents")) {
        // The manager's answers are heard for the menu as a whole, whichever item sent the
        // request.
        _subscriptions.Add(characters->OnUpdateEquippedCharacterSucceededEvent, this,
                           [this](Core::KEventSender, const EquippedCharacterUpdatedEventArgs& e) {
                               OnUpdateEquippedCharacterSucceeded(e);
                           });
        _subscriptions.Add(
            characters->OnUpdateEquippedCharacterFailedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnUpdateEquippedCharacterFailed(); });
    }
}

void CharacterMenuController::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(CONTROLLER, "OnBtnHideClicked");
    if (auto* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(CONTROLLER, "OnBtnHideClicked"))
        lobby->ChangeHomeMenu(Lobby::HomeMenu::Main);
}

// Serves both Upgrade and Info of the panel. The popup opens for the character in the panel's
// model, and nothing happens when the panel, the record or the manager is missing.
void CharacterMenuController::ShowEquippedCharacterInfo() {
    const CharacterEquippedModel* model =
        _characterEquippedController ? _characterEquippedController->Model().get() : nullptr;
    const Data::CharacterData* character = model != nullptr ? model->CharacterData() : nullptr;
    auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "ShowCharacterInfoPopup");
    if (character != nullptr && characters != nullptr) characters->ShowCharacterInfoPopup(*character);
}

void CharacterMenuController::OnBtnUpgradeClicked() {
    ShowEquippedCharacterInfo();
}

void CharacterMenuController::OnBtnInfoClicked() {
    ShowEquippedCharacterInfo();
}

void CharacterMenuController::OnBtnSelectClicked(const OnCharacterItemBtnSelectedClickedEventArgs& e) {
    for (const auto& item : _characterItemControllerList) {
        const CharacterItemModel* model = item->Model().get();
        // Characters are compared by id, not by pointer. The match gets true and every other item
        // false, so selecting B also deselects A; an event without a character deselects all.
        item->SetSelected(e.CharacterData != nullptr && model != nullptr &&
                          model->CharacterId == e.CharacterData->Id);
        // Has to follow SetSelected, because the look is worked out from the flag; in the other
        // order the item would keep its previous look.
        if (CharacterItemView* view = item->View()) view->RefreshState();
    }
}

void CharacterMenuController::OnBtnUseClicked(const CharacterItemController& item) {
    // A Use the character manager refuses sends nothing, so no answer would free the buttons.
    const auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "OnBtnUseClicked");
    const CharacterItemModel* model = item.Model().get();
    if (characters == nullptr || model == nullptr || !characters->AllowEquipCharacter(model->CharacterId))
        return;
    // Switches off Select on all items, not just this one, so the selection cannot move while the
    // equip request is open.
    SetSelectButtonsInteractable(false);
}

void CharacterMenuController::OnUpdateEquippedCharacterSucceeded(
    const Application::Managers::EquippedCharacterUpdatedEventArgs& e) {
    if (CharacterEquippedController* panel = _characterEquippedController.get()) {
        // Written before either branch below, since both draw the panel from this id.
        if (const auto& model = panel->Model()) model->CharacterId = e.EquippedCharacterId;
        CharacterEquippedView* view = panel->View();
        // A visible panel is set up again for the new character and redrawn in place; one still
        // hidden, as when nothing was equipped before, goes through a full show.
        if (view != nullptr && view->Visible()) {
            panel->ReInitializeEquippedCharacter();
            view->Refresh();
        } else {
            panel->Show();
        }
        // Comes after both branches, so the animation plays on a panel that already shows the new
        // character.
        panel->PlayEquippedAnimation();
    }
    // Outside the panel test, so the buttons come back even when there is no panel to update.
    SetSelectButtonsInteractable(true);
}

void CharacterMenuController::OnUpdateEquippedCharacterFailed() {
    // The panel's model was not touched by the request, so a failure only has to free the buttons.
    SetSelectButtonsInteractable(true);
}

// Reaches only the Select button of each item's normal look; Use, Info and the lock button keep
// their state. The setting is applied whichever look is showing, so an item that returns to normal
// later already has it. An item lacking a view, a normal look or the button is passed over.
void CharacterMenuController::SetSelectButtonsInteractable(bool interactable) {
    for (const auto& item : _characterItemControllerList)
        if (CharacterItemView* view = item->View())
            if (CharacterItemViewState_Normal* normal = view->StateNormalView())
                if (UI::Controls::KButton* select = normal->BtnSelect())
                    select->SetInteractable(interactable);
}

}  // namespace Tessaly::Swishvale::Lobby::Presentation
