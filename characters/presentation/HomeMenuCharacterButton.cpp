/*
 * Runs the home screen's character button: a picture, two indicators and a click that opens the
 * characters menu. The model holds just a character id, and the view looks its record up through
 * the character manager on each redraw of the upgradable badge. The controller subscribes to
 * manager events and redraws the part an event touches, while clicks travel from the button
 * through the view's event to the controller. The picture has a nested controller of its own,
 * which may be missing, so each use checks it first.
 */
#include "characters/presentation/HomeMenuCharacterButton.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterPicture.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/MenuStateManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/data/MenuStateInfoData.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

constexpr const char* VIEW = "HomeMenuCharacterButtonView";
constexpr const char* CONTROLLER = "HomeMenuCharacterButtonController";

}  // namespace

const Data::CharacterData* HomeMenuCharacterButtonModel::CharacterData() const {
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr && !CharacterId.empty() ? characters->GetCharacterData(CharacterId)
                                                         : nullptr;
}

// --- the view ---

void HomeMenuCharacterButtonView::OnShow() {
    RefreshUpgradable();
    RefreshNewIndicator();
}

void HomeMenuCharacterButtonView::OnRefresh() {
    RefreshUpgradable();
    RefreshNewIndicator();
}

// The badge is off unless each step succeeds: a record that is not maxed, a manager, a requirement
// for the next level, and that requirement met. A missing piece therefore hides the badge instead
// of leaving an old one showing.
void HomeMenuCharacterButtonView::RefreshUpgradable() {
    bool shown = false;
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    if (character != nullptr && !character->IsCharacterMaxed) {
        if (const auto* characters = App::Need<App::AppManagerSlot::Character>(VIEW, "RefreshUpgradable")) {
            const Data::CharacterLevelUpRequirementsConfigData* requirement =
                characters->GetNextLevelRequirementsConfigData(character->Type, character->Id);
            // Types other than Premium all take the default check, so a new type would be looked
            // up among the default characters.
            if (requirement != nullptr)
                shown = character->Type == Data::CharacterType::Premium
                            ? characters->IsPremiumCharacterRequirementsFilled(
                                  characters->GetPremiumCharacterData(character->Id), requirement)
                            : characters->IsDefaultCharacterRequirementsFilled(
                                  characters->GetDefaultCharacterData(character->Id), requirement);
        }
    }
    UI::Controls::SetShown(_references.GoUpgradableContainer, shown);
}

// Depends on the menu as a whole, not on the character shown, so it needs no model; without a menu
// state manager the indicator is hidden.
void HomeMenuCharacterButtonView::RefreshNewIndicator() {
    const auto* menuState = App::Need<App::AppManagerSlot::MenuState>(VIEW, "RefreshNewIndicator");
    UI::Controls::SetShown(
        _references.GoNewIndicatorContainer,
        menuState != nullptr && menuState->AllowShowNewIndicator(Data::MenuStateId::CharactersMenu));
}

void HomeMenuCharacterButtonView::OnAddEvents() {
    UI::Controls::KButton* button = _references.BtnCharacterMenuButton;
    if (button == nullptr) return;
    // Clears the earlier listener first, so running this again does not make one click raise the
    // event twice.
    button->RemoveOnClickListener();
    // The listener holds the view weakly: a click that arrives after the view has gone does
    // nothing.
    button->AddOnClickListener([self = Platform::Weak<HomeMenuCharacterButtonView>(this)] {
        if (HomeMenuCharacterButtonView* view = self.Get())
            Extensions::KExtensions::Raise(view->OnBtnCharacterMenuClickedEvent, view);
    });
}

void HomeMenuCharacterButtonView::OnRemoveEvents() {
    if (_references.BtnCharacterMenuButton != nullptr)
        _references.BtnCharacterMenuButton->RemoveOnClickListener();
}

// --- the controller ---

HomeMenuCharacterButtonController::HomeMenuCharacterButtonController() = default;
// Defaulted here rather than in the header, where CharacterController is only declared: unique_ptr
// needs the full type to delete it.
HomeMenuCharacterButtonController::~HomeMenuCharacterButtonController() = default;

void HomeMenuCharacterButtonController::OnInit() {
    InitializeCharacterMVC();
}

void HomeMenuCharacterButtonController::OnDeInit() {
    DeInitializeCharacterMVC();
}

// Builds the picture for the model's current id. It returns early without a view, record, manager
// or config and then leaves _characterController as it was, so callers that may already have one
// tear it down first.
void HomeMenuCharacterButtonController::InitializeCharacterMVC() {
    HomeMenuCharacterButtonView* view = View();
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    const auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "InitializeCharacterMVC");
    const Data::CharacterConfigData* config = character != nullptr && characters != nullptr
                                                  ? characters->GetCharacterConfigData(character->Id)
                                                  : nullptr;
    if (view == nullptr || config == nullptr) return;
    _characterController = Characters::CharacterController::Create(
        *config, view->CharacterView(), {.HomeMenuBounce = true}, CONTROLLER, "InitializeCharacterMVC");
}

// DeInit runs while the controller still exists, and the reset after it makes a second call
// harmless.
void HomeMenuCharacterButtonController::DeInitializeCharacterMVC() {
    if (_characterController) _characterController->DeInit();
    _characterController.reset();
}

// Rebuilds instead of showing the picture made at OnInit, so an id or record that arrived since
// then is picked up.
void HomeMenuCharacterButtonController::OnShow() {
    DeInitializeCharacterMVC();
    InitializeCharacterMVC();
    if (_characterController) _characterController->Show();
}

void HomeMenuCharacterButtonController::OnHide() {
    if (_characterController) _characterController->Hide();
}

// The empty check matters because an event with an empty id would otherwise match a model that has
// none yet.
bool HomeMenuCharacterButtonController::IsShownCharacter(const std::string& id) const {
    return _model && !_model->CharacterId.empty() && _model->CharacterId == id;
}

void HomeMenuCharacterButtonController::RefreshUpgradable() {
    if (HomeMenuCharacterButtonView* view = View()) view->RefreshUpgradable();
}

void HomeMenuCharacterButtonController::OnAddEvents() {
    // Starts from an empty set, so repeated calls do not handle an event twice.
    _subscriptions.Clear();
    using namespace Application::Managers;
    if (HomeMenuCharacterButtonView* view = View())
        _subscriptions.Add(
            view->OnBtnCharacterMenuClickedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBtnCharacterMenuClicked(); });
    // Each manager is looked up separately, so a missing one costs only its own events.
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "OnAddEvents")) {
        _subscriptions.Add(characters->OnOpenCardPackSucceededEvent, this,
                           [this](Core::KEventSender, const OpenCardPackSucceededEventArgs& e) {
                               if (_model && e.Rewards(_model->CharacterId)) RefreshUpgradable();
                           });
        _subscriptions.Add(characters->OnCharactersIncreaseCardSucceededEvent, this,
                           [this](Core::KEventSender, const CharactersIncreaseCardSucceededEventArgs& e) {
                               // Cards for other characters are ignored: with "A" shown, a map
                               // holding "B" and "C" leaves the badge alone.
                               if (_model && e.CharacterIdRewardedCardAmountMap.contains(_model->CharacterId))
                                   RefreshUpgradable();
                           });
        _subscriptions.Add(characters->OnLevelUpCharacterSucceededEvent, this,
                           [this](Core::KEventSender, const CharacterLeveledUpEventArgs& e) {
                               if (!IsShownCharacter(e.CharacterId)) return;
                               if (HomeMenuCharacterButtonView* view = View()) view->Refresh();
                           });
        _subscriptions.Add(
            characters->OnUpdateEquippedCharacterSucceededEvent, this,
            [this](Core::KEventSender, const EquippedCharacterUpdatedEventArgs& e) { OnEquipSucceeded(e); });
    }
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(CONTROLLER, "OnAddEvents"))
        _subscriptions.Add(profile->OnBallChangedEvent, this,
                           &HomeMenuCharacterButtonController::OnBallChanged);
    if (auto* menuState = App::Need<App::AppManagerSlot::MenuState>(CONTROLLER, "OnAddEvents"))
        _subscriptions.Add(menuState->OnNewIndicatorUpdatedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               if (HomeMenuCharacterButtonView* view = View()) view->RefreshNewIndicator();
                           });
}

// The model's id has to change before the rebuild, which reads it to find the config. With "A"
// shown and "B" equipped, the id becomes "B", the picture of "A" is torn down, and one for "B" is
// built and shown. If "B" has no record or config, the old picture is still removed and none
// replaces it.
void HomeMenuCharacterButtonController::OnEquipSucceeded(
    const Application::Managers::EquippedCharacterUpdatedEventArgs& e) {
    // The picture follows the new character at once; the badge waits for the next show.
    if (_model) _model->CharacterId = e.EquippedCharacterId;
    DeInitializeCharacterMVC();
    InitializeCharacterMVC();
    if (_characterController) _characterController->Show();
}

// A new ball needs no rebuild: the picture's own model takes the id first and the refresh after it
// then draws with the new value. Without a picture the event is dropped.
void HomeMenuCharacterButtonController::OnBallChanged(
    Core::KEventSender, const Application::Managers::PlayerProfileManagerBallChangedEventArgs& e) {
    if (!_characterController || !_characterController->Model()) return;
    _characterController->Model()->BallId = e.BallId;
    _characterController->Refresh();
}

void HomeMenuCharacterButtonController::OnBtnCharacterMenuClicked() {
    constexpr const char* STEP = "OnBtnCharacterMenuClicked";
    // Outside the lobby the button has nowhere to go: not even its sound plays.
    Application::Managers::LobbyManager* lobby =
        Lobby::LobbyManagerContainer::Find<Lobby::LobbyManagerSlot::Lobby>();
    if (lobby == nullptr) return;
    namespace Analytics = Infrastructure::Services::Analytics;
    // Analytics is optional: without the module the feedback still plays and the menu still opens.
    if (auto* firebase = Analytics::AnalyticService::Firebase(CONTROLLER, STEP))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(BUTTON_NAME));
    App::Feedback::PlayButtonFeedback(CONTROLLER, STEP);
    lobby->ChangeHomeMenu(Lobby::HomeMenu::Character);
}

}  // namespace Tessaly::Swishvale::Lobby::Presentation
