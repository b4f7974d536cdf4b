/*
 * Fills the level, experience and avatar from the level and character managers, then keeps them
 * current through events while the bar is shown. The handlers ignore the event arguments and run
 * the same Init methods as the first fill, so the managers are the one source of the values. Each
 * Init method looks up its own manager and gives up quietly on null, so a missing one leaves its
 * part of the bar as it was.
 */
#include "lobby/presentation/profilebar/XpBarUI.h"

#include <fmt/format.h>

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "common/CharacterData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/ICharacters.h"
#include "lobby/application/LevelManager.h"
#include "lobby/presentation/profilebar/ProfileBarLookups.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

namespace Lookups = ProfileBarLookups;
using Application::Managers::LevelManager;

constexpr const char* OWNER = "XpBarUI";

}  // namespace

void XpBarUI::OnShow() {
    Init();
    AddEvents();
}

void XpBarUI::Init() {
    InitTexts();
    InitSliders();
    InitImages();
}

void XpBarUI::InitTexts() {
    const LevelManager* level = App::Need<App::AppManagerSlot::Level>(OWNER, "InitTexts");
    // Both texts keep what they last showed; no zero is written in place of an unknown level.
    if (level == nullptr) return;
    if (_references.TxtXpProgress != nullptr)
        _references.TxtXpProgress->SetText(fmt::format(XP_FORMAT, level->Xp(), level->GetTargetXp()));
    if (_references.TxtLevel != nullptr) _references.TxtLevel->SetText(std::to_string(level->Level()));
}

void XpBarUI::InitSliders() {
    Platform::Slider* slider = _references.XpSlider;
    if (slider == nullptr) return;
    const LevelManager* level = App::Need<App::AppManagerSlot::Level>(OWNER, "InitSliders");
    if (level == nullptr) return;
    // The range goes before the value, so the value is set against the current target and not the
    // previous one. With 40 experience and a target of 100 the range becomes 0 to 100 and the
    // value 40.
    slider->SetRange(0.0f, static_cast<float>(level->GetTargetXp()));
    slider->SetValue(static_cast<float>(level->Xp()));
}

void XpBarUI::InitImages() {
    // The medium picture of the equipped character, emotion Idle.
    const auto* characters =
        App::NeedAs<App::AppManagerSlot::Character, Application::Managers::ICharacters>(OWNER, "InitImages");
    if (characters == nullptr) return;
    const Data::CharacterData* equipped = characters->EquippedCharacterData();
    // Each step of the chain may be null: the manager, the equipped character, its configuration.
    // In each case the picture already on the image stays.
    const Data::CharacterConfigData* config = equipped != nullptr ? equipped->ConfigData() : nullptr;
    if (config == nullptr) return;
    using Provider = Infrastructure::Services::SpriteResourceProvider;
    Provider::SetPicture(_references.ImgCharacter,
                         Provider::GetCharacterMedium(config->Name, Data::CharacterEmotionType::Idle));
}

void XpBarUI::AddEvents() {
    // Makes AddEvents repeatable: a second show without a hide starts from an empty list and one
    // click listener.
    RemoveEvents();
    if (_references.BtnProfile != nullptr)
        _references.BtnProfile->AddOnClickListener([this] { OnBtnProfileClicked(); });
    // A missing level manager costs just its two events; the avatar subscription below is still
    // tried.
    if (LevelManager* level = App::Need<App::AppManagerSlot::Level>(OWNER, "AddEvents")) {
        _subscriptions.Add(level->OnXpValueChangedEvent, this, &XpBarUI::OnXpValueChanged);
        _subscriptions.Add(level->OnLevelIncreasedEvent, this, &XpBarUI::OnLevelIncreased);
    }
    // The avatar again when the equipped character changes.
    if (auto* characters = App::NeedAs<App::AppManagerSlot::Character, Application::Managers::ICharacters>(
            OWNER, "AddEvents"))
        _subscriptions.Add(characters->UpdateEquippedCharacterSucceededEvent(), this,
                           &XpBarUI::OnEquippedCharacterUpdated);
}

void XpBarUI::RemoveEvents() {
    if (_references.BtnProfile != nullptr) _references.BtnProfile->RemoveOnClickListener();
    _subscriptions.Clear();
}

void XpBarUI::OnEquippedCharacterUpdated(Core::KEventSender,
                                         const Application::Managers::EquippedCharacterUpdatedEventArgs&) {
    InitImages();
}

// The slider and the text show the same pair of numbers, so both are refreshed together.
void XpBarUI::OnXpValueChanged(Core::KEventSender, const Application::Managers::XpValueChangedEventArgs&) {
    InitSliders();
    InitTexts();
}

// Needs the same refresh as an experience change, since InitTexts also writes the level.
void XpBarUI::OnLevelIncreased(Core::KEventSender, const Application::Managers::LevelIncreasedEventArgs&) {
    InitSliders();
    InitTexts();
}

void XpBarUI::OnBtnProfileClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnProfileClicked", true);
    Lookups::SendMenuButtonClick(OWNER, "OnBtnProfileClicked", BTN_NAME);
    Lookups::ChangeLobbyMenu(OWNER, "OnBtnProfileClicked", LobbyMenu::Profile);
}

}  // namespace Tessaly::Swishvale::Lobby
