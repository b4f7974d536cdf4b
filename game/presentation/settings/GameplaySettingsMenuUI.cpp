/*
 * Runs the settings menu of a match: it opens and closes by animation, switches the sound and
 * music settings and passes a quit press on to the callback in the view's data. Each show first
 * brings the buttons in line with the current state and then attaches the press handlers; hiding
 * detaches them. The references have to be set before the show, because both steps work on the
 * stored buttons. Buttons and animator are looked up at each use, and a missing one is passed over
 * or reported.
 */
#include "game/presentation/settings/GameplaySettingsMenuUI.h"

#include "app/Feedback.h"
#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "services/infrastructure/AudioService.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"

namespace Tessaly::Swishvale::Game {
namespace {

using UI::Controls::KButton;

constexpr const char* OWNER = "GameplaySettingsMenuUI";

}  // namespace

void GameplaySettingsMenuUI::SetSceneReferences(const SceneReferences& references) {
    _settingsMenuAnimator = references.SettingsMenuAnimator;
    _btnMenuOpen = references.BtnMenuOpen;
    _btnMenuClose = references.BtnMenuClose;
    _btnMenuSound = references.BtnMenuSound;
    _btnMenuMusic = references.BtnMenuMusic;
    _btnMenuQuitGame = references.BtnMenuQuitGame;
}

void GameplaySettingsMenuUI::OnShow() {
    Init();
    AddEvents();
}

void GameplaySettingsMenuUI::OnHide() {
    RemoveEvents();
}

void GameplaySettingsMenuUI::Init() {
    RefreshSide();
    // Whatever was open when the menu hid, it comes back closed; the flag follows, so the
    // first press opens it.
    _isMenuOpen = false;
    Play(CLOSE_STATE);
    if (KButton* quit = _btnMenuQuitGame.Get()) {
        // Makes quit pressable again on each show, whatever state an earlier one left it in.
        quit->SetInteractable(true);
        quit->SetDisable(false);
    }
    // Without an audio service the two buttons keep the look they had. Otherwise a setting that is
    // off shows its button as disabled.
    if (Tessaly::Services::Audio::KAudioService* audio = App::Feedback::Audio(OWNER, "Init")) {
        if (KButton* sound = _btnMenuSound.Get()) sound->SetDisable(!audio->GetAudioSettings(SFX_SETTINGS));
        if (KButton* music = _btnMenuMusic.Get())
            music->SetDisable(!audio->GetAudioSettings(MUSIC_COURT_SETTINGS));
    }
}

void GameplaySettingsMenuUI::AddEvents() {
    // A second show without a hide between must not add every press handler twice.
    RemoveEvents();
    // The handlers hold the menu weakly, so a press that arrives after the menu is gone does
    // nothing.
    Platform::Weak<GameplaySettingsMenuUI> self(this);
    const auto attach = [&self](const Platform::Weak<KButton>& button,
                                void (GameplaySettingsMenuUI::*method)()) {
        if (KButton* target = button.Get())
            target->AddOnClickListener([self, method] {
                if (GameplaySettingsMenuUI* menu = self.Get()) (menu->*method)();
            });
    };
    // Open and close share one handler, so what a press does depends on _isMenuOpen and not on
    // which button was hit.
    attach(_btnMenuOpen, &GameplaySettingsMenuUI::ToggleMenu);
    attach(_btnMenuClose, &GameplaySettingsMenuUI::ToggleMenu);
    attach(_btnMenuSound, &GameplaySettingsMenuUI::OnBtnMenuSoundClicked);
    attach(_btnMenuMusic, &GameplaySettingsMenuUI::OnBtnMenuMusicClicked);
    attach(_btnMenuQuitGame, &GameplaySettingsMenuUI::OnBtnMenuQuitGameClicked);
    _isSubscribed = true;
}

void GameplaySettingsMenuUI::RemoveEvents() {
    // RemoveOnClickListener names no handler, so it runs only if this menu has attached its own.
    // On a first show the call from AddEvents ends here.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    for (const Platform::Weak<KButton>* button :
         {&_btnMenuOpen, &_btnMenuClose, &_btnMenuSound, &_btnMenuMusic, &_btnMenuQuitGame})
        if (KButton* target = button->Get()) target->RemoveOnClickListener();
}

void GameplaySettingsMenuUI::ToggleMenu() {
    // The state is chosen from the value before the flip: a closed menu has wasOpen false, so the
    // flag becomes true and OPEN_STATE plays.
    const bool wasOpen = _isMenuOpen;
    _isMenuOpen = !_isMenuOpen;
    Play(wasOpen ? CLOSE_STATE : OPEN_STATE);
}

void GameplaySettingsMenuUI::OpenMenu() {
    Play(OPEN_STATE);
}

void GameplaySettingsMenuUI::CloseMenu() {
    Play(CLOSE_STATE);
}

void GameplaySettingsMenuUI::Play(const char* state) {
    if (Platform::AnimationPlayer* animator = _settingsMenuAnimator.Get())
        animator->Play(state);
    else
        Core::Missing(OWNER, state, "settings menu animator");
}

void GameplaySettingsMenuUI::ToggleSetting(const std::string& settingsName, KButton* button) {
    Tessaly::Services::Audio::KAudioService* audio = App::Feedback::Audio(OWNER, settingsName.c_str());
    // Leaves before anything changes, so button and setting cannot drift apart.
    if (audio == nullptr) return;
    // The stored setting decides, not the button's look: with sound on, `on` becomes false, false
    // is saved and the button is shown disabled.
    const bool on = !audio->GetAudioSettings(settingsName);
    audio->SetAudioSettings(settingsName, on);
    if (button != nullptr) button->SetDisable(!on);
    // Comes after the save, so the new value is already in place when the mixer is set up again.
    audio->InitMixer();
}

void GameplaySettingsMenuUI::OnBtnMenuSoundClicked() {
    ToggleSetting(SFX_SETTINGS, _btnMenuSound.Get());
}

void GameplaySettingsMenuUI::OnBtnMenuMusicClicked() {
    ToggleSetting(MUSIC_COURT_SETTINGS, _btnMenuMusic.Get());
}

void GameplaySettingsMenuUI::OnBtnMenuQuitGameClicked() {
    // The press lands 0.1 s after the tap; a menu hidden in between has no record any more.
    const GameplaySettingsMenuUIData* data = Data().get();
    if (data != nullptr && data->QuitButtonClicked)
        data->QuitButtonClicked();
    else
        Platform::Log::Warning("[{0}] - OnBtnMenuQuitGameClicked: no QuitButtonClicked was handed in", OWNER);
}

void GameplaySettingsMenuUI::RefreshSide() {
    const std::optional<Data::BlockSide> side = GameplayLookups::PlayerBlockSide(OWNER, "RefreshSide");
    // With the side unknown the layout stays as it is.
    if (!side) return;
    // The hoop-block button sits on the player's side, so the menu takes the other top corner.
    const bool mirrored = *side == Data::BlockSide::Right;
    // MirrorX works from the current position, so a second call would undo the first. Two shows on
    // the right flip once; a later show on the left flips back.
    if (mirrored == _isMirrored) return;
    _isMirrored = mirrored;
    for (const auto& child : Object().Children())
        if (Platform::RectTransform* rect = child->Get<Platform::RectTransform>())
            UI::Controls::ScreenBuilder::MirrorX(*rect);
}

}  // namespace Tessaly::Swishvale::Game
