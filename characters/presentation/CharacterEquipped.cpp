/*
 * Draws the lobby panel of the equipped character and keeps it current while events are attached.
 * The model turns an id into the character manager's records, the view draws from those records,
 * and the controller owns the inner picture and maps manager events to the smallest redraw that
 * covers them. Upgrade and Info clicks travel from button to view to controller, each raising its
 * own event, while Customise is handled in the view itself. Records can be missing at any draw, so
 * each step looks them up again and checks for null.
 */
#include "characters/presentation/CharacterEquipped.h"

#include <algorithm>
#include <cctype>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/CharacterHelper.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterCustomizePopup.h"
#include "characters/presentation/CharacterPicture.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

using Application::Helpers::CharacterHelper;
using Common::CharacterPeriod;
using Extensions::KExtensions;

// Both names are passed along as the caller's label in calls such as App::Need.
constexpr const char* VIEW = "CharacterEquippedView";
constexpr const char* CONTROLLER = "CharacterEquippedController";

void SetButtonShown(UI::Controls::KButton* button, bool shown) {
    if (button != nullptr) button->Object().SetActive(shown);
}

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold for bytes above 127. In the default "C" locale only
// a to z change, so "Zoé" becomes "ZOé".
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Relies on the numeric order of the enum: periods below Rookie count as not owned, Rookie and
// those above it as owned. A new period has to be placed with this in mind.
bool IsOwned(CharacterPeriod period) {
    return static_cast<int>(period) >= static_cast<int>(CharacterPeriod::Rookie);
}

// The button's click runs `method` of the view while the view lives.
void Listen(UI::Controls::KButton* button, CharacterEquippedView* view,
            void (CharacterEquippedView::*method)()) {
    if (button == nullptr) return;
    // Clearing first keeps a repeated OnAddEvents from stacking listeners, which would run the
    // method twice per click.
    button->RemoveOnClickListener();
    button->AddOnClickListener([self = Platform::Weak<CharacterEquippedView>(view), method] {
        if (CharacterEquippedView* target = self.Get()) (target->*method)();
    });
}

}  // namespace

// --- the model ---

const Data::CharacterData* CharacterEquippedModel::CharacterData() const {
    // An empty id is caught before the manager is asked. The result points into the manager's own
    // data, so callers use it for the draw at hand and do not store it.
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr && !CharacterId.empty() ? characters->GetCharacterData(CharacterId)
                                                         : nullptr;
}

const Data::CharacterConfigData* CharacterEquippedModel::CharacterConfigData() const {
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr && !CharacterId.empty() ? characters->GetCharacterConfigData(CharacterId)
                                                         : nullptr;
}

// --- the view ---

void CharacterEquippedView::Draw() {
    // The steps do not depend on each other's results; each fetches its own records. That is what
    // lets the controller call RefreshUpgradable alone without a full draw.
    InitImages();
    InitTexts();
    InitContainers();
    InitStars();
    RefreshButtons();
    RefreshUpgradable();
}

void CharacterEquippedView::InitImages() {
    const Data::CharacterConfigData* config = _model ? _model->CharacterConfigData() : nullptr;
    // Without a configuration the plate keeps the colour it had.
    if (config == nullptr || _references.ImgNameBg == nullptr) return;
    // Default is the colour for characters that are not Premium, and also the fallback when a
    // Premium one has no premium configuration.
    Common::CharacterRarity rarity = Common::CharacterRarity::Default;
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    if (config->Type == Data::CharacterType::Premium && characters != nullptr)
        if (const auto* premium = characters->GetPremiumCharacterConfigData(_model->CharacterId))
            rarity = premium->Rarity;
    // The plate's own transparency is saved before the rarity colour is written and put back after
    // it. A plate laid out at alpha 0.6 stays at 0.6 whatever alpha the hex colour brings.
    const float alpha = _references.ImgNameBg->GetColor().a;
    KExtensions::SetColor(*_references.ImgNameBg, CharacterHelper::GetCharacterRarityColorHEX(rarity));
    _references.ImgNameBg->SetColor(_references.ImgNameBg->GetColor().WithAlpha(alpha));
}

void CharacterEquippedView::InitTexts() {
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    const Data::CharacterConfigData* config = _model ? _model->CharacterConfigData() : nullptr;
    // The name comes from the configuration and the level from the record, so both are required;
    // if either is missing, both texts stay as they were.
    if (character == nullptr || config == nullptr) return;
    if (_references.TxtName != nullptr) _references.TxtName->SetText(Upper(config->Name));
    if (_references.TxtLevel != nullptr) _references.TxtLevel->SetText(std::to_string(character->TotalLevel));
}

void CharacterEquippedView::InitContainers() {
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    // The level is shown only for an owned character that has power-up cards. With no record the
    // first test is false, which hides the container and keeps the later tests from reading a null
    // pointer.
    UI::Controls::SetShown(_references.GoLevelContainer,
                           character != nullptr &&
                               CharacterHelper::HasCharacterPowerUpCard(character->Type, character->Id) &&
                               IsOwned(character->ActivePeriod));
}

void CharacterEquippedView::InitStars() {
    // Every star goes off first, so a redraw for a lower period, or for a character that is not
    // Premium, leaves none lit from the previous draw.
    for (Platform::SceneObject* star : _references.GoStarList) UI::Controls::SetShown(star, false);
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    if (character == nullptr || character->Type != Data::CharacterType::Premium ||
        !IsOwned(character->ActivePeriod))
        return;
    // Rookie one star, All Star two, Prime three, Hall Of Fame four.
    const int stars = static_cast<int>(character->ActivePeriod) - 1;
    // Rookie has the value 2 and gives 2 - 1 = 1 star; Hall Of Fame has 5 and gives 4. The size
    // check caps the count at the stars the scene has, so a list of three would show three for
    // Hall Of Fame.
    for (int i = 0; i < stars && i < static_cast<int>(_references.GoStarList.size()); ++i)
        UI::Controls::SetShown(_references.GoStarList[i], true);
}

void CharacterEquippedView::RefreshButtons() {
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    // The flag also carries the null check: when it is true the record exists, which is why the
    // two lines below may read IsCharacterMaxed without testing again. They use opposite
    // conditions, so Upgrade and Info are never shown together.
    const bool cards =
        character != nullptr && CharacterHelper::HasCharacterPowerUpCard(character->Type, character->Id);
    SetButtonShown(_references.BtnUpgrade, cards && !character->IsCharacterMaxed);
    SetButtonShown(_references.BtnInfo, cards && character->IsCharacterMaxed);
}

void CharacterEquippedView::RefreshUpgradable() {
    // Starts hidden, and only a fulfilled requirement turns the badge on. A missing record, a
    // maxed character, one without cards, a missing manager or no next-level requirement all end
    // with the badge off.
    bool shown = false;
    const Data::CharacterData* character = _model ? _model->CharacterData() : nullptr;
    if (character != nullptr && !character->IsCharacterMaxed &&
        CharacterHelper::HasCharacterPowerUpCard(character->Type, character->Id)) {
        // Unlike an item's badge, the panel's looks neither at the unlock level nor at the purchase.
        if (const auto* characters = App::Need<App::AppManagerSlot::Character>(VIEW, "RefreshUpgradable")) {
            // What the next level asks for. Premium and default characters keep separate records,
            // so the type picks both the record and the check applied to it.
            const Data::CharacterLevelUpRequirementsConfigData* requirement =
                characters->GetNextLevelRequirementsConfigData(character->Type, character->Id);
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

// Binds the three buttons to this view's handlers; OnRemoveEvents unbinds the same three, so a
// button added here must be added there too.
void CharacterEquippedView::OnAddEvents() {
    Listen(_references.BtnUpgrade, this, &CharacterEquippedView::OnBtnUpgradeClicked);
    Listen(_references.BtnInfo, this, &CharacterEquippedView::OnBtnInfoClicked);
    Listen(_references.BtnCustomize, this, &CharacterEquippedView::OnBtnCustomizeClicked);
}

void CharacterEquippedView::OnRemoveEvents() {
    for (UI::Controls::KButton* button :
         {_references.BtnUpgrade, _references.BtnInfo, _references.BtnCustomize})
        if (button != nullptr) button->RemoveOnClickListener();
}

void CharacterEquippedView::OnBtnUpgradeClicked() {
    // The view takes no action of its own on this click; it passes it on, with itself as the
    // sender.
    KExtensions::Raise(OnBtnUpgradeClickedEvent, this);
}

void CharacterEquippedView::OnBtnInfoClicked() {
    KExtensions::Raise(OnBtnInfoClickedEvent, this);
}

void CharacterEquippedView::OnBtnCustomizeClicked() {
    // The sound comes before the configuration lookup, so the click is heard even when there is no
    // configuration and no popup follows.
    App::Feedback::PlayClip(VIEW, "CommonButton_SfxAudioData");
    // The panel's character's customise popup: at once, or behind the popup open now.
    if (const Data::CharacterConfigData* config = _model ? _model->CharacterConfigData() : nullptr)
        Characters::CharacterCustomizePopup::ShowOrQueue(*config);
}

// --- the controller ---

CharacterEquippedController::CharacterEquippedController() = default;
// Defined here, not in the header, because the header only forward-declares CharacterController
// and unique_ptr needs the complete type to delete it.
CharacterEquippedController::~CharacterEquippedController() = default;

void CharacterEquippedController::InitializeCharacterMVC() {
    CharacterEquippedView* view = View();
    const Data::CharacterConfigData* config = _model ? _model->CharacterConfigData() : nullptr;
    // With no view or no configuration nothing is created, so the other methods have to allow for
    // an empty _characterController.
    if (view == nullptr || config == nullptr) return;
    // Assigning over an existing controller destroys it without calling its DeInit. Call
    // DeInitializeCharacterMVC first whenever one may exist, as ReInitializeEquippedCharacter
    // does.
    _characterController = Characters::CharacterController::Create(
        *config, view->CharacterView(),
        {.EmotionType = Data::CharacterEmotionType::Happy, .CharacterMenuBounce = true}, CONTROLLER,
        "InitializeCharacterMVC");
}

void CharacterEquippedController::DeInitializeCharacterMVC() {
    // DeInit has to run while the object is still alive, hence before the reset. A second call
    // finds the pointer empty and does nothing.
    if (_characterController) _characterController->DeInit();
    _characterController.reset();
}

// Runs at every show. The picture's controller is created from one configuration, so it is rebuilt
// to follow a CharacterId that changed since the last time. Show is skipped if the creation did
// not happen.
void CharacterEquippedController::ReInitializeEquippedCharacter() {
    DeInitializeCharacterMVC();
    InitializeCharacterMVC();
    if (_characterController) _characterController->Show();
}

// Goes straight to the picture's view and so does not need the picture's controller to exist.
void CharacterEquippedController::PlayEquippedAnimation() {
    if (CharacterEquippedView* view = View())
        if (Characters::CharacterView* picture = view->CharacterView()) picture->PlayEquippedAnimation();
}

void CharacterEquippedController::OnHide() {
    // Hiding keeps the picture's controller; it is released at the next show, which rebuilds it,
    // or at OnDeInit.
    if (_characterController) _characterController->Hide();
}

// An empty panel id matches nothing, not even an event that carries an empty id.
bool CharacterEquippedController::IsPanelCharacter(const std::string& id) const {
    return _model && !_model->CharacterId.empty() && _model->CharacterId == id;
}

void CharacterEquippedController::RefreshUpgradable() {
    if (CharacterEquippedView* view = View()) view->RefreshUpgradable();
}

void CharacterEquippedController::OnAddEvents() {
    // Starting from an empty set keeps a repeated call from subscribing twice and handling each
    // event twice.
    _subscriptions.Clear();
    using namespace Application::Managers;
    // The view's clicks are raised again with the controller as sender, so outside listeners can
    // subscribe to the controller and need not know the view.
    if (CharacterEquippedView* view = View()) {
        _subscriptions.Add(view->OnBtnUpgradeClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               KExtensions::Raise(OnBtnUpgradeClickedEvent, this);
                           });
        _subscriptions.Add(view->OnBtnInfoClickedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               KExtensions::Raise(OnBtnInfoClickedEvent, this);
                           });
    }
    // Not filtered by character, as the coin event carries a balance change and not an id. Only
    // the badge is redrawn.
    if (auto* currency = App::Need<App::AppManagerSlot::Currency>(CONTROLLER, "OnAddEvents"))
        _subscriptions.Add(
            currency->OnCoinValueChangedEvent, this,
            [this](Core::KEventSender, const CoinValueChangedEventArgs&) { RefreshUpgradable(); });
    // If a manager is missing, only its own subscriptions are skipped; the others are still made.
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(CONTROLLER, "OnAddEvents")) {
        _subscriptions.Add(characters->OnOpenCardPackSucceededEvent, this,
                           [this](Core::KEventSender, const OpenCardPackSucceededEventArgs& e) {
                               // Cards for other characters cannot change this panel's badge, so
                               // packs without this id are ignored.
                               if (_model && e.Rewards(_model->CharacterId)) RefreshUpgradable();
                           });
        _subscriptions.Add(characters->OnCharactersIncreaseCardSucceededEvent, this,
                           [this](Core::KEventSender, const CharactersIncreaseCardSucceededEventArgs& e) {
                               if (_model && e.CharacterIdRewardedCardAmountMap.contains(_model->CharacterId))
                                   RefreshUpgradable();
                           });
        _subscriptions.Add(characters->OnLevelUpCharacterSucceededEvent, this,
                           [this](Core::KEventSender, const CharacterLeveledUpEventArgs& e) {
                               // Level-ups of other characters are ignored.
                               if (!IsPanelCharacter(e.CharacterId)) return;
                               // A level-up can change more than the badge: the level text
                               // changes, and reaching the maximum swaps Upgrade for Info. That is
                               // why the whole panel is redrawn here.
                               if (CharacterEquippedView* panel = View()) panel->Refresh();
                           });
    }
    if (auto* profile = App::Need<App::AppManagerSlot::PlayerProfile>(CONTROLLER, "OnAddEvents"))
        _subscriptions.Add(profile->OnBallChangedEvent, this, &CharacterEquippedController::OnBallChanged);
}

void CharacterEquippedController::OnBallChanged(
    Core::KEventSender, const Application::Managers::PlayerProfileManagerBallChangedEventArgs& e) {
    // The event may arrive when no picture was created or after it was released; it is then
    // dropped.
    if (!_characterController || !_characterController->Model()) return;
    // The new id goes into the picture's model before the Refresh, so that the redraw finds it
    // there. The panel itself draws nothing that depends on the ball and is left alone.
    _characterController->Model()->BallId = e.BallId;
    _characterController->Refresh();
}

}  // namespace Tessaly::Swishvale::Lobby::Presentation
