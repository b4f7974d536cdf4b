/*
 * Drives the info head of a premium or default character: name plate, level, Use button and
 * embedded picture. The base class handles what both kinds share and calls each view's Rarity and
 * RefreshContent for the rest. A click on Use raises the waiting cover and sends an equip request;
 * the manager's success or failure event then updates the button and lowers the cover. The
 * controller template owns the picture's controller from OnInit to OnDeInit and passes on showing,
 * hiding and ball changes, while a level-up goes straight to the views.
 */
#include "characters/presentation/CharacterInfoView.h"

#include <algorithm>
#include <cctype>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "characters/application/CharacterHelper.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterPicture.h"
#include "common/CharacterData.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Characters {
namespace {

using Application::Helpers::CharacterHelper;
using Common::CharacterPeriod;
using Extensions::KExtensions;

// Takes the text by value, so the configured name passed in stays unchanged.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Any period numbered below Rookie counts as not owned, so the enumerators must keep their order.
bool IsOwned(CharacterPeriod period) {
    return static_cast<int>(period) >= static_cast<int>(CharacterPeriod::Rookie);
}

// Without the level manager the level is 0, and the unlock checks below are then made against
// that.
int PlayerLevel(const char* owner, const char* step) {
    const auto* level = App::Need<App::AppManagerSlot::Level>(owner, step);
    return level != nullptr ? level->Level() : 0;
}

}  // namespace

// --- models ---

const Data::PremiumCharacterData* PremiumCharacterInfoModel::PremiumCharacterData() const {
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr ? characters->GetPremiumCharacterData(CharacterId) : nullptr;
}

// The same record seen through its base type, which lets the shared head read either kind of
// character. A null stays null.
const Data::CharacterData* PremiumCharacterInfoModel::CharacterData() const {
    return PremiumCharacterData();
}

const Data::DefaultCharacterData* DefaultCharacterInfoModel::DefaultCharacterData() const {
    const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>();
    return characters != nullptr ? characters->GetDefaultCharacterData(CharacterId) : nullptr;
}

const Data::CharacterData* DefaultCharacterInfoModel::CharacterData() const {
    return DefaultCharacterData();
}

// --- the shared head ---

void CharacterInfoViewBase::ShowInfo() {
    // An equip answer that arrives after RemoveInfoEvents is not heard, so a cover left up from
    // then is taken down when the head is shown again.
    SetWaiting(false);
    if (_references.ImgNameBg != nullptr)
        KExtensions::SetColor(*_references.ImgNameBg, CharacterHelper::GetCharacterRarityColorHEX(Rarity()));
    RefreshUseButton();
    RefreshContent();
}

void CharacterInfoViewBase::SetWaiting(bool waiting) {
    UI::Controls::SetShown(_references.GoWaitingResponse, waiting);
}

void CharacterInfoViewBase::SetCommonTexts() {
    const CharacterInfoModel* model = InfoModel();
    const Data::CharacterData* character = model != nullptr ? model->CharacterData() : nullptr;
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    // A configuration implies both a model and a character, so character is used below without a
    // test. Without one the old texts stay.
    if (config == nullptr) return;
    if (_references.TxtName != nullptr) _references.TxtName->SetText(Upper(config->Name));
    if (_references.TxtLevel != nullptr) _references.TxtLevel->SetText(std::to_string(character->TotalLevel));
}

// Shows the button when the manager allows this character to be equipped and it is not the
// equipped one already. Without a model or a manager the button is hidden.
void CharacterInfoViewBase::RefreshUseButton() {
    UI::Controls::KButton* use = _references.BtnUse;
    if (use == nullptr) return;
    const CharacterInfoModel* model = InfoModel();
    const auto* characters = App::Need<App::AppManagerSlot::Character>(Owner(), "RefreshUseButton");
    bool shown = false;
    if (model != nullptr && characters != nullptr && characters->AllowEquipCharacter(model->CharacterId)) {
        const Data::CharacterData* equipped = characters->EquippedCharacterData();
        // With no equipped character there is nothing to compare with, so an allowed character
        // gets the button.
        shown = equipped == nullptr || equipped->Id != model->CharacterId;
    }
    use->Object().SetActive(shown);
}

void CharacterInfoViewBase::PlayLevelUpAnimation() {
    Platform::AnimationPlayer* animator = _references.AnimatorLevelUp;
    if (animator != nullptr && animator->HasState(LEVEL_UP_STATE)) animator->Play(LEVEL_UP_STATE);
}

void CharacterInfoViewBase::OnBtnUseClicked() {
    const CharacterInfoModel* model = InfoModel();
    auto* characters = App::Need<App::AppManagerSlot::Character>(Owner(), "OnBtnUseClicked");
    if (model == nullptr || characters == nullptr) return;
    // Permission is asked again at the click because it may have changed since the button was
    // drawn. If it is gone, the button is redrawn and no request is sent.
    if (!characters->AllowEquipCharacter(model->CharacterId)) {
        RefreshUseButton();
        SetWaiting(false);
        return;
    }
    // The cover goes up before the request. Were the answer to arrive during the call, the reverse
    // order would raise the cover after OnEquipAnswered had lowered it, and it would stay up.
    SetWaiting(true);
    characters->RequestCommand_UpdateEquippedCharacter(model->CharacterId);
}

// Old subscriptions and the old click listener are dropped before new ones are added, so calling
// this twice does not send two requests per click.
void CharacterInfoViewBase::AddInfoEvents() {
    _subscriptions.Clear();
    if (UI::Controls::KButton* use = _references.BtnUse) {
        use->RemoveOnClickListener();
        // The lambda holds a raw this, so it also carries the view's life token and does nothing
        // once that has expired.
        use->AddOnClickListener([this, alive = Self()->LifeToken()] {
            if (!alive.expired()) OnBtnUseClicked();
        });
    }
    if (auto* characters = App::Need<App::AppManagerSlot::Character>(Owner(), "OnAddEvents")) {
        // Success and failure carry different argument types. Each lambda takes its own and hands
        // it on as the common base, so both end in OnEquipAnswered.
        _subscriptions.Add(characters->OnUpdateEquippedCharacterSucceededEvent, Self(),
                           [this](Core::KEventSender sender,
                                  const Application::Managers::EquippedCharacterUpdatedEventArgs& e) {
                               OnEquipAnswered(sender, e);
                           });
        _subscriptions.Add(
            characters->OnUpdateEquippedCharacterFailedEvent, Self(),
            [this](Core::KEventSender sender, const Core::KEventArgs& e) { OnEquipAnswered(sender, e); });
    }
}

void CharacterInfoViewBase::RemoveInfoEvents() {
    _subscriptions.Clear();
    if (UI::Controls::KButton* use = _references.BtnUse) use->RemoveOnClickListener();
}

// One handler serves both outcomes because RefreshUseButton asks the manager for the current
// state: if this character is now equipped the button hides, and after a failure it can remain for
// another try.
void CharacterInfoViewBase::OnEquipAnswered(Core::KEventSender, const Core::KEventArgs&) {
    RefreshUseButton();
    SetWaiting(false);
}

// --- premium ---

Common::CharacterRarity PremiumCharacterInfoView::Rarity() const {
    const Data::PremiumCharacterData* character = _model ? _model->PremiumCharacterData() : nullptr;
    const Data::PremiumCharacterConfigData* config =
        character != nullptr ? character->GetConfigData() : nullptr;
    // Without a configuration the Default rarity is returned, so ShowInfo still has a colour for
    // the name plate.
    return config != nullptr ? config->Rarity : Common::CharacterRarity::Default;
}

void PremiumCharacterInfoView::RefreshContent() {
    SetCommonTexts();
    const Data::PremiumCharacterData* character = _model ? _model->PremiumCharacterData() : nullptr;
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    // Returning here leaves the stars and containers as they were, since their visibility depends
    // on the record.
    if (config == nullptr) return;
    if (_references.TxtPeriod != nullptr)
        _references.TxtPeriod->SetText(Upper(KExtensions::GetDescriptionFromEnum(character->ActivePeriod)));
    if (_references.TxtStartUsingInfo != nullptr)
        _references.TxtStartUsingInfo->SetText("Get " + config->Name + " Ball Cards\nto Start Using");

    // Rookie one star, All Star two, Prime three, Hall Of Fame four.
    for (Platform::SceneObject* star : _references.GoStarList) UI::Controls::SetShown(star, false);
    if (IsOwned(character->ActivePeriod)) {
        // One star for Rookie means its value is 2, and a value of 5 gives four stars. The loop
        // also stops at the end of the star list, so a shorter list is not overrun.
        const int stars = static_cast<int>(character->ActivePeriod) - 1;
        for (int i = 0; i < stars && i < static_cast<int>(_references.GoStarList.size()); ++i)
            UI::Controls::SetShown(_references.GoStarList[i], true);
    }

    const bool owned = IsOwned(character->ActivePeriod);
    const bool locked = !character->IsUnlocked(PlayerLevel(Owner(), "RefreshContent"));
    UI::Controls::SetShown(_references.GoActivePeriodInfoContainer, owned);
    UI::Controls::SetShown(_references.GoLevelContainer, owned);
    // An owned character shows its period and level, locked or not. One that is unlocked but not
    // owned shows this hint, and one that is locked and not owned shows none of the three.
    UI::Controls::SetShown(_references.GoStartUsingInfoContainer, !locked && !owned);
}

// --- default ---

void DefaultCharacterInfoView::RefreshContent() {
    SetCommonTexts();
    const Data::DefaultCharacterData* character = _model ? _model->DefaultCharacterData() : nullptr;
    if (character == nullptr) return;
    const bool locked = !character->IsUnlocked(PlayerLevel(Owner(), "RefreshContent"));
    // The level needs both conditions: a default character that is unlocked but not purchased
    // shows none.
    UI::Controls::SetShown(_references.GoLevelContainer, !locked && character->IsPurchased);
}

// --- the controller ---

template <typename TModel, typename TView>
CharacterInfoController<TModel, TView>::CharacterInfoController() = default;

// Defaulted in this file, where the picture controller's type is complete, as destroying the
// member that holds it may require.
template <typename TModel, typename TView>
CharacterInfoController<TModel, TView>::~CharacterInfoController() = default;

template <typename TModel, typename TView>
void CharacterInfoController<TModel, TView>::OnInit() {
    TView* view = this->View();
    const Data::CharacterData* character = this->_model ? this->_model->CharacterData() : nullptr;
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    // Without a view or a configuration no picture controller is made, which is why the methods
    // below test for it before use.
    if (view == nullptr || config == nullptr) return;
    _characterController = CharacterController::Create(
        *config, view->CharacterView(),
        {.EmotionType = Data::CharacterEmotionType::Happy, .CharacterMenuBounce = true},
        "CharacterInfoController", "OnInit");
}

template <typename TModel, typename TView>
void CharacterInfoController<TModel, TView>::OnDeInit() {
    // DeInit runs while the controller still exists; the reset then lets go of it, and later calls
    // find none.
    if (_characterController) _characterController->DeInit();
    _characterController.reset();
}

template <typename TModel, typename TView>
void CharacterInfoController<TModel, TView>::OnShow() {
    if (_characterController) _characterController->Show();
}

template <typename TModel, typename TView>
void CharacterInfoController<TModel, TView>::OnHide() {
    if (_characterController) _characterController->Hide();
}

template <typename TModel, typename TView>
void CharacterInfoController<TModel, TView>::OnAddEvents() {
    // Cleared first so that a repeated call does not double the handlers. The two managers are
    // then handled separately, so a missing one does not cost the other's event.
    _subscriptions.Clear();
    if (auto* characters =
            App::Need<App::AppManagerSlot::Character>("CharacterInfoController", "OnAddEvents"))
        _subscriptions.Add(characters->OnLevelUpCharacterSucceededEvent, this,
                           &CharacterInfoController::OnLevelUpCharacterSucceeded);
    if (auto* profile =
            App::Need<App::AppManagerSlot::PlayerProfile>("CharacterInfoController", "OnAddEvents"))
        _subscriptions.Add(profile->OnBallChangedEvent, this, &CharacterInfoController::OnBallChanged);
}

template <typename TModel, typename TView>
void CharacterInfoController<TModel, TView>::OnLevelUpCharacterSucceeded(
    Core::KEventSender, const Application::Managers::CharacterLeveledUpEventArgs& e) {
    TView* view = this->View();
    if (view == nullptr) return;
    if (CharacterView* picture = view->CharacterView()) picture->PlayLevelUpAnimation();
    view->PlayLevelUpAnimation();
    // Done for any character's level-up, whereas the full refresh below runs only when the event
    // names the character shown here.
    view->RefreshUseButton();
    if (this->_model && e.CharacterId == this->_model->CharacterId) view->Refresh();
}

template <typename TModel, typename TView>
void CharacterInfoController<TModel, TView>::OnBallChanged(
    Core::KEventSender, const Application::Managers::PlayerProfileManagerBallChangedEventArgs& e) {
    if (!_characterController || !_characterController->Model()) return;
    // The new id goes into the picture's model before Refresh, so that the redraw can find it
    // there. The check above covers both a missing controller and a controller without a model.
    _characterController->Model()->BallId = e.BallId;
    _characterController->Refresh();
}

// The member bodies are in this file, so other files can link only against the pairs instantiated
// here. A new model and view pair needs its own line.
template class CharacterInfoController<PremiumCharacterInfoModel, PremiumCharacterInfoView>;
template class CharacterInfoController<DefaultCharacterInfoModel, DefaultCharacterInfoView>;

}  // namespace Tessaly::Swishvale::Characters
